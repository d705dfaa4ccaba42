#include "output/frmDiagram.h"

#include "core/frmHelp2.h"
#include "core/frmMain.h"
#include "output/DiagramLook_ui.h"
#include "platform/Screen.h"

frmDiagram::frmDiagram() : FormBase("frmDiagram", 8865, 5925)
{
    MakeDiagramLook(*this);
    for (CommandButton* b : {&cmdDiag_OK, &cmdDiag_Help}) b->SetFont(BoldFont(8.25));
    cmdDiag_OK.SetDefault(true);
    SetTabOrder({&cmdDiag_OK, &cmdDiag_Help});
    cmdDiag_OK.OnClick([this] { cmdDiag_OK_Click(); });
    cmdDiag_Help.OnClick([this] { cmdDiag_Help_Click(); });
}

void frmDiagram::Form_Load()
{
    Screen::Hourglass();
    // Without its picture the diagram still shows its figures, on white.
    Backdrop.SetPicture(LoadDiagramPicture());
    CenterOnScreen();
    FillDiagram(*this);
    Screen::DefaultPointer();
}

void frmDiagram::cmdDiag_OK_Click()
{
    Unload(*this);
    Form<frmMain>().cmdCalcs.SetFocus();
}

void frmDiagram::cmdDiag_Help_Click()
{
    // No title strip to grey: the viewer leaves every strip alone for this key.
    DeclCalcs::HelpTopic = "DIAG";
    Form<frmHelp2>().Show(ShowStyle::Modal);
}
