/*
 * Collects the simulation identifier and comments. Form_Load fills the boxes from SimID and
 * SimComments. OK writes them back, unloads the dialog, enables the Chemical Properties step and
 * turns the first marker into a check mark. Help greys the title strip while the help viewer is
 * up.
 */
#include "core/frmUseID.h"

#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/HelpViewer.h"
#include "core/frmHelp2.h"
#include "core/frmMain.h"
#include "platform/Screen.h"

frmUseID::frmUseID() : FormBase("frmUseID", 5100, 2895)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(lblUseID);
    lbUseNm.SetAlignment(Alignment::Center);
    Label1.SetAlignment(Alignment::Center);
    for (CommandButton* b : {&cmdUseOK, &cmdHelp}) b->SetFont(BoldFont(8.25));
    cmdUseOK.SetDefault(true);
    SetTabOrder({&txtUseNm, &text1, &cmdUseOK, &cmdHelp});

    cmdUseOK.OnClick([this] { cmdUseOK_Click(); });
    cmdHelp.OnClick([this] { cmdHelp_Click(); });
    RegisterTitleStrip(*this, "lblUseID", lblUseID);
}

void frmUseID::Form_Load()
{
    Screen::Hourglass();
    CenterOnScreen();
    lbUseNm.SetCaption("Enter Your Name and/or a Unique Simulation Identifier");
    Label1.SetCaption("Additional Description/Comments (Optional)");
    txtUseNm.SetText(DeclCalcs::SimID);
    text1.SetText(DeclCalcs::SimComments);
    Screen::DefaultPointer();
}

void frmUseID::cmdUseOK_Click()
{
    DeclCalcs::SimID = txtUseNm.Text();
    DeclCalcs::SimComments = text1.Text();
    // Because the dialog is unloaded, the next opening reloads the boxes from the stored values.
    Unload(*this);
    frmMain& main = Form<frmMain>();
    main.cmdChemP.SetEnabled(true);
    main.cmdChemP.SetFocus();
    // Image6 holds the check picture, so Image1 changes from the arrow to the check.
    main.Image1.SetPicture(main.Image6.Picture());
}

void frmUseID::cmdHelp_Click()
{
    lblUseID.SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = "USERID";
    // Its Close sets the title strip back and clears HelpTopic.
    Form<frmHelp2>().Show(ShowStyle::Modal);
}
