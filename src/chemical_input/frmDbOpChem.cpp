/*
 * A confirmation dialog for one chemical-table operation, chosen by DBMode: ADD, ADD_R, CHANGE,
 * DELETE or DELETE_SIM. Form_Load takes its texts from the mode table and shows either the stored
 * row (DELETE) or the chemical as entered. OK opens the table and runs the operation while reports
 * are held. A refusal is told in one message through DbRefusal. It then rebuilds frmChemProp's
 * name list and current row and clears DBMode and NewDBName. All table work goes through
 * frmChemProp's dBChemData.
 */
#include "chemical_input/frmDbOpChem.h"

#include "chemical_input/DbRefusal.h"
#include "chemical_input/frmChemProp.h"
#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/ErrMsgs.h"
#include "core/HelpViewer.h"
#include "core/NumberRules.h"
#include "core/frmHelp1.h"
#include "platform/HeldReports.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

namespace {

const std::string LFCR = "\n\r";

// The texts of each mode: title, the two message lines and the OK button's caption.
struct ModeTexts {
    const char* mode;
    const char* title;
    std::string line1;
    std::string line2;
    const char* ok;
};

// An unknown mode sets known to false and returns the first entry, so callers must check known
// before using the texts.
const ModeTexts& Texts(const std::string& mode, bool& known)
{
    static const std::string kCheck = "Please check your entries, then select \"";
    static const ModeTexts kModes[] = {
        {"ADD", "Database Addition", LFCR + "The following addition will be made to the Chemical Database.",
         kCheck + "Add\" to proceed, or \"Cancel\".", "&Add"},
        {"ADD_R", "Database Addition", LFCR + "The following addition will be made to the Chemical Database.",
         kCheck + "Add\" to proceed, or \"Cancel\".", "&Add"},
        {"CHANGE", "Database Change",
         "The following chemical is currently in the Chemical Database." + LFCR +
             "  Selection of the \"Change\" Button will cause the existing values to be replaced.",
         "You may select \"Cancel\" to go back and change the Chemical name, if desired, or select \"Change\" to "
         "proceed.",
         "C&hange"},
        {"DELETE", "Database Deletion", LFCR + "The following chemical will be deleted from the Chemical Database.",
         kCheck + "Delete\" to proceed, or \"Cancel\".", "&Delete"},
        {"DELETE_SIM", "Simulation Deletion",
         LFCR + "The following chemical will be deleted from the current simulation",
         kCheck + "Delete\" to proceed, or \"Cancel\".", "&Delete"},
    };
    for (const ModeTexts& t : kModes) {
        if (mode == t.mode) {
            known = true;
            return t;
        }
    }
    known = false;
    return kModes[0];
}

}  // namespace

frmDbOpChem::frmDbOpChem() : FormBase("frmDbOpChem", 8460, 5445)
{
    SetShowInTaskbar(false);
    MakeTitleStrip(Label3);
    for (Label* l : {&Label1, &Label2}) l->SetAlignment(Alignment::Center);
    for (Label* l : {&lblChemType, &lblMolMass, &lblDataTemp}) l->SetAlignment(Alignment::Right);
    for (int i = 0; i < 4; ++i) lblType1Data.Add(Frame2, 2880, 480 + 480 * i, 1095, 255);
    for (int i = 0; i < 6; ++i) {
        lblType2Data.Add(Frame3, 2880, 360 + 360 * i, 1095, 255);
        lblType3Data.Add(Frame4, 2880, 360 + 300 * i, 1095, 255);
    }
    for (auto* array : {&lblType1Data, &lblType2Data, &lblType3Data})
        for (int i = 0; i < array->Count(); ++i) (*array)[i].SetAlignment(Alignment::Right);
    const Font bold = BoldFont(8.25);
    for (Frame* f : {&Frame2, &Frame3, &Frame4}) f->SetFont(bold);
    for (CommandButton* b : {&cmdDB_OK, &cmdDB_Canc, &cmdDB_Help}) b->SetFont(bold);
    cmdDB_Canc.SetCancel(true);
    SetTabOrder({&cmdDB_OK, &cmdDB_Canc, &cmdDB_Help});

    cmdDB_OK.OnClick([this] { cmdDB_OK_Click(); });
    cmdDB_Canc.OnClick([this] { cmdDB_Canc_Click(); });
    cmdDB_Help.OnClick([this] { cmdDB_Help_Click(); });
    RegisterTitleStrip(*this, "Label3", Label3);
}

void frmDbOpChem::Form_Load()
{
    using namespace DeclCalcs;
    Image1.SetPicture(LoadPicture(ProgramFilePath(ProgramFolder, "\\Images\\W95Info.ico")));
    CenterOnScreen();
    lblChemName.SetCaption(ChemName);
    Label22.SetCaption("Data Temperature (" + DegSign + "C)");
    Label11.SetCaption("Water Solubility (g/m" + CubeSign + ")");
    Label18.SetCaption("Melting Point  (" + DegSign + "C)");

    bool known = false;
    const ModeTexts& t = Texts(DBMode, known);
    // An unknown mode stops after the name and unit captions, so no record is shown.
    if (!known) return;
    Label3.SetCaption(t.title);
    Label1.SetCaption(t.line1);
    Label2.SetCaption(t.line2);
    cmdDB_OK.SetCaption(t.ok);
    // ADD_R shows NewDBName, CHANGE and DELETE show the name typed in frmChemProp, and ADD and
    // DELETE_SIM keep ChemName. The shown name is the one written and looked up later.
    if (DBMode == "ADD_R") {
        lblChemName.SetCaption(NewDBName);
    } else if (DBMode == "CHANGE" || DBMode == "DELETE") {
        lblChemName.SetCaption(Form<frmChemProp>().cbochemname.Text());
    }
    if (DBMode == "DELETE") {
        SetFrames_DEL();
    } else {
        SetFrames();
    }
}

void frmDbOpChem::ShowRecord(const ChemRecord& r)
{
    lblChemType.SetCaption(r.Type);
    lblMolMass.SetCaption(r.MW);
    lblDataTemp.SetCaption(r.PropertyTemp);
    // A type outside 1 to 3 shows only the three common captions.
    if (r.Type != "1" && r.Type != "2" && r.Type != "3") return;
    Frame2.SetVisible(r.Type == "1");
    Frame3.SetVisible(r.Type == "2");
    Frame4.SetVisible(r.Type == "3");
    auto& labels = r.Type == "1" ? lblType1Data : r.Type == "2" ? lblType2Data : lblType3Data;
    const auto values = ChemTable::TypeValues(r);
    // Only as many labels as TypeValues returns are set.
    for (size_t i = 0; i < values.size(); ++i) labels[static_cast<int>(i)].SetCaption(values[i]);
}

void frmDbOpChem::SetFrames()
{
    // The chemical as entered: molar mass and temperature as typed, the type values as simulated.
    frmChemProp& chem = Form<frmChemProp>();
    ShowRecord(ChemTable::RecordFromSimulation(chem.txtMolMass.Text(), chem.txtDataTemp.Text()));
}

void frmDbOpChem::SetFrames_DEL()
{
    // The chemical as stored.
    Search_DB();
    ChemRecord r;
    // If the row cannot be read, the labels keep their constructor captions.
    if (ChemTable::ReadRow(Form<frmChemProp>().dBChemData, r)) ShowRecord(r);
}

void frmDbOpChem::Search_DB()
{
    ErrMsgs::ChemFound = ChemTable::Search(Form<frmChemProp>().dBChemData, lblChemName.Caption());
}

// The record written is exactly what the dialog shows, so the stored row matches what was
// confirmed. All sixteen type labels are copied whatever the type.
ChemRecord frmDbOpChem::ShownRecord() const
{
    ChemRecord r;
    r.ChemName = lblChemName.Caption();
    r.Type = lblChemType.Caption();
    r.MW = lblMolMass.Caption();
    r.PropertyTemp = lblDataTemp.Caption();
    for (int i = 0; i < 4; ++i) r.Type1[static_cast<size_t>(i)] = lblType1Data[i].Caption();
    for (int i = 0; i < 6; ++i) {
        r.Type2[static_cast<size_t>(i)] = lblType2Data[i].Caption();
        r.Type3[static_cast<size_t>(i)] = lblType3Data[i].Caption();
    }
    return r;
}

bool frmDbOpChem::UpdateRecord() { return ChemTable::WriteRow(Form<frmChemProp>().dBChemData, ShownRecord()); }

bool frmDbOpChem::PerformOperation()
{
    using DeclCalcs::DBMode;
    RecordSet& rs = Form<frmChemProp>().dBChemData;
    // && stops at the first step that fails, so a failed AddNew writes nothing.
    if (DBMode == "ADD" || DBMode == "ADD_R") return rs.AddNew() && UpdateRecord();
    if (DBMode == "CHANGE") {
        // The row found ignoring case takes the values and the name as now typed.
        Search_DB();
        return ErrMsgs::ChemFound && rs.Edit() && UpdateRecord();
    }
    if (DBMode == "DELETE") {
        // Only the row found: another row of the same name in other case stays.
        Search_DB();
        return ErrMsgs::ChemFound && rs.Delete();
    }
    // DELETE_SIM and any other mode change nothing in the table and count as done.
    return true;
}

void frmDbOpChem::cmdDB_OK_Click()
{
    using namespace DeclCalcs;
    Screen::Hourglass();
    frmChemProp& chem = Form<frmChemProp>();
    bool done = false;
    std::string details;
    {
        // A file that cannot be opened is told in the one message below too.
        HeldReports reports;
        ChemTable::Open(chem.dBChemData);
        done = PerformOperation();
        // The details are taken while the reports are still held, before they are released.
        details = reports.Details();
    }
    if (!done) {
        // Told once, naming what was not done; the list below then shows what the table holds.
        Screen::DefaultPointer();
        // For CHANGE and DELETE, a refusal with no held report means the search found no row.
        if (details.empty() && DBMode != "ADD" && DBMode != "ADD_R")
            details = "No stored chemical has that name any more.";
        MsgBox(DbRefusal::Text("Chemical", lblChemName.Caption(), DBMode, details), ErrMsgs::MsgExclam,
               "Chemical Database");
        Screen::Hourglass();
    }
    // Runs after a refusal too, so the list shows what the table now holds.
    UpdateChemProp();
    chem.Label1.SetBackColor(kTitleColour);
    Screen::DefaultPointer();
    // Cleared before the name is set, because setting the text runs frmChemProp's Change handler.
    // That handler refills the form from the stored row only when NewChem is false.
    NewChem = false;
    chem.cbochemname.SetText(ChemName);
    Hide();
    Unload(*this);
    for (int i = 0; i < 3; ++i) chem.OptChemType[i].SetVisible(false);
    chem.lblChemType.SetVisible(true);
    DBMode = "";
    NewDBName = "";
}

void frmDbOpChem::UpdateChemProp()
{
    using namespace DeclCalcs;
    frmChemProp& chem = Form<frmChemProp>();
    DataControl& rs = chem.dBChemData;
    chem.cbochemname.Clear();
    ChemTable::Open(rs);
    chem.cbochemname.SetList(ListNames(rs));
    // After a write, the record set moves to the row with exactly the written name.
    if (DBMode == "ADD" || DBMode == "ADD_R" || DBMode == "CHANGE") {
        WalkToExact(rs, lblChemName.Caption());
    } else if (DBMode == "DELETE") {
        // After a delete, the first remaining row becomes the simulation's chemical. An empty
        // table leaves ChemName as it was.
        if (const auto first = rs.Name()) {
            ChemName = std::string(*first);
            chem.cbochemname.SetText(ChemName);
        }
    } else if (DBMode == "DELETE_SIM") {
        Search_DB();
        // If the entered chemical is still stored, the user is told, and ChemName takes the stored
        // row's name.
        if (ErrMsgs::ChemFound) {
            MsgBox(ErrMsgs::MsgRestore, ErrMsgs::MsgExclam, ErrMsgs::TtlRestore);
            if (const auto stored = rs.Name()) ChemName = std::string(*stored);
        }
    }
    // The type label follows whichever row the record set is on, if its Type can be read.
    if (const auto type = rs.Fields("Type").Text()) chem.lblChemType.SetCaption(*type);
}

void frmDbOpChem::cmdDB_Canc_Click()
{
    // Cancel leaves the table untouched and clears the mode and new name, so they do not carry
    // into the next operation.
    DeclCalcs::DBMode = "";
    DeclCalcs::NewDBName = "";
    Form<frmChemProp>().Label1.SetBackColor(kTitleColour);
    Unload(*this);
}

void frmDbOpChem::cmdDB_Help_Click()
{
    Label3.SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = "DB_OP";
    // Its Close sets the title strip back and clears HelpTopic.
    Form<frmHelp1>().Show(ShowStyle::Modal);
}
