/*
 * Confirms and carries out one operation on table "Env", chosen by DeclCalcs::DBMode when the
 * dialog loads. Form_Load picks the mode's texts and fills the value labels, from the environment
 * dialog's boxes or, for DELETE, from the stored row. OK then runs AddRecord, ChangeRecord or
 * DeleteRecord through Perform, which reports a refusal once, and UpdateEnvProp rebuilds
 * frmEnvProp's name list and repositions its data control dbenvdata. All record work goes through
 * that one data control, so each operation searches or re-opens before it acts. DBMode and
 * NewEnvDBName are cleared when the dialog closes.
 */
#include "environment_input/frmDbOpEnv.h"

#include "chemical_input/DbRefusal.h"
#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/ErrMsgs.h"
#include "core/HelpViewer.h"
#include "core/frmHelp1.h"
#include "environment_input/frmEnvProp.h"
#include "platform/DataControl.h"
#include "platform/HeldReports.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

namespace {

// Joined into captions to break them into lines.
const std::string LFCR = "\n\r";

constexpr int kRowTop0 = 840;
constexpr int kRowStep = 360;
constexpr int kColumnLeft[] = {1920, 3600, 4920, 6120};
constexpr int kColumnWidth[] = {1575, 1215, 1095, 975};
constexpr int kLabelHeight = 255;

// The row (display order) of each label of the arrays.
constexpr int kVolRow[] = {0, 2, 5, 6, 3, 4, 1};
// Index i of lblDen follows txtDen for 0..4, while 5 and 6, the air and water densities, sit at
// rows 0 and 2.
constexpr int kDenRow[] = {5, 6, 3, 4, 1, 0, 2};
constexpr int kOCRow[] = {5, 6, 3};
// The leading spaces indent the rows that stand beneath Air and Water.
constexpr const char* kRowCaption[] = {"Air", "   Aerosol", "Water", "   Suspended Particles", "   Fish", "Soil",
                                       "Sediment"};

// The label top of a display row: row 3 sits at 840 + 360 * 3 = 1920.
int RowTop(int row) { return kRowTop0 + kRowStep * row; }

void AddValueLabel(ControlArray<Label>& array, Frame& frame, int column, int row)
{
    // The label's place comes from its column and row; the value is right-aligned.
    Label& l = array.Add(frame, kColumnLeft[column], RowTop(row), kColumnWidth[column], kLabelHeight);
    l.SetAlignment(Alignment::Right);
}

// The texts of each mode: title strip, the two messages, the OK caption.
struct ModeTexts {
    // The entry whose mode equals DBMode supplies the texts in Form_Load.
    const char* mode;
    std::string title, message, prompt, ok;
};

const std::vector<ModeTexts>& Modes()
{
    // Built once, on the first call, and shared by every later load. ADD and ADD_R share all their
    // texts, and DELETE and DELETE_SIM share the prompt and the OK caption.
    static const std::vector<ModeTexts> modes = [] {
        const std::string addTitle = "Environment Addition";
        const std::string addMessage =
            LFCR + "The following addition will be made to the" + LFCR + "Environment Database.";
        const std::string addPrompt =
            "Please check your entries" + LFCR + "then select \"Add\" to proceed, or \"Cancel\".";
        const std::string delPrompt =
            "Please check your entries," + LFCR + "then select \"Delete\" to proceed, or \"Cancel\".";
        return std::vector<ModeTexts>{
            {"ADD", addTitle, addMessage, addPrompt, "&Add"},
            {"ADD_R", addTitle, addMessage, addPrompt, "&Add"},
            {"CHANGE", "Environment Change",
             "The following environment is currently in the" + LFCR +
                 "Environment Database.  Selection of the \"Change\" Button" + LFCR +
                 "will cause the existing values to be replaced.",
             "You may select \"Cancel\" to go back and change" + LFCR +
                 "the environment name, if desired, or select \"Change\" to proceed.",
             "C&hange"},
            {"DELETE", "Environment Deletion",
             LFCR + "The following environment will be deleted from" + LFCR + " the Environment Database.", delPrompt,
             "&Delete"},
            {"DELETE_SIM", "Environment Deletion",
             LFCR + "The following environment will be deleted from" + LFCR + "the current simulation", delPrompt,
             "&Delete"},
        };
    }();
    return modes;
}

}  // namespace

// Control arrays are indexed in the order of their Add calls, so the loops below give lblVol[i],
// lblDen[i] and lblOC[i] the rows that kVolRow, kDenRow and kOCRow list at i. ShownRecord and the
// SetFrames methods depend on those indexes.
frmDbOpEnv::frmDbOpEnv() : FormBase("frmDbOpEnv", 7950, 6585)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(Label23);
    Label1.SetAlignment(Alignment::Center);
    Label24.SetAlignment(Alignment::Center);
    const Font bold = BoldFont(8.25);
    for (CommandButton* b : {&cmdDB_OK, &cmdDB_Canc, &cmdDB_Help}) b->SetFont(bold);

    for (int c = 0; c < 4; ++c) {
        // The column headings get their captions in Form_Load, where DeclCalcs::CubeSign is joined
        // in.
        Label& heading = lblColumn.Add(Frame1, kColumnLeft[c], 240, kColumnWidth[c], 495);
        heading.SetAlignment(Alignment::Center);
    }
    for (int r = 0; r < 7; ++r) lblRow.Add(Frame1, 120, RowTop(r), 1755, kLabelHeight, kRowCaption[r]);
    for (int row : kVolRow) AddValueLabel(lblVol, Frame1, 0, row);
    for (int row : kDenRow) AddValueLabel(lblDen, Frame1, 1, row);
    for (int row : kOCRow) AddValueLabel(lblOC, Frame1, 2, row);
    lbllipid.SetAlignment(Alignment::Right);

    cmdDB_Canc.SetCancel(true);
    SetTabOrder({&cmdDB_OK, &cmdDB_Canc, &cmdDB_Help});
    cmdDB_OK.OnClick([this] { cmdDB_OK_Click(); });
    cmdDB_Canc.OnClick([this] { cmdDB_Canc_Click(); });
    cmdDB_Help.OnClick([this] { cmdDB_Help_Click(); });
    RegisterTitleStrip(*this, "Label23", Label23);
}

// Only a DBMode equal to one of the five entries of Modes sets the title, the messages, the OK
// caption, the name and the values. Any other mode leaves the labels as they were built.
void frmDbOpEnv::Form_Load()
{
    using DeclCalcs::DBMode;
    CenterOnScreen();
    const std::string& cube = DeclCalcs::CubeSign;
    lblColumn[0].SetCaption("Volume" + LFCR + "m" + cube);
    lblColumn[1].SetCaption("Density" + LFCR + "kg/m" + cube);
    lblColumn[2].SetCaption("Organic Carbon" + LFCR + "g/g");
    lblColumn[3].SetCaption("Lipid Mass" + LFCR + "Fraction g/g");
    // This stays only for ADD; the other modes replace it below.
    lblEnvName.SetCaption(DeclCalcs::EnvName);
    Image1.SetPicture(LoadPicture(DeclCalcs::ProgramFolder + "/Images/W95Info.ico"));

    for (const ModeTexts& m : Modes()) {
        if (DBMode != m.mode) continue;
        Label23.SetCaption(m.title);
        Label1.SetCaption(m.message);
        Label24.SetCaption(m.prompt);
        cmdDB_OK.SetCaption(m.ok);
        // ADD_R shows the new name entered for a rename. Every other mode except ADD shows the
        // environment dialog's name box.
        if (DBMode == "ADD_R") {
            lblEnvName.SetCaption(DeclCalcs::NewEnvDBName);
        } else if (DBMode != "ADD") {
            lblEnvName.SetCaption(Form<frmEnvProp>().cboEnvName.Text());
        }
        // DELETE shows the stored row's values; every other mode shows what the environment dialog
        // holds.
        if (DBMode == "DELETE") {
            SetFrames_DEL();
        } else {
            SetFrames();
        }
    }
}

void frmDbOpEnv::SetFrames()
{
    // Copies the environment dialog's texts as they stand. lblDen[5] and lblDen[6] take its air
    // and water density labels.
    frmEnvProp& env = Form<frmEnvProp>();
    for (int i = 0; i < 7; ++i) lblVol[i].SetCaption(env.txtVol[i].Text());
    for (int i = 0; i < 5; ++i) lblDen[i].SetCaption(env.txtDen[i].Text());
    lblDen[5].SetCaption(env.lblDensity[0].Caption());
    lblDen[6].SetCaption(env.lblDensity[1].Caption());
    for (int i = 0; i < 3; ++i) lblOC[i].SetCaption(env.txtOC[i].Text());
    lbllipid.SetCaption(env.txtLipid.Text());
}

void frmDbOpEnv::SetFrames_DEL()
{
    // Finds the shown name, which leaves that row current. Without a current row the value labels
    // stay empty, and the air and water density labels are not filled here in either case.
    Search_envDB();
    EnvRecord stored;
    if (!EnvTable::ReadRow(Form<frmEnvProp>().dbenvdata, stored)) return;
    for (int i = 0; i < 7; ++i) lblVol[i].SetCaption(stored.Values[static_cast<size_t>(i)]);
    for (int i = 0; i < 5; ++i) lblDen[i].SetCaption(stored.Values[static_cast<size_t>(7 + i)]);
    for (int i = 0; i < 3; ++i) lblOC[i].SetCaption(stored.Values[static_cast<size_t>(12 + i)]);
    lbllipid.SetCaption(stored.Values[15]);
}

EnvRecord frmDbOpEnv::ShownRecord() const
{
    // Reverses the placement of SetFrames: Values 0..6 come from lblVol, 7..11 from lblDen[0..4],
    // 12..14 from lblOC and 15 from lbllipid. The air and water labels are not part of the row.
    EnvRecord r;
    r.EnvName = lblEnvName.Caption();
    for (size_t i = 0; i < 7; ++i) r.Values[i] = lblVol[static_cast<int>(i)].Caption();
    for (size_t i = 0; i < 5; ++i) r.Values[7 + i] = lblDen[static_cast<int>(i)].Caption();
    for (size_t i = 0; i < 3; ++i) r.Values[12 + i] = lblOC[static_cast<int>(i)].Caption();
    r.Values[15] = lbllipid.Caption();
    return r;
}

void frmDbOpEnv::Search_envDB()
{
    // The row found stays current in frmEnvProp's data control, where Edit and Delete then act.
    // EnvFound is the shared flag that the callers read.
    ErrMsgs::EnvFound = EnvTable::Search(Form<frmEnvProp>().dbenvdata, lblEnvName.Caption());
}

bool frmDbOpEnv::MayAlter()
{
    DataControl& rs = Form<frmEnvProp>().dbenvdata;
    // Checks the name of the row the search reached, not the shown text. So a shown name in
    // another letter case that the case-blind search matched to a standard row is still refused.
    // With no current name, the row counts as not standard.
    const std::string found(rs.Name().value_or(""));
    if (!EnvTable::IsStandardName(found)) return true;
    reason_ = "\"" + found + "\" is a standard environment, which is never changed or deleted.";
    return false;
}

bool frmDbOpEnv::AddRecord()
{
    DataControl& rs = Form<frmEnvProp>().dbenvdata;
    // Re-opens so that AddNew starts from the table itself. WriteRow runs only when AddNew
    // succeeded.
    EnvTable::Open(rs);
    return rs.AddNew() && EnvTable::WriteRow(rs, ShownRecord());
}

bool frmDbOpEnv::ChangeRecord()
{
    DataControl& rs = Form<frmEnvProp>().dbenvdata;
    Search_envDB();
    // A standard row reached by the search is refused before Edit, with the reason that MayAlter
    // sets.
    if (ErrMsgs::EnvFound && !MayAlter()) return false;
    return rs.Edit() && EnvTable::WriteRow(rs, ShownRecord());
}

bool frmDbOpEnv::DeleteRecord()
{
    DataControl& rs = Form<frmEnvProp>().dbenvdata;
    Search_envDB();
    // As in ChangeRecord, a standard row reached by the search is refused before Delete.
    if (ErrMsgs::EnvFound && !MayAlter()) return false;
    return rs.Delete();
}

void frmDbOpEnv::Perform(bool (frmDbOpEnv::*operation)())
{
    // Cleared first so that a reason or refusal from an earlier run does not carry into this one.
    reason_.clear();
    refused_ = false;
    bool done;
    std::string details;
    {
        // The record set's own report becomes the reason of the one message below.
        const HeldReports held;
        done = (this->*operation)();
        // Read inside the scope, while the reports are still held.
        details = held.Details();
    }
    if (done) return;
    refused_ = true;
    // A reason set by MayAlter wins over the record set's report.
    if (reason_.empty()) reason_ = details;
    // The pointer is normal for the message, and the hourglass comes back after it because
    // cmdDB_OK_Click still has UpdateEnvProp to run.
    Screen::DefaultPointer();
    MsgBox(DbRefusal::Text("Environment", lblEnvName.Caption(), DeclCalcs::DBMode, reason_), ErrMsgs::MsgExclam,
           "Environment Database");
    Screen::Hourglass();
}

void frmDbOpEnv::UpdateEnvProp()
{
    using DeclCalcs::DBMode;
    frmEnvProp& env = Form<frmEnvProp>();
    DataControl& rs = env.dbenvdata;
    // Rebuilds frmEnvProp's name list from the re-opened table, so additions and deletions show.
    // It then chooses the current row and the name box text by mode.
    env.cboEnvName.Clear();
    EnvTable::Open(rs);
    env.cboEnvName.SetList(ListNames(rs));

    if (DBMode == "ADD" || DBMode == "ADD_R" || DBMode == "CHANGE") {
        // After an addition or change, the data control moves to the row of exactly the shown
        // name.
        WalkToExact(rs, lblEnvName.Caption());
    } else if (DBMode == "DELETE" && refused_) {
        // The row is still there: the dialog stays on it and the simulation keeps its name.
        env.cboEnvName.SetText(lblEnvName.Caption());
        return;
    } else if (DBMode == "DELETE") {
        // After a deletion, the first row's name becomes the simulation's environment name. When
        // no name is read, EnvName keeps its value.
        rs.MoveFirst();
        if (const auto first = rs.Name()) DeclCalcs::EnvName = std::string(*first);
    } else if (DBMode == "DELETE_SIM") {
        // The stored values come back only for a row of exactly this name (the name box's
        // walk below is exact); only then is it said.
        if (WalkToExact(rs, lblEnvName.Caption())) MsgBox(ErrMsgs::MsgRestore, ErrMsgs::MsgExclam, ErrMsgs::TtlRestore);
        // EnvName is set to the shown name whether or not a stored row of that name was found.
        DeclCalcs::EnvName = lblEnvName.Caption();
    }
    // The name box ends on the simulation's environment name in every mode except a refused
    // DELETE.
    env.cboEnvName.SetText(DeclCalcs::EnvName);
}

void frmDbOpEnv::cmdDB_OK_Click()
{
    using DeclCalcs::DBMode;
    Screen::Hourglass();
    // Cleared before any operation, so typing in the environment dialog's name box loads stored
    // values again.
    DeclCalcs::NewEnv = false;
    if (DBMode == "ADD" || DBMode == "ADD_R") {
        Perform(&frmDbOpEnv::AddRecord);
        UpdateEnvProp();
    } else if (DBMode == "CHANGE") {
        Perform(&frmDbOpEnv::ChangeRecord);
        UpdateEnvProp();
    } else if (DBMode == "DELETE") {
        Perform(&frmDbOpEnv::DeleteRecord);
        UpdateEnvProp();
    } else if (DBMode == "DELETE_SIM") {
        // Nothing is removed from the table; only the name list and the simulation's name are
        // updated.
        UpdateEnvProp();
    }
    Screen::DefaultPointer();
    // Restores the environment dialog's title strip, which OpenDbOpEnv greyed before showing this
    // dialog.
    Form<frmEnvProp>().Label1.SetBackColor(kTitleColour);
    Unload(*this);
    // Cleared after Unload, leaving no pending mode or rename for the next dialog.
    DBMode = "";
    DeclCalcs::NewEnvDBName = "";
}

void frmDbOpEnv::cmdDB_Canc_Click()
{
    // Cancel does no record work. It drops the pending mode and rename and restores the
    // environment dialog's title strip.
    DeclCalcs::DBMode = "";
    DeclCalcs::NewEnvDBName = "";
    Form<frmEnvProp>().Label1.SetBackColor(kTitleColour);
    Unload(*this);
}

void frmDbOpEnv::cmdDB_Help_Click()
{
    // Greys this dialog's title strip while help is open.
    Label23.SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = "ENVDB_OP";
    // Its Close sets the title strip back and clears HelpTopic.
    Form<frmHelp1>().Show(ShowStyle::Modal);
}
