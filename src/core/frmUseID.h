// Step 1: the simulation identifier and optional comments. OK is the only way out.
#pragma once

#include "platform/Forms.h"

class frmUseID : public FormBase {
public:
    frmUseID();

    Label lblUseID{*this, 0, 0, 5175, 255, "Simulation ID"};
    Label lbUseNm{*this, 600, 480, 3855, 255};
    TextBox txtUseNm{*this, 360, 960, 4335, 285};
    Label Label1{*this, 360, 1440, 4335, 255};
    TextBox text1{*this, 360, 1920, 4335, 285};
    CommandButton cmdUseOK{*this, 2640, 2400, 975, 375, "O&K"};
    CommandButton cmdHelp{*this, 3720, 2400, 975, 375, "&Help"};

protected:
    void Form_Load() override;

private:
    void cmdUseOK_Click();
    void cmdHelp_Click();
};
