// The diagram window: the computed distribution as labels over the picture of the model
// environment.
#pragma once

#include "platform/StretchedPicture.h"
#include "platform/Forms.h"

class frmDiagram : public FormBase {
public:
    frmDiagram();

    StretchedPicture Backdrop{*this};
    Label Label11{*this, 360, 120, 1935, 495, "Partivo"};
    Label Label10{*this, 360, 600, 1695, 255};
    Label Label1{*this, 2520, 120, 6135, 375};
    Label Label3{*this, 2760, 1380, 1575, 600};  // Air
    Label Label9{*this, 4800, 1560, 1575, 615};  // Aerosol
    Label Label5{*this, 1440, 2880, 1335, 615};  // Soil
    Label Label4{*this, 4080, 2880, 1455, 615};  // Water
    Label Label6{*this, 5880, 2880, 1575, 615};  // Suspended particles
    Label Label8{*this, 600, 4320, 2775, 855};   // fugacity and total mass
    Label Label2{*this, 4080, 4440, 1335, 615};  // Sediment
    Label Label7{*this, 6000, 4440, 1575, 615};  // Fish
    CommandButton cmdDiag_OK{*this, 6360, 5280, 975, 375, "OK"};
    CommandButton cmdDiag_Help{*this, 7560, 5280, 975, 375, "Help"};

protected:
    void Form_Load() override;

private:
    void cmdDiag_OK_Click();
    void cmdDiag_Help_Click();
};
