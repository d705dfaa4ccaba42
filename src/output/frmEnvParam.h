// The environment of the last Compute: per compartment its volume, density, organic carbon and
// fish lipid.
#pragma once

#include "platform/Forms.h"
#include "platform/Grid.h"

class frmEnvParam : public FormBase {
public:
    frmEnvParam();

    Label Label1{*this, 0, 0, 7740, 255, "Environmental Parameters"};
    Frame Frame2{*this, 3840, 360, 3615, 615};
    Label Label2{Frame2, 240, 240, 3135, 255};
    Frame Frame1{*this, 240, 1080, 7215, 2775};
    Grid Grid1{Frame1, 240, 240, 6900, 2295};
    CommandButton cmdPC_OK{*this, 5280, 4080, 975, 375, "O&K"};
    CommandButton cmdPC_Help{*this, 6480, 4080, 975, 375, "&Help"};

    void LoadGrid1();

protected:
    void Form_Load() override;

private:
    void cmdPC_OK_Click();
    void cmdPC_Help_Click();
};
