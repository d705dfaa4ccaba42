// The chemical of the last Compute, for a chemical of type 2 or 3: its few properties and the
// partition coefficients of its own type.
#pragma once

#include "platform/Forms.h"
#include "platform/Grid.h"

class frmChemParam2 : public FormBase {
public:
    frmChemParam2();

    Label Label1{*this, 0, 0, 6495, 255, "Chemical Parameters"};
    Frame Frame1{*this, 240, 360, 3615, 600};
    Label Label3{Frame1, 240, 240, 3135, 255};
    Frame Frame2{*this, 240, 1080, 5895, 1455, "Chemical Properties"};
    Label Label6{Frame2, 720, 360, 2415, 255, "Chemical Type"};
    Label Label7{Frame2, 3360, 360, 2175, 255};
    Label Label2{Frame2, 720, 675, 2415, 255};
    Label Label4{Frame2, 3360, 675, 2175, 255};
    Label Label5{Frame2, 720, 1005, 2415, 255};
    Label Label11{Frame2, 3360, 1005, 2175, 255};
    Frame Frame3{*this, 240, 2760, 5895, 2895, "Partition Coefficients"};
    Grid grdType2{Frame3, 720, 360, 4395, 2295};
    Grid grdType3{Frame3, 1200, 480, 3495, 1935};
    CommandButton cmdSP_OK{*this, 3960, 6000, 975, 375, "O&K"};
    CommandButton cmdSP_Help{*this, 5160, 6000, 975, 375, "&Help"};

    void LoadgrdType2_SP();
    void LoadgrdType3_SP();

protected:
    void Form_Load() override;

private:
    void cmdSP_OK_Click();
    void cmdSP_Help_Click();
};
