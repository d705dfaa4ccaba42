// The results of the last Compute: per compartment its Z, VZ, concentration and amount, with the
// concentration and amount units chosen by the user.
#pragma once

#include "platform/Forms.h"
#include "platform/Grid.h"

class frmResults : public FormBase {
public:
    frmResults();

    Label Label1{*this, 0, 0, 9135, 255, "Results"};
    Frame Frame1{*this, 360, 360, 3615, 615};
    Label lblChemName{Frame1, 120, 240, 3375, 255};
    Frame Frame2{*this, 5040, 360, 3615, 615};
    Label Label2{Frame2, 120, 240, 3375, 255};
    Frame Frame6{*this, 360, 1080, 8295, 4815};
    Label lblFugacity{Frame6, 840, 240, 3375, 255};
    Label lblEmission{Frame6, 840, 600, 2055, 255};
    Grid Grid1{Frame6, 840, 840, 6615, 2655};
    ControlArray<Frame> Frame3;  // one frame, "Concentration", with Option1
    Frame Frame4{Frame6, 6600, 3600, 975, 1095, "Amount"};
    ControlArray<OptionButton> Option1;
    ControlArray<OptionButton> Option2;
    CommandButton cmdPP_OK{*this, 6480, 6000, 975, 375, "O&K"};
    CommandButton cmdPP_Help{*this, 7680, 6000, 975, 375, "&Help"};

    void LoadGrid1_PP();

protected:
    void Form_Load() override;

private:
    void Option1_Click(int index);
    void Option2_Click(int index);
    void cmdPP_OK_Click();
    void cmdPP_Help_Click();
};
