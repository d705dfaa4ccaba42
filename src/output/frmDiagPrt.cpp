/*
 * Lays out the printable diagram page in the same style as the on-screen diagram, then on load
 * fills it in and adds the simulation identifier and the current date and time.
 */
#include "output/frmDiagPrt.h"

#include "output/DiagramLook_ui.h"
#include "platform/Clock.h"

frmDiagPrt::frmDiagPrt() : FormBase("frmDiagPrt", 9660, 6975)
{
    MakeDiagramLook(*this);
    Label10.SetTransparent(true);
    lblPrint.SetFont(Font{"MS Sans Serif", 9.75, false, false});
    lblPrint.SetTransparent(true);
    Label13.SetAlignment(Alignment::Right);
    Label13.SetTransparent(true);
}

void frmDiagPrt::Form_Load()
{
    Backdrop.SetPicture(LoadDiagramPicture());
    FillDiagram(*this);
    // Always dated, whatever the print dialog's date box says.
    Label13.SetCaption(DiagramText::DateLine(Clock::DateText(), Clock::TimeText()));
    lblPrint.SetCaption(DiagramText::SimulationId());
}
