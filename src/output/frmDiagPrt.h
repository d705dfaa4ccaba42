// The printable diagram page: the diagram with the simulation identifier and the date and time,
// never shown on the screen. Its load lays the page out; the print dialog prints it as a page of
// the open job and unloads it:
//
//     Printer::Shared().PrintWidget(*Form<frmDiagPrt>().Window());
//     Unload<frmDiagPrt>();
//     Printer::Shared().EndDoc();
#pragma once

#include "platform/StretchedPicture.h"
#include "platform/Forms.h"

class frmDiagPrt : public FormBase {
public:
    frmDiagPrt();

    StretchedPicture Backdrop{*this};
    Label Label11{*this, 600, 120, 1935, 615, "Partivo"};
    Label Label10{*this, 600, 720, 1935, 255};
    Label Label1{*this, 2880, 360, 4095, 375};
    Label lblPrint{*this, 600, 1320, 2055, 1455};
    Label Label3{*this, 3000, 1620, 1335, 675};  // Air
    Label Label9{*this, 5160, 1800, 1815, 855};  // Aerosol
    Label Label5{*this, 1680, 3480, 1335, 855};  // Soil
    Label Label4{*this, 4440, 3480, 1335, 735};  // Water
    Label Label6{*this, 6360, 3360, 1575, 855};  // Suspended particles
    Label Label8{*this, 600, 5160, 2775, 855};   // fugacity and total mass
    Label Label2{*this, 4440, 5280, 1575, 855};  // Sediment
    Label Label7{*this, 6600, 5160, 1575, 855};  // Fish
    Label Label13{*this, 4920, 6600, 4455, 255};  // date line

protected:
    void Form_Load() override;
};
