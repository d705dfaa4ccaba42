/*
 * Asked when a record being saved is already stored under its name with other values, for either
 * the chemical table or the environment table, depending on DBKind. OK either sets DBMode to
 * CHANGE, or, for a rename, checks the new name, writes it into ChemName or EnvName and sets
 * DBMode to ADD. It then unloads itself and opens the operation dialog for that kind. Cancel only
 * resets the caller's title strip colour.
 */
#include "chemical_input/frmDBMess.h"

#include "chemical_input/ChemTable.h"
#include "chemical_input/frmChemProp.h"
#include "chemical_input/frmDbOpChem.h"
#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/ErrMsgs.h"
#include "core/HelpViewer.h"
#include "core/frmHelp1.h"
#include "environment_input/DbOpEnvLauncher.h"
#include "environment_input/EnvTable.h"
#include "platform/DataControl.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

frmDBMess::frmDBMess() : FormBase("frmDBMess", 5595, 4680)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(lblTitle);
    Label2.SetAlignment(Alignment::Center);
    lblNewNmPrompt.SetAlignment(Alignment::Right);
    // Index 0 is CHANGE and index 1 is RENAME; optSave_Click enables the new-name box only for
    // index 1.
    optSave.Add(fraSave, 240, 300, 4635, 435, "CHANGE");
    optSave.Add(fraSave, 240, 780, 4635, 435, "RENAME");
    for (CommandButton* b : {&cmdOK, &cmdCancel, &cmdHelp}) b->SetFont(BoldFont(8.25));
    SetTabOrder({&optSave[0], &optSave[1], &txtNewNm, &cmdOK, &cmdCancel, &cmdHelp});

    optSave.OnClick([this](int index) { optSave_Click(index); });
    txtNewNm.OnChange([this] { txtNewNm.SetBackColor(vbWindowBackground); });
    cmdOK.OnClick([this] { cmdOK_Click(); });
    cmdCancel.OnClick([this] { cmdCancel_Click(); });
    cmdHelp.OnClick([this] { cmdHelp_Click(); });
}

// Any DBKind other than "Chemical" is handled as the environment table by the lookup, the commands
// and the help.
bool frmDBMess::Chemical() const { return DeclCalcs::DBKind == "Chemical"; }

void frmDBMess::Form_Load()
{
    using namespace DeclCalcs;
    CenterOnScreen();
    Screen::Hourglass();
    const std::string LFCR = "\n\r";
    Label2.SetCaption("The " + DBKind + " you have selected to save is in the" + LFCR + DBKind +
                      " Database, however, one or more of the " + LFCR + "properties differ from those in the Database.");
    // For a DBKind that is neither kind, the title stays empty and the options keep their
    // constructor captions.
    if (DBKind == "Chemical") {
        lblTitle.SetCaption("Chemical Database Message");
        optSave[0].SetCaption("CHANGE the properties of " + ChemName + " in the database.");
        optSave[1].SetCaption("RENAME this chemical and add to the database.");
    } else if (DBKind == "Environment") {
        lblTitle.SetCaption("Environment Database Message");
        optSave[0].SetCaption("CHANGE the properties of " + EnvName + " in the database.");
        optSave[1].SetCaption("RENAME this environment and add it to the database.");
    }
    Screen::DefaultPointer();
}

void frmDBMess::optSave_Click(int index)
{
    txtNewNm.SetEnabled(index == 1);
    lblNewNmPrompt.SetEnabled(index == 1);
}

bool frmDBMess::NameStored(const std::string& name)
{
    // A chemical name is searched through frmChemProp's record set; an environment name through a
    // local DataControl that is not kept.
    if (Chemical()) return ChemTable::Search(Form<frmChemProp>().dBChemData, name);
    DataControl env;
    return EnvTable::Search(env, name);
}

void frmDBMess::cmdOK_Click()
{
    using namespace DeclCalcs;
    using namespace ErrMsgs;
    // With no option chosen, the dialog stays open.
    if (!optSave[0].Value() && !optSave[1].Value()) {
        MsgBox(MsgNoOption, MsgExclam, TtlNoOption);
        return;
    }
    if (optSave[1].Value()) {
        const std::string name = txtNewNm.Text();
        if (name.empty()) {
            txtNewNm.SetBackColor(kHighlightColour);
            MsgBox(MsgIncomplete, MsgOKCancelExclam, TtlIncomplete);
            txtNewNm.SetFocus();
            return;
        }
        // A name already stored empties the box, so that a new name has to be typed.
        if (NameStored(name)) {
            txtNewNm.SetBackColor(kHighlightColour);
            MsgBox(MsgNameExists, MsgExclam, TtlInvalidName);
            txtNewNm.SetText("");
            txtNewNm.SetFocus();
            return;
        }
        (Chemical() ? ChemName : EnvName) = name;
        DBMode = "ADD";
    } else {
        DBMode = "CHANGE";
    }
    // Unloaded first, so that the operation dialog is the only one over the caller.
    const bool chemical = Chemical();
    Hide();
    Unload(*this);
    if (chemical) {
        Form<frmDbOpChem>().Show(ShowStyle::Modal);
    } else {
        DbOpEnvLauncher::ShowDbOpEnv();
    }
}

void frmDBMess::cmdCancel_Click()
{
    SetTitleStripColour(Chemical() ? "frmChemProp" : "frmEnvProp", "Label1", kTitleColour);
    Unload(*this);
}

void frmDBMess::cmdHelp_Click()
{
    frmHelp1& help = Form<frmHelp1>();
    if (Chemical()) {
        help.ShowDocument("/HelpFiles/DBMessChemS.rtf", "Help - Chemical Database Message");
    } else {
        help.ShowDocument("/HelpFiles/DBMessEnvS.rtf", "Help - Environmental Database Message");
    }
    help.Show(ShowStyle::Modal);
}
