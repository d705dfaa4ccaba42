// The chemical database operation dialog and the record-differs dialog, worked from the chemical
// dialog on the test's own database file: each operation as the table then holds it, names that
// SQL would trip on, and writes the file refuses.
#include "ChemDialogFixture.h"

#include "chemical_input/ChemTable.h"
#include "chemical_input/frmDBMess.h"
#include "chemical_input/frmDbOpChem.h"
#include "core/frmHelp1.h"
#include "environment_input/DbOpEnvLauncher.h"
#include "support/FileSizeLimit.h"
#include "support/HeldFile.h"
#include "support/Keyboard.h"

#include <QPushButton>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <grp.h>

namespace {

using namespace DeclCalcs;

// Every row of table "Chemicals", every column quoted, in table order.
std::string Dump(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Chemicals ORDER BY rowid", -1, &st, nullptr);
    // A failed prepare leaves st null, and the loop is skipped, giving an empty string.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            // A NULL column is written as "NULL", so an empty text and a missing value differ in
            // the dump.
            out += t ? reinterpret_cast<const char*>(t) : "NULL";
            out += '|';
        }
        out += '\n';
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// One statement on the file through a connection of its own, as another copy of the program.
void Exec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    // EXPECT rather than ASSERT, so the connection is still closed after a failure; SQLite's error
    // text is streamed with it.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The stored text of one column of the row named exactly so; "(none)" when no row has the name.
std::string Stored(const std::string& path, const std::string& name, const std::string& column)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // The column is spliced into the SQL text, but the chemical name is bound as a parameter, so
    // quotes in a name are matched literally.
    sqlite3_prepare_v2(db, ("SELECT " + column + " FROM Chemicals WHERE ChemName = ?").c_str(), -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    std::string out = "(none)";
    // Only the first matching row is read.
    if (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "NULL";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// How many rows have the name exactly so.
int Rows(const std::string& path, const std::string& name)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM Chemicals WHERE ChemName = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    // -1 if the count query fails, kept distinct from 0.
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// While it lives, every connection opened in this process may not let its file grow.
class FileMayNotGrow {
public:
    // Only connections opened after construction get the limit, so create this before the dialog
    // opens its connection.
    FileMayNotGrow() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Limit)); }
    ~FileMayNotGrow() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Limit)); }

private:
    static int Limit(sqlite3* db, char**, const sqlite3_api_routines*)
    {
        // Never below the file's present size: the file stays readable, it only cannot grow.
        sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
};

// Helpers for driving the chemical dialog into the operation and record-differs dialogs.
class DbOpChemTest : public ChemDialogTest {
protected:
    // Save on the dialog as it stands; the operation dialog is left up for the test.
    frmDbOpChem& SaveNew(frmChemProp& d)
    {
        // Checks both that Save was pressed and that the operation dialog came up.
        EXPECT_TRUE(d.cmdSave.Press());
        EXPECT_TRUE(IsLoaded<frmDbOpChem>());
        return Form<frmDbOpChem>();
    }
    // A chemical typed from scratch as type 1.
    static void TypeNew(frmChemProp& d, const std::string& name)
    {
        // It starts with New Chemical, so a changed or unknown chemical already in the dialog
        // raises a question first. The full-disk test queues an OK for that.
        d.cmdNewChem.Press();
        d.cbochemname.Type(name);
        d.txtMolMass.Type("100.5");
        d.txtDataTemp.Type("20");
        const char* values[] = {"10", "20", "30", "4"};
        for (int i = 0; i < 4; ++i) d.txtType1Data[i].Type(values[i]);
    }
    // Save of a stored chemical with other values, then CHANGE or RENAME in the record-differs
    // dialog; the operation dialog is left up.
    void SaveDiffering(frmChemProp& d, int option, const std::string& newName = "")
    {
        // Registered before Save because the record-differs dialog is modal. Option 0 chooses
        // CHANGE; option 1 chooses RENAME with newName typed into the box.
        WhenShownModal<frmDBMess>([option, newName](frmDBMess& m) {
            m.optSave[option].SetValue(true);
            if (option == 1) m.txtNewNm.Type(newName);
            m.cmdOK.Press();
        });
        d.cmdSave.Press();
    }
    bool ListHas(frmChemProp& d, const std::string& name)
    {
        for (int i = 0; i < d.cbochemname.ListCount(); ++i)
            if (d.cbochemname.List(i) == name) return true;
        return false;
    }
};

TEST_F(DbOpChemTest, AddStoresTheTypedChemicalAndSelectsIt)
{
    frmChemProp& d = Open();
    const int before = d.cbochemname.ListCount();
    TypeNew(d, "Test addition");
    d.txtMolMass.Type("78.1123456");        // stored as typed
    d.txtType1Data[1].Type("12345.6789");   // stored in seven digits
    frmDbOpChem& op = SaveNew(d);
    EXPECT_EQ(DBMode, "ADD");
    EXPECT_EQ(op.Label3.Caption(), "Database Addition");
    EXPECT_EQ(op.Label1.Caption(), "\n\rThe following addition will be made to the Chemical Database.");
    EXPECT_EQ(op.cmdDB_OK.Caption(), "&Add");
    EXPECT_EQ(op.lblChemName.Caption(), "Test addition");
    EXPECT_EQ(op.lblMolMass.Caption(), "78.1123456");
    // 12345.6789 rounded to seven significant digits gives 12345.68, both in the caption and in
    // the stored row.
    EXPECT_EQ(op.lblType1Data[1].Caption(), "12345.68");
    EXPECT_TRUE(op.Frame2.Visible());
    EXPECT_FALSE(op.Image1.Picture().IsEmpty());
    EXPECT_EQ(d.Label1.BackColor(), 0x808080u);

    op.cmdDB_OK.Press();
    EXPECT_FALSE(IsLoaded<frmDbOpChem>());
    EXPECT_EQ(Stored(ChemDB(), "Test addition", "MW"), "78.1123456");
    EXPECT_EQ(Stored(ChemDB(), "Test addition", "VP"), "12345.68");
    // A type 1 row leaves the type 2 column Kaw NULL.
    EXPECT_EQ(Stored(ChemDB(), "Test addition", "Kaw"), "NULL");
    EXPECT_EQ(d.cbochemname.ListCount(), before + 1);
    EXPECT_TRUE(ListHas(d, "Test addition"));
    EXPECT_EQ(d.cbochemname.Text(), "Test addition");
    EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
    EXPECT_FALSE(NewChem);
    EXPECT_TRUE(d.lblChemType.Visible());
    EXPECT_FALSE(d.OptChemType[0].Visible());
    // DBMode is cleared once the operation is done.
    EXPECT_EQ(DBMode, "");

    // The dialog now shows the stored row: the vapour pressure in seven digits, the molar mass as
    // typed. Typing the nine digits again differs from the row; the molar mass does not.
    EXPECT_EQ(d.txtType1Data[1].Text(), "12345.68");
    EXPECT_EQ(d.txtMolMass.Text(), "78.1123456");
    // CompareFields compares the boxes with the stored row. The nine digits typed differ from the
    // stored 12345.68; the seven-digit text matches.
    d.txtType1Data[1].Type("12345.6789");
    d.CompareFields();
    EXPECT_FALSE(d.SameAsDB);
    d.txtType1Data[1].Type("12345.68");
    d.CompareFields();
    EXPECT_TRUE(d.SameAsDB);
}

TEST_F(DbOpChemTest, ASeventeenDigitMolarMassEqualsItsStoredRowAfterItsOwnSave)
{
    frmChemProp& d = Open();
    TypeNew(d, "Seventeen digits");
    d.txtMolMass.Type("78.111111111111111");
    SaveNew(d).cmdDB_OK.Press();
    ASSERT_FALSE(IsLoaded<frmDbOpChem>());
    {
        DataControl dc;  // stored in full
        ChemTable::Open(dc);
        ASSERT_TRUE(WalkToExact(dc, "Seventeen digits"));
        // An exact double comparison: all 17 digits were stored.
        EXPECT_EQ(dc.Fields("MW").Number(), 78.111111111111111);
    }
    EXPECT_EQ(d.txtMolMass.Text(), "78.1111111111111");  // shown again with 15 digits

    // Save finds nothing to store, Delete offers the deletion from the database, OK asks nothing.
    AnswerOK();
    // The 15-digit text still compares equal with the stored row. So Save refuses without the
    // record-differs dialog, Delete picks DELETE, and OK asks nothing.
    d.cmdSave.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Cannot Save Current Chemical");
    EXPECT_FALSE(IsLoaded<frmDBMess>());
    d.cmdDBDel.Press();
    EXPECT_EQ(DBMode, "DELETE");
    Form<frmDbOpChem>().cmdDB_Canc.Press();
    TestSeam::ClearMsgBoxes();
    d.cmdCPOK.Press();
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_FALSE(IsLoaded<frmChemProp>());
    EXPECT_TRUE(main_->Image2.Visible());
    EXPECT_EQ(ChemName, "Seventeen digits");
}

TEST_F(DbOpChemTest, ChangeOverwritesTheRowFoundIgnoringCaseWithTheNameAsTyped)
{
    frmChemProp& d = Open();
    // The typed BENZENE is found as the seeded Benzene ignoring case. CHANGE then writes the name
    // as typed, so the old spelling is gone from both the row and the list.
    d.cbochemname.Type("BENZENE");
    d.txtMolMass.Type("79");
    SaveDiffering(d, 0);
    frmDbOpChem& op = Form<frmDbOpChem>();
    EXPECT_EQ(DBMode, "CHANGE");
    EXPECT_EQ(op.Label3.Caption(), "Database Change");
    EXPECT_EQ(op.cmdDB_OK.Caption(), "C&hange");
    EXPECT_EQ(op.lblChemName.Caption(), "BENZENE");
    op.cmdDB_OK.Press();
    // The value is read back as a real, so 79 shows as "79.0".
    EXPECT_EQ(Stored(ChemDB(), "BENZENE", "MW"), "79.0");
    EXPECT_EQ(Stored(ChemDB(), "Benzene", "MW"), "(none)");
    EXPECT_TRUE(ListHas(d, "BENZENE"));
    EXPECT_FALSE(ListHas(d, "Benzene"));
    EXPECT_EQ(d.txtMolMass.Text(), "79");
}

TEST_F(DbOpChemTest, ChangeToAnotherTypeKeepsTheOldTypesColumns)
{
    frmChemProp& d = Open();  // Benzene, type 1
    // New Chemical as type 2 under a stored name: Save sees the stored name with other values and
    // opens the record-differs dialog.
    d.cmdNewChem.Press();
    d.OptChemType[1].SetValue(true);
    d.cbochemname.Type("Benzene");
    d.txtMolMass.Type("78.11");
    d.txtDataTemp.Type("25");
    const char* values[] = {"0.2", "1.1", "2.2", "11", "6.7", "106"};
    for (int i = 0; i < 6; ++i) d.txtType2Data[i].Type(values[i]);
    SaveDiffering(d, 0);
    Form<frmDbOpChem>().cmdDB_OK.Press();
    EXPECT_EQ(Stored(ChemDB(), "Benzene", "Type"), "2.0");
    EXPECT_EQ(Stored(ChemDB(), "Benzene", "Kaw"), "0.2");
    // S and LogKow keep Benzene's type 1 values; only Type and the type 2 columns are written.
    EXPECT_EQ(Stored(ChemDB(), "Benzene", "S"), "1780.0");
    EXPECT_EQ(Stored(ChemDB(), "Benzene", "LogKow"), "2.13");
    EXPECT_EQ(d.lblChemType.Caption(), "2");
    EXPECT_TRUE(d.FrameType2.Visible());
}

TEST_F(DbOpChemTest, RenameAddsTheChemicalUnderTheNewName)
{
    frmChemProp& d = Open();
    const std::string before = Stored(ChemDB(), "Benzene", "MW");
    d.txtMolMass.Type("79");
    // RENAME adds a row under the new name as typed, leading and trailing blanks and the comma
    // included. The stored row keeps its old molar mass.
    SaveDiffering(d, 1, " Benzene, modified ");
    frmDbOpChem& op = Form<frmDbOpChem>();
    EXPECT_EQ(DBMode, "ADD");
    EXPECT_EQ(ChemName, " Benzene, modified ");
    EXPECT_EQ(op.lblChemName.Caption(), " Benzene, modified ");
    op.cmdDB_OK.Press();
    EXPECT_EQ(Stored(ChemDB(), " Benzene, modified ", "MW"), "79.0");
    EXPECT_EQ(Stored(ChemDB(), "Benzene", "MW"), before);
    EXPECT_EQ(d.cbochemname.Text(), " Benzene, modified ");
}

TEST_F(DbOpChemTest, DeleteRemovesOnlyTheRowFoundAndShowsTheFirstRow)
{
    // Inserted by another connection after the seeded row, so a lookup ignoring case reaches
    // Benzene first.
    Exec(ChemDB(), "INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, MP, LogKow) "
                   "VALUES ('BENZENE', 1, 78.11, 25, 1780, 12700, 5.5, 2.13)");
    frmChemProp& d = Open();
    d.cbochemname.Type("BENZENE");  // shows the first row found ignoring case: Benzene's
    d.cmdDBDel.Press();
    EXPECT_EQ(DBMode, "DELETE");
    frmDbOpChem& op = Form<frmDbOpChem>();
    EXPECT_EQ(op.Label3.Caption(), "Database Deletion");
    EXPECT_EQ(op.lblChemName.Caption(), "BENZENE");
    EXPECT_EQ(op.lblMolMass.Caption(), "78.11");  // as stored
    op.cmdDB_OK.Press();
    // Only the row that was found is deleted. Toluene then comes first and is shown.
    EXPECT_EQ(Rows(ChemDB(), "Benzene"), 0);
    EXPECT_EQ(Rows(ChemDB(), "BENZENE"), 1);
    EXPECT_EQ(ChemName, "Toluene");
    EXPECT_EQ(d.cbochemname.Text(), "Toluene");
    EXPECT_EQ(d.txtMolMass.Text(), "92.14");
    EXPECT_FALSE(ListHas(d, "Benzene"));
}

TEST_F(DbOpChemTest, SimulationDeletionBringsBackTheStoredValuesOfAStoredName)
{
    frmChemProp& d = Open();
    const std::string before = Dump(ChemDB());
    d.cbochemname.Type("benzene");
    d.txtMolMass.Type("79");
    d.cmdDBDel.Press();
    // DELETE_SIM because the values differ from the stored row. The database stays as it was.
    EXPECT_EQ(DBMode, "DELETE_SIM");
    frmDbOpChem& op = Form<frmDbOpChem>();
    EXPECT_EQ(op.Label3.Caption(), "Simulation Deletion");
    EXPECT_EQ(op.lblChemName.Caption(), "benzene");
    EXPECT_EQ(op.lblMolMass.Caption(), "79");
    AnswerOK();
    op.cmdDB_OK.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgRestore);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, ErrMsgs::TtlRestore);
    // The stored spelling "Benzene" replaces the typed "benzene", and the stored values come back,
    // with one message.
    EXPECT_EQ(ChemName, "Benzene");
    EXPECT_EQ(d.txtMolMass.Text(), "78.11");
    EXPECT_EQ(Dump(ChemDB()), before);

    // A name that is not stored: no message, and the name stays.
    d.cbochemname.Type("Unknown thing");
    d.cmdDBDel.Press();
    TestSeam::ClearMsgBoxes();
    Form<frmDbOpChem>().cmdDB_OK.Press();
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_EQ(ChemName, "Unknown thing");
    EXPECT_EQ(Dump(ChemDB()), before);
}

TEST_F(DbOpChemTest, HelpThenCancelLeavesTheTableAndTheDialog)
{
    frmChemProp& d = Open();
    const std::string before = Dump(ChemDB());
    d.cmdDBDel.Press();
    frmDbOpChem& op = Form<frmDbOpChem>();
    std::string title;
    OleColor strip = 0;
    // Records the help title and Label3's colour while help is up, then closes help.
    WhenShownModal<frmHelp1>([&](frmHelp1& h) {
        title = h.Label1.Caption();
        strip = op.Label3.BackColor();
        h.Command1.Press();
    });
    op.cmdDB_Help.Press();
    EXPECT_EQ(title, "Help  -  Database Addition/Change/Deletion");
    EXPECT_EQ(strip, 0x808080u);
    EXPECT_EQ(op.Label3.BackColor(), 0x404000u);
    // Cancel writes nothing, clears DBMode and gives the chemical dialog back its colour and
    // chemical.
    op.cmdDB_Canc.Press();
    EXPECT_FALSE(IsLoaded<frmDbOpChem>());
    EXPECT_EQ(Dump(ChemDB()), before);
    EXPECT_EQ(DBMode, "");
    EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
    EXPECT_EQ(d.cbochemname.Text(), "Benzene");
}

TEST_F(DbOpChemTest, NamesThatSqlWouldTripOnAreStoredAndFoundAsTyped)
{
    for (const std::string name : {"O'Brien's mix", "The \"best\" one", "a;b", "'; DROP TABLE Chemicals; --",
                                   "Chloro-éthane"}) {
        SCOPED_TRACE(name);
        frmChemProp& d = Open();
        TypeNew(d, name);
        SaveNew(d).cmdDB_OK.Press();
        EXPECT_EQ(Rows(ChemDB(), name), 1);
        EXPECT_EQ(d.cbochemname.Text(), name);
        EXPECT_EQ(d.txtMolMass.Text(), "100.5");
        // Toluene is typed first, so the next lookup must find the new row itself.
        d.cbochemname.Type("Toluene");
        d.cbochemname.Type(name);
        EXPECT_EQ(d.txtMolMass.Text(), "100.5");
        EXPECT_TRUE(ListHas(d, name));
        d.cdmCPCanc.Press();
    }
    // Toluene still has exactly one row after all the saves.
    EXPECT_EQ(Rows(ChemDB(), "Toluene"), 1);
}

// Another copy of the program, or the file itself, refuses the write: nothing is stored, one
// message names the operation and the chemical, and the list shows what the table holds.
class RefusedWriteTest : public DbOpChemTest {
protected:
    // Exactly one box with the same style value as a rejected entry, titled "Chemical Database",
    // whose text contains what.
    void ExpectToldOnce(const std::string& what)
    {
        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Chemical Database");
        EXPECT_NE(TestSeam::MsgBoxes()[0].text.find(what), std::string::npos) << TestSeam::MsgBoxes()[0].text;
    }
};

TEST_F(RefusedWriteTest, AWriteLockHeldByAnotherConnection)
{
    frmChemProp& d = Open();
    // A short timeout, so the refused write returns quickly.
    d.dBChemData.SetBusyTimeout(100);
    const std::string before = Dump(ChemDB());
    TypeNew(d, "Locked out");
    frmDbOpChem& op = SaveNew(d);
    // Another copy in the middle of a write: it reads, but no other write gets through.
    sqlite3* other = nullptr;
    sqlite3_open(ChemDB().c_str(), &other);
    // BEGIN IMMEDIATE takes the write lock for this connection; the dialog's write then finds the
    // database busy.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    AnswerOK();
    op.cmdDB_OK.Press();
    // The lock is released only after Press, so it covers the whole attempt.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ExpectToldOnce("\"Locked out\" was not added to the Chemical Database");
    EXPECT_EQ(Dump(ChemDB()), before);
    // The operation dialog closes even on failure; the list is not given the unsaved name.
    EXPECT_FALSE(IsLoaded<frmDbOpChem>());
    EXPECT_FALSE(ListHas(d, "Locked out"));
    EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
}

// Another copy holds the file while a command compares the dialog with the stored row: the
// command waits once for the whole lookup, tells it once, and changes nothing: no write, no
// question, no database dialog, no close, the simulation's chemical as before.
TEST_F(RefusedWriteTest, ACommandThatCannotReadTheStoredRowStopsAfterOneWaitAndChangesNothing)
{
    constexpr int kTimeoutMs = 300;
    frmChemProp& d = Open();
    d.dBChemData.SetBusyTimeout(kTimeoutMs);
    const std::string before = Dump(ChemDB());
    HeldFile other(ChemDB());
    const struct {
        const char* what;
        CommandButton* button;
        bool edited;
    } cases[] = {
        {"OK, a value changed", &d.cmdCPOK, true},
        {"OK, unchanged", &d.cmdCPOK, false},
        {"Save, a value changed", &d.cmdSave, true},
        {"Save, unchanged", &d.cmdSave, false},
        {"Delete, unchanged", &d.cmdDBDel, false},
        {"New Chemical, a value changed", &d.cmdNewChem, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PickName(d, "Toluene");
        if (c.edited) d.txtType1Data[0].Type("527");
        // The simulation, the boxes and the modal count are taken before the press, so any change
        // the command makes shows.
        const ChemEntry::Variables simulation = ChemEntry::TakeVariables();
        const ChemEntry::Entry shown = d.Entry();
        const size_t modal = TestSeam::ModalShown().size();
        TestSeam::ClearMsgBoxes();
        AnswerOK();
        const long waits = d.dBChemData.Waits();
        other.While([&] { c.button->Press(); });
        // Exactly one wait per command, however many reads its comparison needs.
        EXPECT_EQ(d.dBChemData.Waits() - waits, 1);
        ExpectToldOnce("in use by another copy");
        ASSERT_TRUE(IsLoaded<frmChemProp>());
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(TestSeam::ModalShown().size(), modal);
        EXPECT_EQ(d.cbochemname.Text(), "Toluene");
        EXPECT_EQ(d.txtType1Data[0].Text(), shown.type1[0]);
        EXPECT_EQ(d.txtMolMass.Text(), shown.molMass);
        EXPECT_TRUE(ChemEntry::TakeVariables() == simulation);
        EXPECT_FALSE(main_->Image2.Visible());
        EXPECT_FALSE(NewChem);
        EXPECT_EQ(DBMode, "");
        EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
        EXPECT_EQ(Dump(ChemDB()), before);
    }

    // Let go, the same command compares again and asks about the change.
    TestSeam::ClearMsgBoxes();
    d.txtType1Data[0].Type("527");
    // The file is no longer held after While, so the comparison runs. The Cancel answer keeps the
    // dialog up.
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    d.cmdCPOK.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgChemNotSaved);
}

TEST_F(RefusedWriteTest, AFullFile)
{
    const std::string before = Dump(ChemDB());
    // Created before Open, so the dialog's connection gets the limit.
    FileMayNotGrow full;
    frmChemProp& d = Open();
    // A name far longer than a page, so that the row needs pages the file may not grow by.
    TypeNew(d, "Full");
    // 9000 characters, far larger than SQLite's default page size, so the row needs new pages.
    d.cbochemname.SetText("Full " + std::string(9000, 'x'));
    frmDbOpChem& op = SaveNew(d);
    AnswerOK();
    op.cmdDB_OK.Press();
    ExpectToldOnce("was not added to the Chemical Database");
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("full"), std::string::npos) << TestSeam::MsgBoxes()[0].text;
    EXPECT_EQ(Dump(ChemDB()), before);
    // The list still holds only the stored names.
    EXPECT_EQ(d.cbochemname.ListCount(), 35);
}

// Under a file-size limit the write fails as on a full disk, whether no byte may be written or
// the journal stops part-way; no journal is left beside the database.
TEST_F(RefusedWriteTest, AWritePastTheFileSizeLimit)
{
    const std::string before = Dump(ChemDB());
    const std::filesystem::path folder = std::filesystem::path(ChemDB()).parent_path();
    const std::vector<std::string> beforeFiles = NamesIn(folder);
    frmChemProp& d = Open();
    // Two limits: 0 bytes, where nothing can be written, and 1024 bytes, where the journal stops
    // part-way.
    for (const rlim_t bytes : {rlim_t{0}, rlim_t{1024}}) {
        SCOPED_TRACE(bytes);
        if (bytes != 0) AnswerOK();  // New Chemical drops the one not stored the first time
        TypeNew(d, "Limited");
        TestSeam::ClearMsgBoxes();
        frmDbOpChem& op = SaveNew(d);
        AnswerOK();
        {
            // Scoped so the limit is lifted right after the press, before the file is dumped and
            // listed.
            FileSizeLimit limit(bytes);
            ASSERT_TRUE(limit.Set());
            op.cmdDB_OK.Press();
        }
        ExpectToldOnce("\"Limited\" was not added to the Chemical Database");
        EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("the disk is full"), std::string::npos) << TestSeam::MsgBoxes()[0].text;
        EXPECT_EQ(Dump(ChemDB()), before);
        EXPECT_FALSE(ListHas(d, "Limited"));
        // No journal or other file is left in the folder.
        EXPECT_EQ(NamesIn(folder), beforeFiles);
    }
}

TEST_F(RefusedWriteTest, AValueTheColumnCannotTake)
{
    frmChemProp& d = Open();
    const std::string before = Dump(ChemDB());
    // The simulation variables and DBMode are set directly with an infinite WatSol. The operation
    // dialog then shows it as "Infinity", and the write must refuse it.
    ChemName = "Not a number";
    ChemType = 1;
    WatSol = INFINITY;
    DBMode = "ADD";
    frmDbOpChem& op = Form<frmDbOpChem>();
    EXPECT_EQ(op.lblType1Data[0].Caption(), "Infinity");
    AnswerOK();
    op.cmdDB_OK.Click();
    ExpectToldOnce("\"Not a number\" was not added to the Chemical Database");
    EXPECT_EQ(Dump(ChemDB()), before);
    // The list is unchanged.
    EXPECT_EQ(d.cbochemname.ListCount(), 35);
}

TEST_F(RefusedWriteTest, ARowAnotherCopyDeletedFirst)
{
    frmChemProp& d = Open();
    d.txtMolMass.Type("79");
    SaveDiffering(d, 0);
    frmDbOpChem& op = Form<frmDbOpChem>();
    // Another connection deletes the row after the record-differs choice and before the change
    // runs.
    Exec(ChemDB(), "DELETE FROM Chemicals WHERE ChemName = 'Benzene'");
    const std::string before = Dump(ChemDB());
    AnswerOK();
    op.cmdDB_OK.Press();
    ExpectToldOnce("\"Benzene\" was not changed in the Chemical Database");
    EXPECT_EQ(Dump(ChemDB()), before);
    // The list is read again and loses the deleted name.
    EXPECT_FALSE(ListHas(d, "Benzene"));
}

// The super-user writes any file, so the read-only file is tried by an ordinary user, in a
// process of its own.
TEST_F(RefusedWriteTest, AReadOnlyFile)
{
    // The threadsafe style runs the test again in a child process, so the changes to permissions
    // and user ids stay out of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the child, the folders stay readable and the database is read-only for everyone. Running
    // as root, it drops its groups and takes ordinary ids, exiting 2 if it cannot. It exits 0 only
    // if exactly one more box names the chemical and read-only, and the dump is unchanged. The
    // boxes are printed to stderr for diagnosis.
    EXPECT_EXIT(
        {
            namespace fs = std::filesystem;
            fs::permissions(ProgramDir(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
            fs::permissions(ProgramDir() / "DataFile",
                            fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
            fs::permissions(ChemDB(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                std::exit(2);
            const std::string before = Dump(ChemDB());
            AnswerOK(3);  // the warning at opening, and the refusal
            frmChemProp& d = Open();
            TypeNew(d, "Read only");
            frmDbOpChem& op = SaveNew(d);
            const size_t asked = TestSeam::MsgBoxes().size();
            op.cmdDB_OK.Press();
            const auto& boxes = TestSeam::MsgBoxes();
            const bool told = boxes.size() == asked + 1 &&
                              boxes.back().text.find("\"Read only\" was not added to") != std::string::npos &&
                              boxes.back().text.find("read-only") != std::string::npos;
            for (const auto& b : boxes) std::fprintf(stderr, "%s\n", b.text.c_str());
            TestSeam::Reset();
            std::exit(told && Dump(ChemDB()) == before ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(DbOpChemTest, TheRecordDiffersDialogRejectsWhatCannotBeSaved)
{
    frmChemProp& d = Open();
    d.txtMolMass.Type("79");
    d.cmdSave.Press();
    frmDBMess& m = Form<frmDBMess>();
    EXPECT_EQ(m.lblTitle.Caption(), "Chemical Database Message");
    EXPECT_EQ(m.optSave[0].Caption(), "CHANGE the properties of Benzene in the database.");
    EXPECT_EQ(m.Label2.Caption(), "The Chemical you have selected to save is in the\n\rChemical Database, however, one or "
                                  "more of the \n\rproperties differ from those in the Database.");
    // Neither option is set at first, and the new-name box is enabled.
    EXPECT_FALSE(m.optSave[0].Value());
    EXPECT_FALSE(m.optSave[1].Value());
    EXPECT_TRUE(m.txtNewNm.Enabled());

    using namespace ErrMsgs;
    struct Case {
        const char* what;
        int option;  // -1 none
        const char* name;
        const std::string* title;
        int style;
        const char* left;
        OleColor colour;
    };
    // No option, an empty new name (highlighted and focused), a name stored in another case, and
    // the record's own name in another case are each refused, and the dialog stays up.
    const Case cases[] = {
        {"no option", -1, "", &TtlNoOption, 48, "", vbWindowBackground},
        {"rename, empty name", 1, "", &TtlIncomplete, 49, "", 0xC0C000},
        {"rename, stored in another case", 1, "TOLUENE", &TtlInvalidName, 48, "", vbWindowBackground},
        {"rename, the record's own name", 1, "benzene", &TtlInvalidName, 48, "", vbWindowBackground},
    };
    // Nothing clears the option between cases, so an option set in one case stays set in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.option >= 0) m.optSave[c.option].SetValue(true);
        m.txtNewNm.Type(c.name);
        TestSeam::ClearMsgBoxes();
        AnswerOK();
        m.cmdOK.Press();
        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, *c.title);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].style, c.style);
        EXPECT_TRUE(m.Visible());
        EXPECT_EQ(m.txtNewNm.Text(), c.left);
        EXPECT_EQ(m.txtNewNm.BackColor(), c.colour);
        if (c.option == 1) EXPECT_TRUE(m.txtNewNm.HasFocus());
        EXPECT_FALSE(IsLoaded<frmDbOpChem>());
    }
    // CHANGE disables the box, RENAME enables it again.
    m.optSave[0].SetValue(true);
    EXPECT_FALSE(m.txtNewNm.Enabled());
    EXPECT_FALSE(m.lblNewNmPrompt.Enabled());
    m.optSave[1].SetValue(true);
    EXPECT_TRUE(m.txtNewNm.Enabled());
    // A name of blanks only is a name.
    m.txtNewNm.Type("   ");
    m.cmdOK.Press();
    EXPECT_FALSE(IsLoaded<frmDBMess>());
    EXPECT_EQ(ChemName, "   ");
    EXPECT_EQ(DBMode, "ADD");
    EXPECT_EQ(Form<frmDbOpChem>().lblChemName.Caption(), "   ");
    Form<frmDbOpChem>().cmdDB_Canc.Press();
}

TEST_F(DbOpChemTest, TheRecordDiffersDialogHasNoDefaultButtonSoEnterInTheNewNameBoxPressesNothing)
{
    frmChemProp& d = Open();
    d.txtMolMass.Type("79");
    d.cmdSave.Press();
    frmDBMess& m = Form<frmDBMess>();
    // None of the three buttons is the default.
    for (CommandButton* b : {&m.cmdOK, &m.cmdCancel, &m.cmdHelp})
        EXPECT_FALSE(static_cast<QPushButton*>(b->Widget())->isDefault()) << b->Caption();

    m.optSave[1].SetValue(true);
    m.txtNewNm.SetFocus();
    m.txtNewNm.Type("Benzene, renamed");
    TestSeam::ClearMsgBoxes();
    // Both Return and keypad Enter are tried in the new-name box, and neither closes the dialog.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        PressKeys(m, modifiers == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter, modifiers);
        ASSERT_TRUE(IsLoaded<frmDBMess>());
    }
    EXPECT_TRUE(m.Visible());
    EXPECT_TRUE(m.txtNewNm.HasFocus());
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_FALSE(IsLoaded<frmDbOpChem>());
    EXPECT_EQ(ChemName, "Benzene");

    // Enter on a button with the focus still presses that one.
    m.cmdCancel.SetFocus();
    // Enter on the focused Cancel presses it, which closes the dialog without opening the
    // operation dialog.
    PressKeys(m, Qt::Key_Return);
    EXPECT_FALSE(IsLoaded<frmDBMess>());
    EXPECT_FALSE(IsLoaded<frmDbOpChem>());
}

TEST_F(DbOpChemTest, TheRecordDiffersDialogsCancelAndHelp)
{
    frmChemProp& d = Open();
    d.txtMolMass.Type("79");
    d.cmdSave.Press();
    frmDBMess& m = Form<frmDBMess>();
    std::string title;
    OleColor strip = 0;
    WhenShownModal<frmHelp1>([&](frmHelp1& h) {
        title = h.Label1.Caption();
        strip = d.Label1.BackColor();
        h.Command1.Press();
    });
    m.cmdHelp.Press();
    EXPECT_EQ(title, "Help - Chemical Database Message");
    EXPECT_TRUE(m.Visible());
    // Cancel closes the record-differs dialog without any operation dialog, and the chemical
    // dialog gets its colour back.
    m.cmdCancel.Press();
    EXPECT_FALSE(IsLoaded<frmDBMess>());
    EXPECT_FALSE(IsLoaded<frmDbOpChem>());
    EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
}

TEST_F(DbOpChemTest, TheEnvironmentKindHandsOverToTheEnvironmentOperationDialog)
{
    EnvName = "Default";
    // With the environment kind, the record-differs dialog uses environment wording and hands over
    // to the environment operation dialog.
    DBKind = "Environment";
    std::string modeShown;
    // The launcher is replaced so that it only records DBMode at the hand-over. It is reset
    // afterwards so other tests are unaffected.
    DbOpEnvLauncher::SetForTests([&] { modeShown = DBMode; });
    frmDBMess& m = Form<frmDBMess>();
    m.Show(ShowStyle::Modal);
    EXPECT_EQ(m.lblTitle.Caption(), "Environment Database Message");
    EXPECT_EQ(m.optSave[0].Caption(), "CHANGE the properties of Default in the database.");
    EXPECT_EQ(m.optSave[1].Caption(), "RENAME this environment and add it to the database.");
    std::string title;
    WhenShownModal<frmHelp1>([&](frmHelp1& h) {
        title = h.Label1.Caption();
        h.Command1.Press();
    });
    m.cmdHelp.Press();
    EXPECT_EQ(title, "Help - Environmental Database Message");
    m.optSave[1].SetValue(true);
    m.txtNewNm.Type("My own environment");
    m.cmdOK.Press();
    DbOpEnvLauncher::SetForTests(nullptr);
    EXPECT_EQ(modeShown, "ADD");
    // RENAME puts the new name into EnvName and hands over in ADD mode.
    EXPECT_EQ(EnvName, "My own environment");
    EXPECT_FALSE(IsLoaded<frmDBMess>());
}

}  // namespace
