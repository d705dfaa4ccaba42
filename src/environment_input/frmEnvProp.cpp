/*
 * Runs the environment properties dialog. It shows rows of table "Env" through its data control
 * dbenvdata, checks the entered name and 16 values with EnvChecks, and puts them into the
 * simulation with EnvSimulation. It starts Save and Delete by setting DeclCalcs::DBMode and
 * opening frmDbOpEnv or frmDBMess. Form_Load keeps a snapshot of the simulation's environment in
 * atOpening_, which Cancel restores; OK, Save and New Environment assign first and restore their
 * own snapshot when the lookup that follows cannot read the table. ValueBoxes orders the boxes as
 * the table's columns, which EnteredRecord, SetFormValues_EP, ShowSimEnv and RunChecks rely on.
 */
#include "environment_input/frmEnvProp.h"

#include "chemical_input/frmDBMess.h"
#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/ErrMsgs.h"
#include "core/HelpViewer.h"
#include "core/Module1_ui.h"
#include "core/NumberRules.h"
#include "core/frmHelp3.h"
#include "core/frmMain.h"
#include "environment_input/EnvChecks.h"
#include "environment_input/frmDbOpEnv.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

namespace {

// The tops of the seven rows of the volume and density frames, 360 apart.
constexpr int kRowTop[] = {360, 720, 1080, 1440, 1800, 2160, 2520};
constexpr int kValueLeft = 2160;
constexpr int kBoxWidth = 975;
constexpr int kBoxHeight = 285;

// The rows of the two upper frames, top to bottom, and which box of each array stands there.
struct Row {
    const char* caption;
    int volume;   // index of txtVol
    int density;  // index of txtDen, or -1 - index of lblDensity
};
// The rows in screen order. A density of -1 means lblDensity[0] (air) and -2 means lblDensity[1]
// (water), as -1 - index gives.
constexpr Row kRows[] = {
    {"Air", 0, -1},
    {"   Aerosol", 6, 4},
    {"Water", 1, -2},
    {"   Suspended Particles", 4, 2},
    {"   Fish", 5, 3},
    {"Soil", 2, 0},
    {"Sediment", 3, 1},
};

// Gives the display row of a volume or density box index: RowOf(6, true) finds Aerosol's volume
// and gives 1. An index that is not listed falls back to row 0.
int RowOf(int index, bool volume)
{
    for (int r = 0; r < 7; ++r)
        if ((volume ? kRows[r].volume : kRows[r].density) == index) return r;
    return 0;
}

}  // namespace

frmEnvProp::frmEnvProp() : FormBase("frmEnvProp", 8025, 6420)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(Label1);
    Label1.SetFont(BoldFont(9.75));
    const Font bold = BoldFont(8.25);
    for (Frame* f : {&FrameVol, &FrameDens, &Frame4, &Frame1, &frDatabase}) f->SetFont(bold);
    for (CommandButton* b : {&cmdEP_OK, &cmdEnvParmCanc, &cmdEP_Help}) b->SetFont(bold);

    for (const Row& row : kRows) {
        // The row's position in kRows gives its top.
        const int top = kRowTop[&row - kRows];
        // lblRow takes the volume and density captions alternately, then the three organic carbon
        // captions.
        lblRow.Add(FrameVol, 360, top, 1695, kBoxHeight, row.caption);
        lblRow.Add(FrameDens, 240, top, 1815, kBoxHeight, row.caption);
    }
    // Boxes are added in index order, each at its own row, so txtVol[i] and txtDen[i] follow the
    // column order of table "Env".
    for (int i = 0; i < 7; ++i) txtVol.Add(FrameVol, kValueLeft, kRowTop[RowOf(i, true)], kBoxWidth, kBoxHeight);
    for (int i = 0; i < 5; ++i) txtDen.Add(FrameDens, kValueLeft, kRowTop[RowOf(i, false)], kBoxWidth, kBoxHeight);
    lblDensity.Add(FrameDens, kValueLeft, kRowTop[0], kBoxWidth, kBoxHeight);
    // The water density label starts at 1000, and AssignValues reads it as the water density.
    lblDensity.Add(FrameDens, kValueLeft, kRowTop[2], kBoxWidth, kBoxHeight, "1000");
    const char* ocCaptions[] = {"Soil", "Sediment", "Suspended Particles"};
    // Suspended Particles stands at the top of the organic carbon frame, although it is txtOC[2].
    const int ocTop[] = {720, 1080, 360};
    for (int j = 0; j < 3; ++j) {
        lblRow.Add(Frame1, 360, ocTop[j], 1695, kBoxHeight, ocCaptions[j]);
        txtOC.Add(Frame1, kValueLeft, ocTop[j], kBoxWidth, kBoxHeight);
    }

    cmdEP_OK.SetDefault(true);
    cmdEnvParmCanc.SetCancel(true);
    // The tab order follows the screen from top to bottom, not the index order.
    SetTabOrder({&cmdEP_OK, &cmdEnvParmCanc, &cmdEP_Help, &cmdNewEnvP, &cboEnvName, &txtVol[0], &txtVol[6],
                 &txtVol[1], &txtVol[4], &txtVol[5], &txtVol[2], &txtVol[3], &txtLipid, &txtDen[4], &txtDen[2],
                 &txtDen[3], &txtDen[0], &txtDen[1], &txtOC[2], &txtOC[0], &txtOC[1], &cmdSave, &cmdDBDel});

    // In new-environment mode, typing a name does not replace the boxes, but picking one from the
    // list does.
    cboEnvName.OnChange([this] { cboEnvName_Change(false); });
    cboEnvName.OnClick([this] { cboEnvName_Change(true); });
    // Leaving the name box re-applies the Save/Delete rule to whatever was typed.
    cboEnvName.OnLostFocus([this] { ApplySaveDeleteRule(); });
    // Editing a value clears the highlight that RunChecks puts on a rejected box.
    for (TextBox* box : ValueBoxes()) box->OnChange([box] { box->SetBackColor(vbWindowBackground); });
    cmdEP_OK.OnClick([this] { cmdEP_OK_Click(); });
    cmdSave.OnClick([this] { cmdSave_Click(); });
    cmdDBDel.OnClick([this] { cmdDBDel_Click(); });
    cmdNewEnvP.OnClick([this] { cmdNewEnvP_Click(); });
    cmdEnvParmCanc.OnClick([this] { cmdEnvParmCanc_Click(); });
    cmdEP_Help.OnClick([this] { cmdEP_Help_Click(); });
    RegisterTitleStrip(*this, "Label1", Label1);
}

std::array<TextBox*, 16> frmEnvProp::ValueBoxes()
{
    // This is the order of kValueColumns: volumes for Air, Water, Soil, Sediment, Suspended
    // Particles, Fish and Aerosol, then densities from Soil to Aerosol, then organic carbon, then
    // lipid.
    return {&txtVol[0], &txtVol[1], &txtVol[2], &txtVol[3], &txtVol[4], &txtVol[5], &txtVol[6], &txtDen[0],
            &txtDen[1], &txtDen[2], &txtDen[3], &txtDen[4], &txtOC[0], &txtOC[1], &txtOC[2], &txtLipid};
}

EnvRecord frmEnvProp::EnteredRecord()
{
    EnvRecord r;
    r.EnvName = cboEnvName.Text();
    const auto boxes = ValueBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) r.Values[i] = boxes[i]->Text();
    return r;
}

void frmEnvProp::Form_Load()
{
    Screen::Hourglass();
    CenterOnScreen();
    FrameVol.SetCaption("Volume (m" + DeclCalcs::CubeSign + ")");
    FrameDens.SetCaption("Density (kg/m" + DeclCalcs::CubeSign + ")");
    DeclCalcs::DBMode = "";
    DeclCalcs::ErrFound = false;
    // Taken before anything below writes the simulation, so Cancel returns to it.
    atOpening_ = SimEnvironment::Capture();

    // A table that cannot be read is empty here (the record set reports it): the list, the
    // name and the boxes then stay empty.
    EnvTable::Open(dbenvdata);
    // The first row's name is read here, and MoveFirst afterwards puts the data control on the
    // first row, so the boxes match the name shown.
    const std::string first(dbenvdata.Name().value_or(""));
    cboEnvName.SetList(ListNames(dbenvdata));
    cboEnvName.SetText(first);
    dbenvdata.MoveFirst();
    SetFormValues_EP();

    DeclCalcs::SaveForm = true;
    Module1::SaveRestoreEnv();
    Screen::DefaultPointer();
    // Once emissions are enabled, the simulation's environment replaces the first stored row in
    // the boxes.
    if (Form<frmMain>().cmdEmis.Enabled()) ShowSimEnv();
    ApplySaveDeleteRule();
}

void frmEnvProp::Form_Activate()
{
    // The first of the tab order takes the focus when the dialog comes up.
    if (!ActiveControl()) cmdEP_OK.SetFocus();
    ApplySaveDeleteRule();
}

void frmEnvProp::ApplySaveDeleteRule()
{
    // Any letter case: the searches behind Save and Delete ignore case and would reach the row.
    const bool open = !EnvTable::IsStandardName(cboEnvName.Text());
    // Save and Delete are disabled for the standard environments.
    cmdSave.SetEnabled(open);
    cmdDBDel.SetEnabled(open);
}

void frmEnvProp::cboEnvName_Change(bool evenInNewMode)
{
    cboEnvName.SetBackColor(vbWindowBackground);
    ApplySaveDeleteRule();
    const std::string text = cboEnvName.Text();
    // An empty name moves nothing and keeps the boxes as they are.
    if (text.empty()) return;
    Screen::Hourglass();
    // Refreshed so that the walk sees the table's current rows.
    dbenvdata.Refresh();
    WalkToExact(dbenvdata, text);
    if (evenInNewMode || !DeclCalcs::NewEnv) SetFormValues_EP();
    Screen::DefaultPointer();
}

void frmEnvProp::ShowValue(TextBox& box, const std::string& value)
{
    box.SetText(value);
    // Read from its start: a stored volume is wider than its box.
    box.SetSelStart(0);
}

void frmEnvProp::SetFormValues_EP()
{
    EnvRow row;
    // Without a current row the boxes are left as they are.
    if (!EnvTable::ReadRow(dbenvdata, row)) return;
    const auto boxes = ValueBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // At a value never stored the boxes from there on keep theirs.
        if (!row.Values[i]) return;
        ShowValue(*boxes[i], *row.Values[i]);
    }
    // The rule is re-applied only when all 16 values were shown. For example, a missing DenSoil
    // (index 7) leaves the density, organic carbon and lipid boxes as they were and skips this
    // step.
    ApplySaveDeleteRule();
}

// The water density comes from its label, since it has no box.
void frmEnvProp::AssignValues() { EnvSimulation::Assign(EnteredRecord(), lblDensity[1].Caption()); }

void frmEnvProp::ShowSimEnv()
{
    const EnvRecord shown = EnvSimulation::Shown();
    cboEnvName.SetText(shown.EnvName);
    const auto boxes = ValueBoxes();
    // Only the first 15 boxes are filled here; the lipid box is handled below.
    for (size_t i = 0; i < 15; ++i) ShowValue(*boxes[i], shown.Values[i]);
    lblDensity[1].SetCaption(PlainNum(DeclCalcs::Den[DeclCalcs::Water]));
    // Only a type 1 chemical takes the lipid fraction into its calculation.
    if (DeclCalcs::ChemType == 1.0f) ShowValue(txtLipid, shown.Values[15]);
}

void frmEnvProp::ClearEnvForm()
{
    cboEnvName.SetText("");
    for (TextBox* box : ValueBoxes()) box->SetText("");
}

// Rejection::box counts in column order, which ValueBoxes shares, so it picks the box directly,
// and kNameBox means the name box. ErrFound is set true only here, so callers clear it first.
void frmEnvProp::RunChecks(bool full)
{
    const EnvRecord entered = EnteredRecord();
    const std::optional<EnvChecks::Rejection> r = full ? EnvChecks::ErrCheck(entered) : EnvChecks::RangeCheckEnv(entered);
    if (!r) return;
    Control& box = r->box == EnvChecks::kNameBox ? static_cast<Control&>(cboEnvName)
                                                 : *ValueBoxes()[static_cast<size_t>(r->box)];
    // Emptying runs Change, which clears a highlight; so the highlight comes after it. The name
    // box is never emptied.
    if (r->why.clear && r->box != EnvChecks::kNameBox) ValueBoxes()[static_cast<size_t>(r->box)]->SetText("");
    box.SetBackColor(kHighlightColour);
    MsgBox(r->why.text, ErrMsgs::MsgExclam, r->why.title);
    box.SetFocus();
    DeclCalcs::ErrFound = true;
}

// Relies on the caller to clear ErrFound before the call.
void frmEnvProp::ErrCheck() { RunChecks(true); }

void frmEnvProp::RangeCheckEnv()
{
    // Clears ErrFound itself, unlike ErrCheck.
    DeclCalcs::ErrFound = false;
    RunChecks(false);
}

void frmEnvProp::Search_envDB()
{
    ErrMsgs::EnvFound = false;
    Screen::Hourglass();
    ErrMsgs::EnvFound = EnvTable::Search(dbenvdata, cboEnvName.Text());
    Screen::DefaultPointer();
}

void frmEnvProp::CompareFields()
{
    Screen::Hourglass();
    // Compares against the row that the search left current.
    DeclCalcs::SameAsDB = EnvTable::SameValues(dbenvdata, EnteredRecord());
    Screen::DefaultPointer();
}

bool frmEnvProp::LookUp()
{
    // The lookup is asked afterwards whether a read failed during the search and the comparison.
    const OneOperation lookup(dbenvdata);
    Search_envDB();
    // A name that is not found counts as the same, so only a found row with different values
    // clears this flag.
    DeclCalcs::SameAsDB = true;
    if (ErrMsgs::EnvFound) CompareFields();
    return !lookup.ReadFailed();
}

// Assigns the entered values to the simulation, then looks them up. When the lookup fails, the
// simulation goes back to its state before the assignment.
bool frmEnvProp::AssignAndLookUp()
{
    const SimEnvironment before = SimEnvironment::Capture();
    AssignValues();
    if (LookUp()) return true;
    before.Restore();
    return false;
}

void frmEnvProp::cmdEP_OK_Click()
{
    Screen::Hourglass();
    DeclCalcs::ErrFound = false;
    ErrCheck();
    // A rejected entry stops OK with the box highlighted.
    if (DeclCalcs::ErrFound) return Screen::DefaultPointer();

    if (!AssignAndLookUp()) return Screen::DefaultPointer();
    // An environment that is not stored, or is stored with other values, is used only after the
    // user accepts the warning.
    if (!ErrMsgs::EnvFound || !DeclCalcs::SameAsDB) {
        Screen::Hourglass();
        if (MsgBox(ErrMsgs::MsgEnvNotSaved, ErrMsgs::MsgOKCancelExclam, ErrMsgs::TtlEnvNotSaved) != vbOK)
            return Screen::DefaultPointer();
    }
    frmMain& main = Form<frmMain>();
    // Enabling emissions is what makes the next Form_Load show the simulation's environment.
    main.cmdEmis.SetEnabled(true);
    Hide();
    main.Image3.SetVisible(true);
    main.cmdEmis.SetFocus();
    Unload(*this);
    Screen::DefaultPointer();
}

void frmEnvProp::OpenDbOpEnv()
{
    Label1.SetBackColor(kTitleGreyColour);
    Form<frmDbOpEnv>().Show(ShowStyle::Modal);
}

void frmEnvProp::cmdSave_Click()
{
    // The button is disabled for the standard environments; an access key must not reach them.
    if (EnvTable::IsStandardName(cboEnvName.Text())) return ApplySaveDeleteRule();
    DeclCalcs::ErrFound = false;
    Screen::Hourglass();
    ErrCheck();
    if (DeclCalcs::ErrFound) return Screen::DefaultPointer();

    DeclCalcs::DBMode = "";
    DeclCalcs::DBKind = "Environment";
    if (!AssignAndLookUp()) return Screen::DefaultPointer();
    if (ErrMsgs::EnvFound) {
        // Found with identical values means there is nothing to save.
        if (DeclCalcs::SameAsDB) {
            MsgBox("This environment already exists\r\nin the Database.", ErrMsgs::MsgExclam,
                   "Cannot Save Current Environment");
            DeclCalcs::DBMode = "";
        } else {
            DeclCalcs::DBMode = "ADD";
            Label1.SetBackColor(kTitleGreyColour);
            // It hands over to frmDbOpEnv for CHANGE, or for ADD under a new name.
            Form<frmDBMess>().Show(ShowStyle::Modal);
        }
    } else {
        DeclCalcs::DBKind = "Environment";
        DeclCalcs::DBMode = "ADD";
        OpenDbOpEnv();
    }
    Screen::DefaultPointer();
}

void frmEnvProp::cmdDBDel_Click()
{
    // The same guard as Save, against the access key.
    if (EnvTable::IsStandardName(cboEnvName.Text())) return ApplySaveDeleteRule();
    DeclCalcs::DBMode = "";
    DeclCalcs::DBKind = "Environment";
    // The entries are not checked; a failed read stops Delete.
    if (!LookUp()) return;
    // Only a stored row with identical values is deleted from the table; otherwise the environment
    // is dropped from the simulation only.
    DeclCalcs::DBMode = ErrMsgs::EnvFound && DeclCalcs::SameAsDB ? "DELETE" : "DELETE_SIM";
    OpenDbOpEnv();
}

void frmEnvProp::cmdNewEnvP_Click()
{
    // Only magnitudes are checked here, so empty boxes and an empty name pass.
    RangeCheckEnv();
    if (DeclCalcs::ErrFound) return;
    if (!AssignAndLookUp()) return;
    if (!ErrMsgs::EnvFound || !DeclCalcs::SameAsDB) {
        // The warning says whether the entries differ from a stored row or are not stored at all.
        const std::string& text = ErrMsgs::EnvFound ? ErrMsgs::MsgEnvModified : ErrMsgs::MsgEnvNotInDB;
        if (MsgBox(text, ErrMsgs::MsgOKCancelExclam, ErrMsgs::TtlEnvNotSaved) != vbOK) return;
    }
    ClearEnvForm();
    // Set after clearing, so typing a new name does not load a stored row into the emptied boxes.
    DeclCalcs::NewEnv = true;
}

void frmEnvProp::cmdEnvParmCanc_Click()
{
    DeclCalcs::RestoreForm = true;
    Module1::SaveRestoreEnv();
    DeclCalcs::DBMode = "";
    // OK, Save, New Environment and the database dialogs may have written the simulation's
    // environment on the way; Cancel leaves it as the dialog found it.
    atOpening_.Restore();
    Hide();
    Unload(*this);
    frmMain& main = Form<frmMain>();
    // The focus goes to emissions only when Image3, shown by OK, is visible.
    if (main.Image3.Visible()) main.cmdEmis.SetFocus();
}

void frmEnvProp::cmdEP_Help_Click()
{
    Label1.SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = "ENVPROP";
    // Its Close sets the title strip back and clears HelpTopic.
    Form<frmHelp3>().Show(ShowStyle::Modal);
}
