/*
 * Takes the emission amount in kilograms. Form_Load enters the default 100000 and snapshots it, OK
 * checks the text against the positive ladder, stores it in EmisKg and marks the step done on the
 * main window, and Cancel restores the snapshot. A rejected entry is highlighted, reported and
 * focused by Reject, which also raises ErrFound. Typing in the box removes the highlight again.
 */
#include "core/frmEmis.h"

#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/ErrMsgs.h"
#include "core/Module1_ui.h"
#include "core/NumberRules.h"
#include "core/ValidationRules.h"
#include "core/HelpViewer.h"
#include "core/frmHelp2.h"
#include "core/frmMain.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

frmEmis::frmEmis() : FormBase("frmEmis", 5010, 2355)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(Label1);
    for (CommandButton* b : {&cmdEmOK, &cmdCanc, &cmdHelp}) b->SetFont(BoldFont(8.25));
    cmdEmOK.SetDefault(true);
    cmdCanc.SetCancel(true);
    SetTabOrder({&txtEmission, &cmdEmOK, &cmdCanc, &cmdHelp});

    // Any edit drops the rejection highlight, and that includes the emptying done by Reject.
    txtEmission.OnChange([this] { txtEmission.SetBackColor(vbWindowBackground); });
    cmdEmOK.OnClick([this] { cmdEmOK_Click(); });
    cmdCanc.OnClick([this] { cmdCanc_Click(); });
    cmdHelp.OnClick([this] { cmdHelp_Click(); });
    RegisterTitleStrip(*this, "Label1", Label1);
}

void frmEmis::Form_Load()
{
    Screen::Hourglass();
    CenterOnScreen();
    txtEmission.SetText("100000");
    // SaveForm makes the shared routine take a snapshot; Cancel later sets RestoreForm so that the
    // same routine puts it back.
    DeclCalcs::SaveForm = true;
    Module1::SaveRestoreEmis();
    Screen::DefaultPointer();
}

void frmEmis::Reject(bool empty, const std::string& title, const std::string& text)
{
    // Emptying runs Change, which clears a highlight; so the highlight comes after it.
    if (empty) txtEmission.SetText("");
    txtEmission.SetBackColor(kHighlightColour);
    MsgBox(text, ErrMsgs::MsgExclam, title);
    txtEmission.SetFocus();
    DeclCalcs::ErrFound = true;
}

void frmEmis::cmdEmOK_Click()
{
    using namespace ErrMsgs;
    // Cleared first so that ErrFound reports only this attempt.
    DeclCalcs::ErrFound = false;
    const std::string text = txtEmission.Text();
    if (auto r = ValidationRules::Check(text, ValidationRules::Sets::Positive, &ValTemp))
        return Reject(r->clear, r->title, r->text);

    // The ladder has already kept the value above 0 and within 3e-38 to 3e38, so it fits a float.
    DeclCalcs::EmisKg = static_cast<float>(Val(text));
    Hide();
    frmMain& main = Form<frmMain>();
    main.Image4.SetVisible(true);
    main.cmdRunSm.SetEnabled(true);
    main.cmdRunSm.SetFocus();
}

void frmEmis::cmdCanc_Click()
{
    DeclCalcs::RestoreForm = true;
    Module1::SaveRestoreEmis();
    Hide();
    frmMain& main = Form<frmMain>();
    if (main.Image4.Visible()) main.cmdRunSm.SetFocus();
}

void frmEmis::cmdHelp_Click()
{
    Label1.SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = "EMISSIONS";
    // Its Close sets the title strip back and clears HelpTopic.
    Form<frmHelp2>().Show(ShowStyle::Modal);
}
