// The chemical of the last Compute, for a type-1 chemical: its properties as entered and as
// derived on the first tab, its partition coefficients on the second.
#pragma once

#include "platform/Forms.h"
#include "platform/Grid.h"
#include "platform/TabControl.h"

class frmChemParam : public FormBase {
public:
    frmChemParam();

    Label Label1{*this, 0, 0, 7215, 255, "Chemical Parameters"};
    Frame Frame1{*this, 240, 360, 3495, 615};
    Label Label2{Frame1, 120, 240, 3255, 255};
    TabControl SSTab1{*this, 240, 1200, 6735, 4095, {"Che&mical Properties", "Par&tition Coefficients"}};
    Grid Grid1{SSTab1.Page(0), 960, 960, 5535, 2535};
    Label lblVPmessage{SSTab1.Page(0), 360, 3480, 6015, 450};
    Grid Grid3{SSTab1.Page(1), 1080, 840, 4500, 2775};
    CommandButton cmdSP_OK{*this, 4800, 5520, 975, 375, "OK"};
    CommandButton cmdSP_Help{*this, 6000, 5520, 975, 375, "Help"};

    void LoadGrid1_SP();
    void LoadGrid3_SP();

protected:
    void Form_Load() override;

private:
    void cmdSP_OK_Click();
    void cmdSP_Help_Click();
};
