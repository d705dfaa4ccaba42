#include "platform/DataControl.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chemical_input/ChemTable.h"
#include "core/NumberRules.h"
#include "environment_input/EnvTable.h"
#include "support/HeldFile.h"
#include "support/MemoryRecordSet.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Reported {
    std::string title, text;
};

// A fresh folder with an empty chemical and environment database, and a capturing report hook.
class DataControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chemPath_ = (dir_ / "PvChemDB.mdb").string();
        envPath_ = (dir_ / "PvEnv.mdb").string();
        std::string error;
        ASSERT_TRUE(DataControl::CreateDatabase(chemPath_, ChemTable::kTable, error)) << error;
        ASSERT_TRUE(DataControl::CreateDatabase(envPath_, EnvTable::kTable, error)) << error;
        DataControl::SetErrorReport([this](const std::string& title, const std::string& text) {
            reports_.push_back({title, text});
        });
    }
    void TearDown() override
    {
        DataControl::SetErrorReport(nullptr);
    }

    void OpenChem(DataControl& dc) { OpenTable(dc, chemPath_, ChemTable::kTable); }

    // Adds a type-1 row with the given name and molar mass.
    void AddChem(DataControl& dc, const std::string& name, const std::string& mw = "100")
    {
        ASSERT_TRUE(dc.AddNew());
        ASSERT_TRUE(dc.Fields("ChemName").SetText(name));
        ASSERT_TRUE(dc.Fields("Type").SetText("1"));
        ASSERT_TRUE(dc.Fields("MW").SetText(mw));
        ASSERT_TRUE(dc.Update());
    }

    std::vector<std::string> Names()
    {
        DataControl dc;
        OpenChem(dc);
        return ListNames(dc).Strings();
    }

    // Runs SQL on its own connection, as another copy of the program would.
    void Sql(const std::string& path, const std::string& sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }

    std::string FileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder temp_{"partivo-dc"};
    const fs::path& dir_ = temp_.Path();
    std::string chemPath_, envPath_;
    std::vector<Reported> reports_;
};

TEST_F(DataControlTest, EmptyTableIsAtEndAtOnceAndWalksFindNothing)
{
    DataControl dc;
    OpenChem(dc);
    EXPECT_TRUE(dc.Eof());
    EXPECT_FALSE(dc.HasCurrentRow());
    EXPECT_FALSE(dc.Name());
    EXPECT_FALSE(dc.Fields(0).Text());
    EXPECT_FALSE(dc.Fields("MW").Number());
    EXPECT_TRUE(ListNames(dc).empty());
    EXPECT_FALSE(FindIgnoringCase(dc, "Benzene"));
    EXPECT_FALSE(WalkToExact(dc, ""));
    dc.MoveNext();
    EXPECT_TRUE(dc.Eof());
    EXPECT_FALSE(dc.Edit());  // nothing to change, and the caller is told
    EXPECT_FALSE(dc.Delete());
    EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(DataControlTest, RowsComeInTheOrderTheyWereAdded)
{
    DataControl dc;
    OpenChem(dc);
    for (const char* n : {"Toluene", "Benzene", "Xylene", "Anthracene"}) AddChem(dc, n);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Toluene", "Benzene", "Xylene", "Anthracene"}));

    // Delete removes the current row at once; the walk goes on with the row after it.
    dc.Refresh();
    ASSERT_TRUE(WalkToExact(dc, "Benzene"));
    ASSERT_TRUE(dc.Delete());
    EXPECT_FALSE(dc.HasCurrentRow());
    EXPECT_FALSE(dc.Fields(0).Text());
    dc.MoveNext();
    EXPECT_EQ(dc.Fields(0).Text(), "Xylene");
    AddChem(dc, "Benzene");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Toluene", "Xylene", "Anthracene", "Benzene"}));

    // Refresh puts the first row back; MoveNext past the last row stays at the end.
    dc.Refresh();
    EXPECT_EQ(dc.Name(), "Toluene");
    for (int i = 0; i < 6; ++i) dc.MoveNext();
    EXPECT_TRUE(dc.Eof());
    dc.MoveFirst();
    EXPECT_EQ(dc.Name(), "Toluene");
    EXPECT_TRUE(reports_.empty());
}

// The record set in memory that some table tests use behaves as this one where they differed.
TEST_F(DataControlTest, TheRecordSetInMemoryDeletesAndRefusesAsTheRealOne)
{
    DataControl real;
    OpenChem(real);
    MemoryRecordSet memory(ChemTable::kTable);
    for (RecordSet* rs : std::initializer_list<RecordSet*>{&real, &memory}) {
        SCOPED_TRACE(rs == &real ? "real" : "memory");
        for (const char* n : {"A", "B", "C"}) {
            ASSERT_TRUE(rs->AddNew() && rs->Fields(0).SetText(n) && rs->Update());
        }
        ASSERT_TRUE(rs->AddNew());
        EXPECT_FALSE(rs->Fields("MW").SetText("1e999"));
        EXPECT_FALSE(rs->Update());
        rs->Refresh();
        ASSERT_TRUE(WalkToExact(*rs, "A"));
        ASSERT_TRUE(rs->Delete());
        EXPECT_FALSE(rs->HasCurrentRow());
        EXPECT_FALSE(rs->Delete());
        rs->MoveNext();
        EXPECT_EQ(rs->Name(), "B");
        EXPECT_EQ(ListNames(*rs).Strings(), (std::vector<std::string>{"B", "C"}));
    }
}

TEST_F(DataControlTest, DeletingARowAnotherCopyRemovedIsRefusedAndReported)
{
    DataControl dc;
    OpenChem(dc);
    for (const char* n : {"Toluene", "Benzene"}) AddChem(dc, n);
    dc.Refresh();
    Sql(chemPath_, "DELETE FROM Chemicals WHERE ChemName = 'Benzene'");
    ASSERT_TRUE(WalkToExact(dc, "Benzene"));  // still in the list read before
    EXPECT_FALSE(dc.Delete());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].text.find("was not deleted"), std::string::npos);
    EXPECT_NE(reports_[0].text.find("changed or deleted by another user"), std::string::npos) << reports_[0].text;
    EXPECT_EQ(Names(), std::vector<std::string>{"Toluene"});
}

// Copy A stands on the last row; copy B deletes it and adds another chemical, which the engine
// stores under the same rowid. A's save, delete or read must not reach B's row.
TEST_F(DataControlTest, ARowReplacedByAnotherUserUnderItsRowidIsNotTouched)
{
    const std::string last = "Naphthalene (type 3)";
    enum class Step { EditThenReplace, ReplaceThenEdit, Delete, Read };
    for (const Step step : {Step::EditThenReplace, Step::ReplaceThenEdit, Step::Delete, Step::Read}) {
        SCOPED_TRACE(static_cast<int>(step));
        fs::remove(chemPath_);
        std::string error;
        ASSERT_TRUE(DataControl::CreateDatabase(chemPath_, ChemTable::kTable, error)) << error;
        reports_.clear();
        DataControl a;
        OpenChem(a);
        AddChem(a, "Benzene", "78.11");
        AddChem(a, last, "128.2");
        a.Refresh();
        ASSERT_TRUE(WalkToExact(a, last));
        const auto replace = [&] {
            DataControl b;
            OpenChem(b);
            ASSERT_TRUE(WalkToExact(b, last));
            ASSERT_TRUE(b.Delete());
            AddChem(b, "B new chemical", "55");
        };
        bool done = false;
        switch (step) {
        case Step::EditThenReplace:
            ASSERT_TRUE(a.Edit());
            ASSERT_TRUE(a.Fields("MW").SetText("130"));
            replace();
            done = a.Update();
            break;
        case Step::ReplaceThenEdit:
            replace();
            done = a.Edit() && a.Fields("MW").SetText("130") && a.Update();
            break;
        case Step::Delete:
            replace();
            done = a.Delete();
            break;
        case Step::Read:
            replace();
            EXPECT_FALSE(a.Fields("MW").Number());  // not B's molar mass under A's name
            EXPECT_TRUE(reports_.empty());
            continue;
        }
        EXPECT_FALSE(done);
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_NE(reports_[0].text.find(step == Step::Delete ? "was not deleted" : "was not saved"), std::string::npos);
        EXPECT_NE(reports_[0].text.find("changed or deleted by another user"), std::string::npos) << reports_[0].text;

        DataControl check;
        OpenChem(check);
        EXPECT_EQ(ListNames(check).Strings(), (std::vector<std::string>{"Benzene", "B new chemical"}));
        ASSERT_TRUE(WalkToExact(check, "B new chemical"));
        EXPECT_EQ(check.Fields("MW").Number(), 55.0);
    }
}

TEST_F(DataControlTest, ARenamedRowIsSavedAndDeletedUnderItsNewName)
{
    DataControl dc;
    OpenChem(dc);
    AddChem(dc, "Benzene", "78.11");
    AddChem(dc, "Toluene", "92.14");
    dc.Refresh();
    ASSERT_TRUE(WalkToExact(dc, "Benzene"));
    ASSERT_TRUE(dc.Edit() && dc.Fields("ChemName").SetText("benzene ") && dc.Update());
    ASSERT_TRUE(WalkToExact(dc, "benzene "));
    ASSERT_TRUE(dc.Edit() && dc.Fields("MW").SetText("78.2") && dc.Update());
    ASSERT_TRUE(WalkToExact(dc, "Toluene"));
    ASSERT_TRUE(dc.Delete());
    EXPECT_TRUE(reports_.empty()) << reports_[0].text;
    EXPECT_EQ(Names(), std::vector<std::string>{"benzene "});
    DataControl other;
    OpenChem(other);
    EXPECT_EQ(other.Fields("MW").Number(), 78.2);
}

TEST_F(DataControlTest, FieldsByPositionAndByNameInAnyCase)
{
    DataControl dc;
    OpenChem(dc);
    ASSERT_TRUE(dc.AddNew());
    ASSERT_TRUE(dc.Fields("chemname").SetText("Dieldrin"));
    ASSERT_TRUE(dc.Fields("TYPE").SetText("3"));
    ASSERT_TRUE(dc.Fields("Kwat_air").SetText("4.5"));
    ASSERT_TRUE(dc.Update());
    dc.Refresh();
    EXPECT_EQ(dc.Fields(0).Text(), "Dieldrin");
    EXPECT_EQ(dc.Fields("ChemName").Text(), "Dieldrin");
    EXPECT_EQ(dc.Fields("KWat_air").Number(), 4.5);
    EXPECT_EQ(dc.Fields("kwat_AIR").Text(), "4.5");
    EXPECT_EQ(dc.Fields("Type").Text(), "3");
    EXPECT_TRUE(dc.Fields("S").IsNull());  // another type's column stays without a value
    EXPECT_FALSE(dc.Fields("S").Text());
    EXPECT_EQ(dc.ColumnIndex("NoSuchColumn"), -1);
    EXPECT_FALSE(dc.Fields("NoSuchColumn").Text());
    EXPECT_FALSE(dc.Fields(20).Text());
    EXPECT_FALSE(dc.Fields(-1).Text());
}

TEST_F(DataControlTest, NumbersReadBackAsTheLenientConversionOfTheirText)
{
    const char* texts[] = {"0.1", "1e-30", "3e38", "123.456789", "1e3", "1E3", "1D3", " 2.5 ", "-0.000123",
                           "1.7976931348623157E+308", "4.9E-324", "0.30000000000000004", "78.110000001"};
    {
        DataControl dc;
        OpenChem(dc);
        for (const char* t : texts) {
            ASSERT_TRUE(dc.AddNew());
            ASSERT_TRUE(dc.Fields("ChemName").SetText(t));
            ASSERT_TRUE(dc.Fields("MW").SetText(t)) << t;
            ASSERT_TRUE(dc.Update());
        }
    }
    DataControl dc;  // a new connection reads what the file holds
    OpenChem(dc);
    for (const char* t : texts) {
        ASSERT_TRUE(WalkToExact(dc, t));
        const auto stored = dc.Fields("MW").Number();
        ASSERT_TRUE(stored) << t;
        const double expected = Val(t);
        EXPECT_EQ(std::memcmp(&*stored, &expected, sizeof(double)), 0) << t;
        EXPECT_EQ(dc.Fields("MW").Text(), PlainNumD(Val(t))) << t;
    }
    ASSERT_TRUE(WalkToExact(dc, "1e3"));
    EXPECT_EQ(*dc.Fields("MW").Number(), 1000.0);
    EXPECT_EQ(dc.Fields("MW").Text(), "1000");
    ASSERT_TRUE(WalkToExact(dc, "0.1"));
    EXPECT_EQ(*dc.Fields("MW").Number(), 0.1);
    EXPECT_NE(*dc.Fields("MW").Number(), static_cast<double>(0.1f));
}

TEST_F(DataControlTest, TypeReadsBackAsOneTwoOrThree)
{
    DataControl dc;
    OpenChem(dc);
    for (const char* t : {"1", "2", "3", "2.0", "3E0"}) {
        ASSERT_TRUE(dc.AddNew());
        ASSERT_TRUE(dc.Fields("ChemName").SetText(std::string("t") + t));
        ASSERT_TRUE(dc.Fields("Type").SetText(t));
        ASSERT_TRUE(dc.Update());
    }
    dc.Refresh();
    std::vector<std::string> types;
    for (; !dc.Eof(); dc.MoveNext()) types.push_back(dc.Fields("Type").Text().value_or("?"));
    EXPECT_EQ(types, (std::vector<std::string>{"1", "2", "3", "2", "3"}));
}

TEST_F(DataControlTest, NamesAreStoredExactlyAndFoundByTheTwoKindsOfLookup)
{
    const std::string names[] = {"Äthylbenzol", "benzene ", "O'Brien's \"mix\"", "  Chloroform", "Ζάχαρη",
                                 "ЖИДКОСТЬ", "Tab\there", "", "ǅemal", "Ưu", "ΟΔΟΣ", "Straße", "Işık"};
    {
        DataControl dc;
        OpenChem(dc);
        for (const auto& n : names) AddChem(dc, n);
        AddChem(dc, "Benzene");
    }
    DataControl dc;
    OpenChem(dc);
    const auto listed = ListNames(dc).Strings();
    ASSERT_EQ(listed.size(), std::size(names) + 1);
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(listed[i], names[i]);
    EXPECT_EQ(dc.Name(), names[0]);  // the list fill moves back to the first row

    const struct {
        const char* name;
        bool foundIgnoringCase;
        const char* row;  // the row the search stops on
        bool foundExactly;
    } cases[] = {
        {"äTHYLBENZOL", true, "Äthylbenzol", false},
        {"Äthylbenzol", true, "Äthylbenzol", true},
        {"BENZENE", true, "Benzene", false},      // the trailing blank makes the first row another name
        {"benzene", true, "Benzene", false},
        {"Benzene ", true, "benzene ", false},
        {"benzene ", true, "benzene ", true},
        {"o'brien's \"MIX\"", true, "O'Brien's \"mix\"", false},
        {"Chloroform", false, nullptr, false},    // leading blanks count too
        {"ζάχαρη", true, "Ζάχαρη", false},
        {"жидкость", true, "ЖИДКОСТЬ", false},
        {"tab\tHERE", true, "Tab\there", false},
        {"ǆemal", true, "ǅemal", false},
        {"ǄEMAL", true, "ǅemal", false},
        {"ǅemal", true, "ǅemal", true},
        {"ưu", true, "Ưu", false},
        {"ƯU", true, "Ưu", false},
        {"οδος", true, "ΟΔΟΣ", false},
        {"οδοσ", true, "ΟΔΟΣ", false},
        {"STRASSE", true, "Straße", false},
        {"strasse", true, "Straße", false},
        {"IŞIK", false, nullptr, false},         // the dotless i is not the capital I
        {"işık", true, "Işık", false},
        {"", true, "", true},
        {"Toluene", false, nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindIgnoringCase(dc, c.name), c.foundIgnoringCase) << c.name;
        if (c.row) {
            EXPECT_EQ(dc.Name(), c.row) << c.name;
        } else {
            EXPECT_TRUE(dc.Eof()) << c.name;
        }
        EXPECT_EQ(WalkToExact(dc, c.name), c.foundExactly) << c.name;
        if (c.foundExactly) {
            EXPECT_EQ(dc.Name(), c.name);
        }
    }
}

TEST_F(DataControlTest, ARefusedValueStoresNothing)
{
    {
        DataControl dc;
        OpenChem(dc);
        AddChem(dc, "Benzene", "78.11");
    }
    for (const char* bad : {"abc", "", "  ", "12abc", "&H10", "1e999", "1,5", "--1"}) {
        reports_.clear();
        DataControl dc;
        OpenChem(dc);
        ASSERT_TRUE(dc.Edit());
        EXPECT_TRUE(dc.Fields("ChemName").SetText("Renamed"));
        EXPECT_FALSE(dc.Fields("MW").SetText(bad)) << bad;
        EXPECT_TRUE(dc.Fields("VP").SetText("5"));
        EXPECT_FALSE(dc.Update()) << bad;
        ASSERT_EQ(reports_.size(), 1u) << bad;
        EXPECT_EQ(reports_[0].title, "Chemical Database");
        EXPECT_NE(reports_[0].text.find("The chemical was not saved."), std::string::npos);
        EXPECT_NE(reports_[0].text.find(chemPath_), std::string::npos);
        EXPECT_NE(reports_[0].text.find("\"" + std::string(bad) + "\""), std::string::npos);

        // A refused value in a new row: no row is added.
        ASSERT_TRUE(dc.AddNew());
        EXPECT_TRUE(dc.Fields("ChemName").SetText("New"));
        EXPECT_FALSE(dc.Fields("MW").SetText(bad));
        EXPECT_FALSE(dc.Update());
    }
    DataControl dc;
    OpenChem(dc);
    EXPECT_EQ(ListNames(dc).Strings(), std::vector<std::string>{"Benzene"});
    EXPECT_EQ(dc.Fields("MW").Number(), 78.11);
    EXPECT_TRUE(dc.Fields("VP").IsNull());
}

TEST_F(DataControlTest, WritesOutsideAddOrEditAreRefused)
{
    DataControl dc;
    OpenChem(dc);
    AddChem(dc, "Benzene");
    EXPECT_FALSE(dc.Fields("MW").SetText("5"));  // Update ended the add
    EXPECT_FALSE(dc.Update());
    EXPECT_TRUE(dc.Eof());  // a row added at the end leaves the record set where it was
    dc.MoveFirst();
    ASSERT_TRUE(dc.Edit());
    EXPECT_TRUE(dc.Fields("MW").SetText("5"));
    dc.MoveFirst();  // moving drops the pending change
    EXPECT_FALSE(dc.Update());
    dc.Refresh();
    EXPECT_EQ(dc.Fields("MW").Number(), 100.0);
    EXPECT_FALSE(reports_.empty());
}

TEST_F(DataControlTest, AnEditKeepsTheColumnsItDoesNotWrite)
{
    DataControl dc;
    OpenChem(dc);
    ASSERT_TRUE(dc.AddNew());
    ChemRecord benzene{"Benzene", "1", "78.11", "25", {"1780", "12700", "5.5", "2.13"}, {}, {}};
    ASSERT_TRUE(ChemTable::WriteRow(dc, benzene));
    // The same name, changed into a type-2 chemical (a name in other case finds the row).
    ASSERT_TRUE(FindIgnoringCase(dc, "BENZENE"));
    ASSERT_TRUE(dc.Edit());
    ChemRecord type2{"BENZENE", "2", "78.2", "20", {}, {"0.22", "1.1", "2.2", "11", "6.7", "106"}, {}};
    ASSERT_TRUE(ChemTable::WriteRow(dc, type2));
    DataControl other;
    OpenChem(other);
    EXPECT_EQ(ListNames(other).Strings(), std::vector<std::string>{"BENZENE"});
    EXPECT_EQ(other.Fields("Type").Text(), "2");
    EXPECT_EQ(other.Fields("MW").Text(), "78.2");
    EXPECT_EQ(other.Fields("S").Text(), "1780");
    EXPECT_EQ(other.Fields("LogKow").Text(), "2.13");
    EXPECT_EQ(other.Fields("Kaer_wat").Text(), "106");
    EXPECT_TRUE(other.Fields("Kwat_air").IsNull());
}

TEST_F(DataControlTest, ALockedFileLeavesTheRowAsItWasAndIsReported)
{
    DataControl dc;
    dc.SetBusyTimeout(50);
    OpenChem(dc);
    AddChem(dc, "Benzene", "78.11");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(chemPath_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    dc.Refresh();
    ASSERT_TRUE(dc.Edit());
    ASSERT_TRUE(dc.Fields("MW").SetText("80"));
    EXPECT_FALSE(dc.Update());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].text.find("in use by another copy"), std::string::npos);
    EXPECT_FALSE(dc.AddNew() && dc.Fields("ChemName").SetText("Toluene") && dc.Update());

    ASSERT_EQ(sqlite3_exec(other, "UPDATE Chemicals SET ChemName = 'Changed'", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    dc.Refresh();
    EXPECT_EQ(ListNames(dc).Strings(), std::vector<std::string>{"Changed"});
    EXPECT_EQ(dc.Fields("MW").Number(), 78.11);

    // While the other copy holds the file exclusively a record set opened afresh reads nothing.
    reports_.clear();
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    DataControl fresh;
    fresh.SetBusyTimeout(50);
    OpenChem(fresh);
    EXPECT_TRUE(fresh.Eof());
    EXPECT_TRUE(ListNames(fresh).empty());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].text.find("could not be read"), std::string::npos);
    EXPECT_NE(reports_[0].text.find("in use by another copy"), std::string::npos);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    fresh.Refresh();
    EXPECT_EQ(ListNames(fresh).Strings(), std::vector<std::string>{"Changed"});
    EXPECT_EQ(reports_.size(), 1u);
}

// Waits counted while a second connection holds the file exclusively: an operation waits once
// however many statements it runs; once a wait has run out, the reads of typing in a name box
// wait no more until one succeeds, while a command waits once again.
TEST_F(DataControlTest, OneWaitPerLockAndACachedListSurvivesIt)
{
    constexpr int kTimeoutMs = 300;
    {
        DataControl dc;
        OpenChem(dc);
        AddChem(dc, "Benzene");
        AddChem(dc, "Toluene");
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(chemPath_.c_str(), &other), SQLITE_OK);
    const auto exec = [&](const char* sql) { return sqlite3_exec(other, sql, nullptr, nullptr, nullptr); };

    // Opening runs several statements, and waits once in all.
    ASSERT_EQ(exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    DataControl opening;
    opening.SetBusyTimeout(kTimeoutMs);
    OpenChem(opening);
    EXPECT_EQ(opening.Waits(), 1);
    EXPECT_TRUE(opening.Eof());
    EXPECT_EQ(reports_.size(), 1u);
    // Typing into a name box refreshes at every keystroke: none of them waits again.
    for (int i = 0; i < 5; ++i) opening.Refresh();
    EXPECT_EQ(opening.Waits(), 1);
    EXPECT_EQ(reports_.size(), 1u);
    ASSERT_EQ(exec("COMMIT"), SQLITE_OK);
    // Let go, the next keystroke reads the rows.
    opening.Refresh();
    EXPECT_EQ(opening.RecordCount(), 2u);
    EXPECT_EQ(opening.Waits(), 1);

    // A list already read stays while the file is held; only the first refresh waits.
    reports_.clear();
    DataControl dc;
    dc.SetBusyTimeout(kTimeoutMs);
    OpenChem(dc);
    ASSERT_TRUE(WalkToExact(dc, "Toluene"));
    ASSERT_EQ(exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    dc.Refresh();
    EXPECT_EQ(dc.Waits(), 1);
    EXPECT_EQ(ListNames(dc).Strings(), (std::vector<std::string>{"Benzene", "Toluene"}));
    EXPECT_EQ(dc.Name(), "Benzene");
    for (int i = 0; i < 5; ++i) dc.Refresh();
    EXPECT_EQ(dc.RecordCount(), 2u);
    EXPECT_TRUE(reports_.empty()) << reports_[0].text;
    // The row's values cannot be read: told once, and no read waits, at any keystroke.
    for (int i = 0; i < 3; ++i) {
        dc.Refresh();
        ASSERT_TRUE(WalkToExact(dc, "Toluene"));
        EXPECT_EQ(dc.Fields("MW").Number(), std::nullopt);
        EXPECT_EQ(dc.Fields("Type").Number(), std::nullopt);
    }
    EXPECT_EQ(dc.Waits(), 1);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].text.find("in use by another copy"), std::string::npos) << reports_[0].text;
    // A command waits once all the same, and is told.
    {
        const OneOperation lookup(dc);
        dc.Refresh();
        ASSERT_TRUE(FindIgnoringCase(dc, "toluene"));
        EXPECT_EQ(dc.Fields("MW").Number(), std::nullopt);
        EXPECT_EQ(dc.Fields("Type").Number(), std::nullopt);
        EXPECT_TRUE(lookup.ReadFailed());
    }
    EXPECT_EQ(dc.Waits(), 2);
    EXPECT_EQ(reports_.size(), 2u);

    // Once the other copy lets go, its change is read at once and nothing more is reported.
    reports_.clear();
    ASSERT_EQ(exec("INSERT INTO Chemicals (ChemName) VALUES ('Xylene')"), SQLITE_OK);
    ASSERT_EQ(exec("COMMIT"), SQLITE_OK);
    dc.Refresh();
    EXPECT_EQ(ListNames(dc).Strings(), (std::vector<std::string>{"Benzene", "Toluene", "Xylene"}));
    ASSERT_TRUE(WalkToExact(dc, "Toluene"));
    EXPECT_EQ(dc.Fields("MW").Number(), 100.0);
    EXPECT_EQ(dc.Waits(), 2);
    EXPECT_TRUE(reports_.empty());

    // A lock taken again after that is waited for again, and its failed read told again.
    ASSERT_EQ(exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    dc.Refresh();
    EXPECT_EQ(dc.Waits(), 3);
    EXPECT_EQ(dc.RecordCount(), 3u);
    ASSERT_TRUE(WalkToExact(dc, "Toluene"));
    EXPECT_EQ(dc.Fields("MW").Number(), std::nullopt);
    EXPECT_EQ(dc.Waits(), 3);
    EXPECT_EQ(reports_.size(), 1u);
    ASSERT_EQ(exec("COMMIT"), SQLITE_OK);
    sqlite3_close(other);
}

// A command's lookup (a search, then the comparison with the row found) as one operation while
// another connection holds the file exclusively: one wait in all, one report, and a row that
// cannot be read never equals what was typed.
TEST_F(DataControlTest, ALookupHeldOffByAnotherCopyWaitsOnceAndIsNeverEqual)
{
    constexpr int kTimeoutMs = 300;
    const EnvRecord def{"Default", {"1e14", "2e11", "9e9", "1e8", "1e6", "2e5", "2000", "2400", "2400", "2400",
                                    "1000", "2000", "0.02", "0.04", "0.2", "0.05"}};
    {
        DataControl dc;
        OpenTable(dc, envPath_, EnvTable::kTable);
        ASSERT_TRUE(dc.AddNew());
        ASSERT_TRUE(EnvTable::WriteRow(dc, def));
    }
    const std::string missing = (dir_ / "Missing.mdb").string();
    DataControl read;  // its rows read before the other copy took the file
    read.SetBusyTimeout(kTimeoutMs);
    OpenTable(read, envPath_, EnvTable::kTable);
    DataControl fresh;  // never read
    fresh.SetBusyTimeout(kTimeoutMs);
    DataControl absent;
    const struct {
        const char* what;
        DataControl* rs;
        const std::string* path;
        const char* name;
        bool found, readFailed;
        const char* reported;  // nullptr: nothing reported
    } cases[] = {
        {"rows read before", &read, &envPath_, "default", true, true, "in use by another copy"},
        {"told again by the next command", &read, &envPath_, "Default", true, true, "in use by another copy"},
        {"a name the rows read before do not hold", &read, &envPath_, "Nowhere", false, false, nullptr},
        {"rows never read", &fresh, &envPath_, "Default", false, true, "in use by another copy"},
        {"a missing file has no rows", &absent, &missing, "Default", false, false, "does not exist"},
    };
    HeldFile other(envPath_);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports_.clear();
        bool found = false, same = false, failed = false;
        const long waits = c.rs->Waits();
        other.While([&] {
            const OneOperation lookup(*c.rs);
            OpenTable(*c.rs, *c.path, EnvTable::kTable);
            found = FindIgnoringCase(*c.rs, c.name);
            if (found) same = EnvTable::SameValues(*c.rs, def);
            failed = lookup.ReadFailed();
        });
        EXPECT_EQ(found, c.found);
        EXPECT_FALSE(same);
        EXPECT_EQ(failed, c.readFailed);
        EXPECT_EQ(c.rs->Waits() - waits, c.rs == &absent ? 0 : 1);
        if (c.reported) {
            ASSERT_EQ(reports_.size(), 1u);
            EXPECT_NE(reports_[0].text.find(c.reported), std::string::npos) << reports_[0].text;
        } else {
            EXPECT_TRUE(reports_.empty()) << reports_[0].text;
        }
    }

    // Let go, the same lookup reads the row and finds it equal.
    reports_.clear();
    const OneOperation lookup(read);
    OpenTable(read, envPath_, EnvTable::kTable);
    ASSERT_TRUE(FindIgnoringCase(read, "Default"));
    EXPECT_TRUE(EnvTable::SameValues(read, def));
    EXPECT_FALSE(lookup.ReadFailed());
    EXPECT_TRUE(reports_.empty());
}

TEST_F(DataControlTest, AnUnchangedTableIsNotReadAgainAndAChangedOneAlways)
{
    DataControl dc;
    OpenChem(dc);
    AddChem(dc, "Benzene");
    dc.Refresh();
    const long reads = dc.TableReads();
    for (int i = 0; i < 5; ++i) {
        dc.SetDatabaseName(chemPath_);
        dc.SetRecordSource(ChemTable::kTable);
        dc.Refresh();
    }
    EXPECT_EQ(dc.TableReads(), reads);
    EXPECT_EQ(ListNames(dc).Strings(), std::vector<std::string>{"Benzene"});

    // Another record set of this program.
    {
        DataControl second;
        OpenChem(second);
        AddChem(second, "Toluene");
    }
    dc.Refresh();
    EXPECT_EQ(ListNames(dc).Strings(), (std::vector<std::string>{"Benzene", "Toluene"}));

    // Another process, through the engine.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open(chemPath_.c_str(), &db);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "UPDATE Chemicals SET ChemName = 'Xylene' WHERE ChemName = 'Toluene'", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(rc == SQLITE_OK ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    dc.Refresh();
    EXPECT_EQ(ListNames(dc).Strings(), (std::vector<std::string>{"Benzene", "Xylene"}));

    // The file replaced by another one under the same name.
    const std::string replacement = (dir_ / "other.mdb").string();
    std::string error;
    ASSERT_TRUE(DataControl::CreateDatabase(replacement, ChemTable::kTable, error));
    Sql(replacement, "INSERT INTO Chemicals (ChemName, MW) VALUES ('Pyrene', 202.3)");
    fs::rename(replacement, chemPath_);
    dc.Refresh();
    EXPECT_EQ(ListNames(dc).Strings(), std::vector<std::string>{"Pyrene"});
    EXPECT_EQ(dc.Fields("MW").Number(), 202.3);

    // Another table of the same file set up through the same control.
    OpenTable(dc, envPath_, EnvTable::kTable);
    EXPECT_TRUE(dc.Eof());
    EXPECT_TRUE(reports_.empty());
}

TEST_F(DataControlTest, AMissingFileGivesAnEmptyListAndOneReport)
{
    const std::string missing = (dir_ / "nowhere" / "PvChemDB.mdb").string();
    DataControl dc;
    OpenTable(dc, missing, ChemTable::kTable);
    EXPECT_TRUE(dc.Eof());
    EXPECT_TRUE(ListNames(dc).empty());
    EXPECT_FALSE(FindIgnoringCase(dc, "Benzene"));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].title, "Chemical Database");
    EXPECT_NE(reports_[0].text.find(missing), std::string::npos);
    EXPECT_NE(reports_[0].text.find("does not exist"), std::string::npos);
    // Keystrokes in the name box refresh again and again: the same failure is told once.
    for (int i = 0; i < 3; ++i) OpenTable(dc, missing, ChemTable::kTable);
    EXPECT_EQ(reports_.size(), 1u);
    // Writing into it is refused and told; no file is made.
    EXPECT_FALSE(dc.AddNew());
    EXPECT_FALSE(dc.Update());
    EXPECT_EQ(reports_.size(), 2u);
    EXPECT_NE(reports_[1].text.find("was not saved"), std::string::npos);
    EXPECT_FALSE(fs::exists(missing));
    // A good file in between: the missing one is told again afterwards.
    OpenChem(dc);
    EXPECT_TRUE(dc.Eof());
    EXPECT_EQ(reports_.size(), 2u);
    OpenTable(dc, missing, ChemTable::kTable);
    EXPECT_EQ(reports_.size(), 3u);
}

TEST_F(DataControlTest, ADamagedFileGivesAnEmptyListAndAReport)
{
    const std::string garbage = (dir_ / "garbage.mdb").string();
    std::ofstream(garbage) << std::string(5000, 'x');
    const std::string noTable = (dir_ / "empty.mdb").string();
    std::ofstream(noTable).flush();
    // A real database cut short in the middle of its rows.
    const std::string truncated = (dir_ / "truncated.mdb").string();
    Sql(chemPath_, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                   "INSERT INTO Chemicals (ChemName) SELECT 'Chemical number ' || i FROM n");
    fs::copy_file(chemPath_, truncated);
    fs::resize_file(truncated, fs::file_size(truncated) / 2);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {garbage, "damaged or is not a database"},
        {noTable, "no complete table \"Chemicals\""},
        {truncated, "damaged or is not a database"},
        {dir_.string(), "not a file"},
    };
    for (const auto& c : cases) {
        reports_.clear();
        DataControl dc;
        OpenTable(dc, c.path, ChemTable::kTable);
        EXPECT_TRUE(dc.Eof()) << c.path;
        EXPECT_TRUE(ListNames(dc).empty()) << c.path;
        EXPECT_FALSE(WalkToExact(dc, "Chemical number 1")) << c.path;
        ASSERT_EQ(reports_.size(), 1u) << c.path;
        EXPECT_NE(reports_[0].text.find(c.path), std::string::npos);
        EXPECT_NE(reports_[0].text.find(c.reason), std::string::npos) << reports_[0].text;
    }
    EXPECT_EQ(FileBytes(garbage), std::string(5000, 'x'));  // never written to
}

TEST_F(DataControlTest, ATableOfAnotherKindIsRefused)
{
    DataControl dc;
    OpenTable(dc, chemPath_, EnvTable::kTable);  // the chemical file holds no table Env
    EXPECT_TRUE(dc.Eof());
    // A table of the file's name whose columns the file does not have.
    constexpr ColumnDef columns[] = {{"ChemName", ColumnKind::Text}, {"Colour", ColumnKind::Text}};
    const TableDef other{"Chemicals", columns, "Other Database", "thing"};
    OpenTable(dc, chemPath_, other);
    EXPECT_TRUE(dc.Eof());
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[0].title, "Environment Database");
    EXPECT_EQ(reports_[1].title, "Other Database");
    EXPECT_NE(reports_[1].text.find("no complete table \"Chemicals\""), std::string::npos) << reports_[1].text;
    OpenChem(dc);  // the same file with its own table again
    EXPECT_TRUE(dc.Eof());
    EXPECT_EQ(reports_.size(), 2u);
}

// A read-only file, and a writable file in a read-only folder (where no journal can be made):
// warned at opening with its cause, and every change refused with the same cause.
TEST_F(DataControlTest, AReadOnlyFileOrFolderIsReadButNotWritten)
{
    {
        DataControl dc;
        OpenChem(dc);
        AddChem(dc, "Benzene", "78.11");
    }
    const std::string before = FileBytes(chemPath_);
    // Read-only for whoever runs the check: the owner too, as an ordinary user may run the tests.
    constexpr fs::perms writable = fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
    constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    const struct {
        fs::perms file;
        fs::perms folder;
        std::string reason;
    } cases[] = {
        {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, writable, "the file is read-only"},
        {fs::perms::all, readOnly, "the folder " + dir_.string() + " is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        fs::permissions(dir_, writable);
        fs::permissions(chemPath_, c.file);
        fs::permissions(dir_, c.folder);
        // The super-user writes any file, so the check runs as an ordinary user in a child process.
        EXPECT_EXIT(
            {
                if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
                    std::exit(2);
                }
                std::vector<Reported> seen;
                DataControl::SetErrorReport([&](const std::string& t, const std::string& x) { seen.push_back({t, x}); });
                DataControl dc;
                OpenChem(dc);
                const std::string reason = "Reason: " + c.reason + ".";
                bool ok = ListNames(dc).Strings() == std::vector<std::string>{"Benzene"} &&
                          dc.Fields("MW").Number() == 78.11;
                ok = ok && seen.size() == 1 && seen[0].text.find("cannot be saved") != std::string::npos &&
                     seen[0].text.find(reason) != std::string::npos;
                ok = ok && !dc.Edit() && !dc.AddNew() && !dc.Delete() && !dc.Update();
                ok = ok && seen.size() == 4 && seen[3].text.find("was not deleted") != std::string::npos &&
                     seen[3].text.find(reason) != std::string::npos;
                for (const auto& r : seen) {
                    if (!ok) std::fprintf(stderr, "%s\n", r.text.c_str());
                }
                std::exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    fs::permissions(dir_, writable);
    EXPECT_EQ(FileBytes(chemPath_), before);
}

TEST_F(DataControlTest, EnvironmentRowsAreStoredWholeOrNotAtAll)
{
    DataControl dc;
    OpenTable(dc, envPath_, EnvTable::kTable);
    EnvRecord def{"Default", {"1e14", "2e11", "9e9", "1e8", "1e6", "2e5", "2000", "2400", "2400", "2400", "1000",
                              "2000", "0.02", "0.04", "0.2", "0.05"}};
    ASSERT_TRUE(dc.AddNew());
    ASSERT_TRUE(EnvTable::WriteRow(dc, def));
    EnvRecord bad = def;
    bad.EnvName = "Broken";
    bad.Values[3] = "lots";
    ASSERT_TRUE(dc.AddNew());
    EXPECT_FALSE(EnvTable::WriteRow(dc, bad));
    EXPECT_EQ(reports_.size(), 1u);

    DataControl other;
    OpenTable(other, envPath_, EnvTable::kTable);
    EXPECT_EQ(ListNames(other).Strings(), std::vector<std::string>{"Default"});
    EnvRecord read;
    ASSERT_TRUE(EnvTable::ReadRow(other, read));
    EXPECT_EQ(read.Values[0], "100000000000000");
    EXPECT_EQ(read.Values[12], "0.02");
    EXPECT_TRUE(EnvTable::SameValues(other, def));
    EnvRecord typed = def;
    typed.Values[15] = "0.050";
    EXPECT_TRUE(EnvTable::SameValues(other, typed));  // numbers are compared, not texts
    typed.Values[15] = "0.0500001";
    EXPECT_FALSE(EnvTable::SameValues(other, typed));
}

}  // namespace
