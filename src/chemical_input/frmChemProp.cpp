/*
 * The dialog where the simulation's chemical is picked from the chemical table or typed in as one
 * of three types, and where stored chemicals are saved or deleted. Form_Load opens the table and
 * shows either the simulation's current chemical or the first stored row. Each command first
 * validates the boxes through ChemEntry, then copies them into the shared simulation variables,
 * looks the name up and compares fields, and finally accepts the chemical, hands over to
 * frmDbOpChem or frmDBMess through DBMode and DBKind, or stops. ErrFound, SameAsDB and
 * ErrMsgs::ChemFound carry results between these steps, so each check must run before its flag is
 * read.
 */
#include "chemical_input/frmChemProp.h"

#include "chemical_input/ChemTable.h"
#include "chemical_input/frmDBMess.h"
#include "chemical_input/frmDbOpChem.h"
#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/ErrMsgs.h"
#include "core/HelpViewer.h"
#include "core/Module1_ui.h"
#include "core/NumberRules.h"
#include "core/frmHelp3.h"
#include "core/frmMain.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

namespace {

// Form_Load puts this over the caption the constructor gives lblVPmessage, so the constructor's
// text is only seen before loading.
const std::string kVPMessage =
    "The Vapour Pressure required is that of the chemical in the state at the data temperature. For solids, "
    "the cooled liquid vapour pressure is also calculated.";

}  // namespace

frmChemProp::frmChemProp() : FormBase("frmChemProp", 8430, 4770)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(Label1);
    // The option captions run "1" to "3", so index i stands for chemical type i + 1, as
    // OptChemType_Click assumes.
    for (int i = 0; i < 3; ++i)
        OptChemType.Add(frameChemType, 1680 + 600 * i, 285, 495, 195, std::to_string(i + 1));
    // The four type-1 boxes hold water solubility, vapour pressure, melting point and log Kow, in
    // the order ShowSimChem fills them.
    const int type1Tops[] = {360, 720, 1920, 2520};
    for (int top : type1Tops) txtType1Data.Add(FrameType1, 2880, top, 975, 285);
    for (int i = 0; i < 6; ++i) {
        txtType2Data.Add(FrameType2, 2880, 480 + 360 * i, 975, 285);
        txtType3Data.Add(FrameType3, 2880, 480 + 360 * i, 975, 285);
    }
    lblVPmessage.SetCaption(
        "The Vapour Pressure required is that of the chemical in the state at the data temperature. It is "
        "modified by the Melting Point given if necessary.");
    lblVPmessage.SetAlignment(Alignment::Center);
    lblVPmessage.SetTransparent(true);
    Label25.SetAlignment(Alignment::Center);

    const Font bold = BoldFont(8.25);
    for (Frame* f : {&frDatabase, &FrameType1, &FrameType2, &FrameType3}) f->SetFont(bold);
    for (CommandButton* b : {&cmdCPOK, &cdmCPCanc, &cmdCPHelp}) b->SetFont(bold);
    // No type frame shows until a type is known; ShowTypeFrame then makes exactly one of them
    // visible.
    for (Frame* f : {&FrameType1, &FrameType2, &FrameType3}) f->SetVisible(false);
    cmdCPOK.SetDefault(true);
    cdmCPCanc.SetCancel(true);

    // Tab order runs from the name and New Chemical through the type options and every data box,
    // then to the database and dialog buttons.
    std::vector<Control*> order{&cbochemname, &cmdNewChem};
    for (int i = 0; i < 3; ++i) order.push_back(&OptChemType[i]);
    order.insert(order.end(), {&txtMolMass, &txtDataTemp});
    for (int i = 0; i < 4; ++i) order.push_back(&txtType1Data[i]);
    for (int i = 0; i < 6; ++i) order.push_back(&txtType2Data[i]);
    for (int i = 0; i < 6; ++i) order.push_back(&txtType3Data[i]);
    order.insert(order.end(), {&cmdSave, &cmdDBDel, &cmdCPOK, &cdmCPCanc, &cmdCPHelp});
    SetTabOrder(order);

    // Typing into a box ends the highlight a rejection gave it.
    auto unmark = [](TextBox& box) { box.OnChange([&box] { box.SetBackColor(vbWindowBackground); }); };
    unmark(txtMolMass);
    unmark(txtDataTemp);
    for (auto* array : {&txtType1Data, &txtType2Data, &txtType3Data})
        for (int i = 0; i < array->Count(); ++i) unmark((*array)[i]);
    // Only leaving the molar mass box or the first two type-1 boxes clears ErrFound; leaving any
    // other box keeps the flag as the last check set it.
    auto clearError = [this] { ErrFound = false; };
    txtMolMass.OnLostFocus(clearError);
    txtType1Data[0].OnLostFocus(clearError);
    txtType1Data[1].OnLostFocus(clearError);

    cbochemname.OnChange([this] { cbochemname_Change(); });
    cbochemname.OnClick([this] { cbochemname_Click(); });
    OptChemType.OnClick([this](int index) { OptChemType_Click(index); });
    cmdCPOK.OnClick([this] { cmdCPOK_Click(); });
    cmdSave.OnClick([this] { cmdSave_Click(); });
    cmdDBDel.OnClick([this] { cmdDBDel_Click(); });
    cmdNewChem.OnClick([this] { cmdNewChem_Click(); });
    cdmCPCanc.OnClick([this] { cdmCPCanc_Click(); });
    cmdCPHelp.OnClick([this] { cmdCPHelp_Click(); });
    // Registering the strip by name lets frmDBMess reset its colour through
    // SetTitleStripColour("frmChemProp", "Label1", ...).
    RegisterTitleStrip(*this, "Label1", Label1);
}

void frmChemProp::Form_Load()
{
    using namespace DeclCalcs;
    // Clearing DBMode here keeps a mode left by an earlier visit from steering the database
    // dialogs.
    DBMode = "";
    ErrFound = false;
    // Cancel puts these back, whatever a command copied into the simulation meanwhile.
    opening_ = ChemEntry::TakeVariables();
    CenterOnScreen();
    Screen::Hourglass();
    lblVPmessage.SetCaption(kVPMessage);
    Label26.SetCaption("Melting Point (" + DegSign + "C)");

    // An empty table gives an empty name. MoveFirst puts the record set on the row whose name is
    // shown, so that SetFormValues reads that same row.
    ChemTable::Open(dBChemData);
    const std::string first(dBChemData.Name().value_or(""));
    FillNameList();
    cbochemname.SetText(first);
    dBChemData.MoveFirst();
    lblChemType.SetVisible(true);
    // A stored chemical's type is fixed and shown as a label; the options only appear for a new
    // chemical.
    for (int i = 0; i < 3; ++i) OptChemType[i].SetVisible(false);
    NewChem = false;

    // Paired with Cancel, which sets RestoreForm before calling the same routine.
    SaveForm = true;
    Module1::SaveRestoreChem();
    Screen::DefaultPointer();
    // AcceptIntoSimulation makes Image2 visible. Once a chemical has been accepted, reopening the
    // dialog shows that chemical rather than the first stored row.
    if (Form<frmMain>().Image2.Visible()) {
        ShowSimChem();
    } else {
        SetFormValues();
    }
}

void frmChemProp::FillNameList() { cbochemname.SetList(ListNames(dBChemData)); }

// Gathers the dialog's current values into a ChemEntry::Entry for the checks that run without the
// window.
ChemEntry::Entry frmChemProp::Entry() const
{
    ChemEntry::Entry e;
    e.name = cbochemname.Text();
    e.molMass = txtMolMass.Text();
    e.dataTemp = txtDataTemp.Text();
    for (int i = 0; i < 4; ++i) e.type1[static_cast<size_t>(i)] = txtType1Data[i].Text();
    for (int i = 0; i < 6; ++i) {
        e.type2[static_cast<size_t>(i)] = txtType2Data[i].Text();
        e.type3[static_cast<size_t>(i)] = txtType3Data[i].Text();
    }
    e.typeCaption = lblChemType.Caption();
    e.newChem = DeclCalcs::NewChem;
    // The loop runs only while selectedOption is below zero. It records the first checked option's
    // index (0 to 2) and leaves the field unchanged when none is checked.
    for (int i = 0; i < 3 && e.selectedOption < 0; ++i)
        if (OptChemType[i].Value()) e.selectedOption = i;
    return e;
}

// An unknown box value falls back to the name combo; the index for the type arrays is not checked
// here.
Control& frmChemProp::BoxControl(ChemEntry::BoxRef where)
{
    using ChemEntry::Box;
    switch (where.box) {
    case Box::Name: return cbochemname;
    case Box::MolMass: return txtMolMass;
    case Box::DataTemp: return txtDataTemp;
    case Box::Type1: return txtType1Data[where.index];
    case Box::Type2: return txtType2Data[where.index];
    case Box::Type3: return txtType3Data[where.index];
    }
    return cbochemname;
}

// Takes a float so that the simulation's ChemType can be passed directly. For example, 2.0 shows
// FrameType2 and hides the others, while 0 or 2.5 changes no frame.
void frmChemProp::ShowTypeFrame(float type)
{
    if (type != 1 && type != 2 && type != 3) return;
    FrameType1.SetVisible(type == 1);
    FrameType2.SetVisible(type == 2);
    FrameType3.SetVisible(type == 3);
}

void frmChemProp::cbochemname_Change()
{
    cbochemname.SetBackColor(vbWindowBackground);
    // An emptied name does no search and leaves the form as it was.
    if (cbochemname.Text().empty()) return;
    Screen::Hourglass();
    // The exact walk that would come first is left out: Search_DB re-opens and repositions the
    // record set at once, so only its row is ever shown.
    Search_DB();
    // While New Chemical is active, typing a name only brings back the type options; otherwise the
    // form is refilled from the row that Search_DB found.
    if (DeclCalcs::NewChem) {
        for (int i = 0; i < 3; ++i) OptChemType[i].SetVisible(true);
        lblChemType.SetVisible(false);
    } else {
        SetFormValues();
    }
    Screen::DefaultPointer();
}

void frmChemProp::cbochemname_Click()
{
    cbochemname.SetBackColor(vbWindowBackground);
    const std::string name = cbochemname.Text();
    if (name.empty()) return;
    Screen::Hourglass();
    // Picking from the list moves to the row with exactly that name and leaves new-chemical mode.
    dBChemData.Refresh();
    WalkToExact(dBChemData, name);
    for (int i = 0; i < 3; ++i) OptChemType[i].SetVisible(false);
    lblChemType.SetVisible(true);
    DeclCalcs::NewChem = false;
    SetFormValues();
    Screen::DefaultPointer();
}

void frmChemProp::OptChemType_Click(int index) { ShowTypeFrame(static_cast<float>(index + 1)); }

void frmChemProp::SetFormValues()
{
    using namespace DeclCalcs;
    ChemRow row;
    // Reads the record set's current row. An unreadable row leaves every box as it was.
    if (!ChemTable::ReadRow(dBChemData, row)) return;
    // A value that cannot be read ends the fill; what was filled before it stays.
    if (!row.Type) return;
    lblChemType.SetCaption(*row.Type);
    if (!row.MW) return;
    txtMolMass.SetText(*row.MW);
    Label7.SetCaption("Data Temperature (" + DegSign + "C)");
    if (!row.PropertyTemp) return;
    txtDataTemp.SetText(*row.PropertyTemp);

    const std::string caption = lblChemType.Caption();
    // A type outside 1 to 3 leaves the frames and the type boxes unchanged. For "2", caption[0] -
    // '0' gives 2.
    if (caption != "1" && caption != "2" && caption != "3") return;
    ShowTypeFrame(static_cast<float>(caption[0] - '0'));
    // Fills the boxes in the given order and stops at the first value that could not be read.
    auto fill = [](ControlArray<TextBox>& boxes, const auto& values, std::initializer_list<int> order) {
        for (int i : order) {
            const auto& value = values[static_cast<size_t>(i)];
            if (!value) return;
            boxes[i].SetText(*value);
        }
    };
    if (caption == "1") {
        Label8.SetCaption("Water Solubility (g/m" + CubeSign + ")");
        Label26.SetCaption("Melting Point  (" + DegSign + "C)");
        // Because of this order, an unreadable log Kow also leaves the melting point box unfilled.
        fill(txtType1Data, row.Type1, {0, 1, 3, 2});  // S, VP, LogKow, then MP
    } else if (caption == "2") {
        fill(txtType2Data, row.Type2, {0, 1, 2, 3, 4, 5});
    } else {
        fill(txtType3Data, row.Type3, {0, 1, 2, 3, 4, 5});
    }
}

void frmChemProp::ShowSimChem()
{
    using namespace DeclCalcs;
    // Shows the shared simulation variables rather than a table row. A ChemType outside 1 to 3
    // fills no type boxes.
    cbochemname.SetText(ChemName);
    txtMolMass.SetText(PlainNum(MolMass));
    txtDataTemp.SetText(PlainNum(DataTemp));
    lblChemType.SetCaption(PlainNum(ChemType));
    ShowTypeFrame(ChemType);
    if (ChemType == 1) {
        const float values[] = {WatSol, VP, MP, LogKow};
        for (int i = 0; i < 4; ++i) txtType1Data[i].SetText(PlainNum(values[i]));
    } else if (ChemType == 2) {
        const float values[] = {Kaw, Ksoil_wat, Ksed_wat, Kpart_wat, BCF_Fish, Kaer_wat};
        for (int i = 0; i < 6; ++i) txtType2Data[i].SetText(PlainNum(values[i]));
    } else if (ChemType == 3) {
        const float values[] = {Kwat_air, Ksoil_air, Ksed_air, Kpart_air, KFish_air, Kaer_air};
        for (int i = 0; i < 6; ++i) txtType3Data[i].SetText(PlainNum(values[i]));
    }
}

// Copies the boxes into the shared chemical variables that the simulation reads.
void frmChemProp::AssignVar() { ChemEntry::Assign(Entry()); }

// The type label and the option buttons are left as they are; cmdNewChem_Click sets them after
// this call.
void frmChemProp::ClearChemForm()
{
    txtMolMass.SetText("");
    txtDataTemp.SetText("");
    cbochemname.SetText("");
    for (auto* array : {&txtType1Data, &txtType2Data, &txtType3Data})
        for (int i = 0; i < array->Count(); ++i) (*array)[i].SetText("");
}

void frmChemProp::Reject(const ChemEntry::Failure& failure)
{
    Control& box = BoxControl(failure.where);
    // Emptying runs Change, which clears a highlight; so the highlight comes after it.
    if (failure.rejection.clear && failure.where.box != ChemEntry::Box::Name)
        static_cast<TextBox&>(box).SetText("");
    box.SetBackColor(kHighlightColour);
    // focusFirst decides whether the box takes focus before or after the message box; either way
    // it ends up focused.
    if (failure.focusFirst) box.SetFocus();
    MsgBox(failure.rejection.text, ErrMsgs::MsgExclam, failure.rejection.title);
    if (!failure.focusFirst) box.SetFocus();
    ErrFound = true;
}

void frmChemProp::ApplyCheck(const ChemEntry::Outcome& outcome)
{
    // The type is stored even when the check fails. This is why each command first takes the
    // variables as `before`.
    if (outcome.chemType) DeclCalcs::ChemType = *outcome.chemType;
    if (outcome.failure) Reject(*outcome.failure);
}

void frmChemProp::ErrCheck()
{
    // Reset first, because only Reject sets it, so a passing check leaves it false.
    ErrFound = false;
    ApplyCheck(ChemEntry::ErrCheck(Entry(), DeclCalcs::ChemType, &ErrMsgs::ValTemp));
}

void frmChemProp::RangeCheckChem()
{
    ErrFound = false;
    ApplyCheck(ChemEntry::RangeCheckChem(Entry(), DeclCalcs::ChemType, &ErrMsgs::ValTemp));
}

void frmChemProp::Search_DB()
{
    // Cleared first so that a search that cannot run does not leave an earlier find in place.
    ErrMsgs::ChemFound = false;
    Screen::Hourglass();
    ErrMsgs::ChemFound = ChemTable::Search(dBChemData, cbochemname.Text());
    Screen::DefaultPointer();
}

// Compares every box except the name with the record set's current row. It needs Search_DB to have
// positioned the record set on the found row first, which AssignAndLookUp does.
void frmChemProp::CompareFields()
{
    SameAsDB = true;
    Screen::Hourglass();
    const ChemEntry::Entry e = Entry();
    ChemRecord entered;
    entered.Type = e.typeCaption;
    entered.MW = e.molMass;
    entered.PropertyTemp = e.dataTemp;
    entered.Type1 = e.type1;
    entered.Type2 = e.type2;
    entered.Type3 = e.type3;
    SameAsDB = ChemTable::SameValues(dBChemData, entered);
    Screen::DefaultPointer();
}

bool frmChemProp::AssignAndLookUp(const ChemEntry::Variables& before)
{
    AssignVar();
    bool read;
    {
        // ReadFailed is asked while the OneOperation is still alive, since the result belongs to
        // this one lookup.
        const OneOperation lookup(dBChemData);
        Search_DB();
        // Set true for a name that is not stored, so that DiffersFromDatabase then depends only on
        // ChemFound.
        SameAsDB = true;
        if (ErrMsgs::ChemFound) CompareFields();
        read = !lookup.ReadFailed();
    }
    if (!read) ChemEntry::PutVariables(before);
    return read;
}

// For example, a name not stored gives true, and a stored name with equal values gives false.
bool frmChemProp::DiffersFromDatabase() const { return !ErrMsgs::ChemFound || !SameAsDB; }

void frmChemProp::AcceptIntoSimulation()
{
    // main is taken before Unload, which ends this dialog. Enabling cmdEnvP and showing Image2
    // mark the chemical as accepted.
    frmMain& main = Form<frmMain>();
    Hide();
    main.cmdEnvP.SetEnabled(true);
    main.Image2.SetVisible(true);
    Unload(*this);
    main.cmdEnvP.SetFocus();
}

void frmChemProp::cmdCPOK_Click()
{
    using namespace ErrMsgs;
    // The validation sets the chemical's type; a lookup that cannot read puts it back too.
    const ChemEntry::Variables before = ChemEntry::TakeVariables();
    ErrFound = false;
    Screen::Hourglass();
    ErrCheck();
    // Every early return also restores the mouse pointer.
    if (ErrFound) return Screen::DefaultPointer();
    if (!AssignAndLookUp(before)) return Screen::DefaultPointer();
    if (DiffersFromDatabase()) {
        // Declining the confirmation keeps the dialog open; the variables copied by AssignVar stay
        // as they are.
        if (MsgBox(MsgChemNotSaved, MsgOKCancelExclam, TtlChemNotSaved) != vbOK) return Screen::DefaultPointer();
        DeclCalcs::DBMode = "";
    }
    // The dialog is unloaded from here on: only shared state is touched.
    AcceptIntoSimulation();
    DeclCalcs::NewChem = false;
    Screen::DefaultPointer();
}

void frmChemProp::cmdSave_Click()
{
    using namespace DeclCalcs;
    const ChemEntry::Variables before = ChemEntry::TakeVariables();
    ErrFound = false;
    Screen::Hourglass();
    ErrCheck();
    if (ErrFound) return Screen::DefaultPointer();
    DBMode = "";
    const std::string text = "This chemical already exists\r\nin the Chemical Database.";
    const std::string title = "Cannot Save Current Chemical";
    // DBKind tells frmDBMess that this is the chemical table.
    DBKind = "Chemical";
    if (!AssignAndLookUp(before)) return Screen::DefaultPointer();
    // If the name is not stored, frmDbOpChem adds it. If it is stored with the same values, there
    // is nothing to save. If it is stored with different values, frmDBMess lets the user change
    // the row or rename the chemical.
    if (!ErrMsgs::ChemFound) {
        DBMode = "ADD";
        // The title strip is greyed while a child dialog is open; those dialogs set it back to
        // kTitleColour.
        Label1.SetBackColor(kTitleGreyColour);
        Form<frmDbOpChem>().Show(ShowStyle::Modal);
    } else {
        if (SameAsDB) {
            MsgBox(text, 48, title);
            DBMode = "";
        } else {
            Label1.SetBackColor(kTitleGreyColour);
            Form<frmDBMess>().Show(ShowStyle::Modal);
        }
    }
    Screen::DefaultPointer();
}

void frmChemProp::cmdDBDel_Click()
{
    using namespace DeclCalcs;
    const ChemEntry::Variables before = ChemEntry::TakeVariables();
    DBMode = "";
    RangeCheckChem();
    if (ErrFound) return;
    if (!AssignAndLookUp(before)) return;
    // DELETE_SIM is chosen when the entered chemical is not stored or differs from the stored row;
    // frmDbOpChem then shows the entered values and leaves the table unchanged.
    DBMode = DiffersFromDatabase() ? "DELETE_SIM" : "DELETE";
    Label1.SetBackColor(kTitleGreyColour);
    Form<frmDbOpChem>().Show(ShowStyle::Modal);
}

void frmChemProp::cmdNewChem_Click()
{
    using namespace ErrMsgs;
    const ChemEntry::Variables before = ChemEntry::TakeVariables();
    RangeCheckChem();
    if (ErrFound) return;
    if (!AssignAndLookUp(before)) return;
    if (DiffersFromDatabase()) {
        // A stored name with changed values gets MsgChemModified; an unstored name gets
        // MsgChemNotInDB.
        const std::string& text = ChemFound ? MsgChemModified : MsgChemNotInDB;
        if (MsgBox(text, MsgOKCancelExclam, TtlChemNotSaved) != vbOK) return;
    }
    ClearChemForm();
    OptChemType[0].SetValue(true);
    // With NewChem set, typing a name shows the type options instead of refilling the form from
    // the table.
    DeclCalcs::NewChem = true;
    for (int i = 0; i < 3; ++i) OptChemType[i].SetVisible(true);
    lblChemType.SetVisible(false);
}

void frmChemProp::cdmCPCanc_Click()
{
    // RestoreForm marks this call of SaveRestoreChem as the counterpart of the one in Form_Load.
    DeclCalcs::RestoreForm = true;
    Module1::SaveRestoreChem();
    DeclCalcs::DBMode = "";
    // Nothing the dialog's commands copied into the simulation outlives a Cancel.
    ChemEntry::PutVariables(opening_);
    frmMain& main = Form<frmMain>();
    Hide();
    Unload(*this);
    // cmdEnvP takes focus only once a chemical has been accepted, since it is enabled only then.
    if (main.Image2.Visible()) main.cmdEnvP.SetFocus();
}

void frmChemProp::cmdCPHelp_Click()
{
    Label1.SetBackColor(kTitleGreyColour);
    // HelpTopic chooses the help that frmHelp3 shows.
    DeclCalcs::HelpTopic = "CHEMPROP";
    Form<frmHelp3>().Show(ShowStyle::Modal);
}
