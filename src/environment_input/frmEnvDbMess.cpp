/*
 * Offers the choices for an environment whose stored values differ from those entered, in a save
 * layout or a delete layout fixed by DBMode at load. The first three buttons end in HandOver,
 * which sets DBMode, unloads this dialog and shows frmDbOpEnv modally. Rename first requires a
 * non-empty name that the table does not hold, and passes it on through NewEnvDBName.
 */
#include "environment_input/frmEnvDbMess.h"

#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/ErrMsgs.h"
#include "core/HelpViewer.h"
#include "core/frmHelp1.h"
#include "environment_input/EnvTable.h"
#include "environment_input/frmDbOpEnv.h"
#include "environment_input/frmEnvProp.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

namespace {
const std::string LFCR = "\n\r";
}  // namespace

frmEnvDbMess::frmEnvDbMess() : FormBase("frmEnvDbMess", 7950, 6690)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(Label1);
    for (Label* l : {&Label2, &Label3, &Label4, &Label5, &Label6}) l->SetAlignment(Alignment::Center);
    const Font bold = BoldFont(8.25);
    for (CommandButton* b : {&cmdDBMess1, &cmdDBMess2, &cmdDBMess3, &cmdDBMessCanc, &cmdDBOpHelp}) b->SetFont(bold);
    cmdDBMessCanc.SetCancel(true);
    SetTabOrder({&Text1, &cmdDBMess1, &cmdDBMess2, &cmdDBMess3, &cmdDBMessCanc, &cmdDBOpHelp});

    // Typing clears the highlight that RejectName puts on the box.
    Text1.OnChange([this] { Text1.SetBackColor(vbWindowBackground); });
    cmdDBMess1.OnClick([this] { cmdDBMess1_Click(); });
    cmdDBMess2.OnClick([this] { cmdDBMess2_Click(); });
    // This is the Simulation button of the delete layout.
    cmdDBMess3.OnClick([this] { HandOver("DELETE SIM"); });
    cmdDBMessCanc.OnClick([this] { cmdDBMessCanc_Click(); });
    cmdDBOpHelp.OnClick([this] { cmdDBOpHelp_Click(); });
    RegisterTitleStrip(*this, "Label1", Label1);
}

// Only DBMode "SAVE" gives the save layout; every other mode gives the delete layout.
bool frmEnvDbMess::SaveLayout() const { return DeclCalcs::DBMode == "SAVE"; }

void frmEnvDbMess::Form_Load()
{
    CenterOnScreen();
    Screen::Hourglass();
    Image1.SetPicture(LoadPicture(DeclCalcs::ProgramFolder + "/Images/W95Quest.ico"));
    // Cleared at each load, so a name from an earlier rename is not carried to frmDbOpEnv.
    DeclCalcs::NewEnvDBName = "";
    const bool save = SaveLayout();
    // Frame2 and Frame4 share one place, as do cmdDBMess2 and cmdDBMess3, so only one of each pair
    // is shown.
    Frame2.SetVisible(!save);
    Frame4.SetVisible(save);
    cmdDBMess2.SetVisible(save);
    cmdDBMess3.SetVisible(!save);
    if (save) {
        cmdDBMess1.SetCaption("C&hange");
        Label2.SetCaption("The environment you have selected to save is in the" + LFCR +
                          "Environment Database, however one or more of the environment" + LFCR +
                          "properties differ from those in the Database.");
        Label3.SetCaption("If you wish to change (or overwrite) the original values" + LFCR +
                          "with the current values, select \"Change\".");
        Label6.SetCaption("If you wish to save these values without altering the" + LFCR +
                          "original values, you must rename the environment." + LFCR +
                          "After entering a new name, select \"Rename\".");
    } else {
        cmdDBMess1.SetCaption("D&atabase");
        Label2.SetCaption("The environment you have selected for deletion is in the" + LFCR +
                          "Environment Database, however one or more of the environment" + LFCR +
                          "properties differ from those in the database.");
        Label3.SetCaption("If you wish to remove this environment and its original values" + LFCR +
                          "from the Environment Database, select \"Database\".");
        Label5.SetCaption("If you wish to remove the current environment and its values from" + LFCR +
                          "this simulation only, select \"Simulation\".");
    }
    // Label4 reads the same in both layouts.
    Label4.SetCaption("If neither action is desired, select \"Cancel\" to return" + LFCR +
                      "to the Environment Properties form.");
    Screen::DefaultPointer();
}

void frmEnvDbMess::Search_envDB()
{
    Screen::Hourglass();
    // Looks up the typed new name. The search ignores case, so a name differing only in letter
    // case counts as found.
    ErrMsgs::EnvFound = EnvTable::Search(Form<frmEnvProp>().dbenvdata, Text1.Text());
    Screen::DefaultPointer();
}

void frmEnvDbMess::HandOver(const std::string& mode)
{
    // DBMode is set before frmDbOpEnv loads, because its Form_Load picks its texts and values by
    // it.
    DeclCalcs::DBMode = mode;
    Unload(*this);
    Form<frmDbOpEnv>().Show(ShowStyle::Modal);
}

// In the save layout this is Change; in the delete layout it is removal from the database.
void frmEnvDbMess::cmdDBMess1_Click() { HandOver(SaveLayout() ? "CHANGE" : "DELETE DB"); }

void frmEnvDbMess::RejectName(const std::string& text, const std::string& title)
{
    // Highlights the box, tells the user why, and puts the focus back for a new entry.
    Text1.SetBackColor(kHighlightColour);
    MsgBox(text, ErrMsgs::MsgExclam, title);
    Text1.SetFocus();
}

void frmEnvDbMess::cmdDBMess2_Click()
{
    // An empty name is refused before any search.
    if (Text1.Text().empty())
        return RejectName("The new environment name has not\r\nbeen completed.  Please enter.",
                          "Environment Name Incomplete");
    Search_envDB();
    if (ErrMsgs::EnvFound)
        return RejectName("This environment name is already in use.\r\nPlease enter a different name.",
                          "Duplicate Environment Name");
    // The accepted name reaches frmDbOpEnv, which shows it in ADD_R mode.
    DeclCalcs::NewEnvDBName = Text1.Text();
    HandOver("ADD_R");
}

void frmEnvDbMess::cmdDBMessCanc_Click()
{
    DeclCalcs::NewEnvDBName = "";
    DeclCalcs::DBMode = "";
    // Recolours the environment dialog's title strip only when that dialog is loaded.
    if (IsLoaded<frmEnvProp>()) Form<frmEnvProp>().Label1.SetBackColor(kTitleColour);
    Unload(*this);
}

void frmEnvDbMess::cmdDBOpHelp_Click()
{
    Label1.SetBackColor(kTitleGreyColour);
    // The help topic follows the layout.
    DeclCalcs::HelpTopic = SaveLayout() ? "ENVDBMessS" : "ENVDBMessD";
    // Its Close sets the title strip back and clears HelpTopic.
    Form<frmHelp1>().Show(ShowStyle::Modal);
}
