/*
 * Tests the chemical table: its column layout, WriteRow storing only the record's own type
 * columns, ReadRow, SameValues comparing the stored numbers with entered texts, and records built
 * from the simulation variables. TableFile gives a record set on a table file together with the
 * reports of refused values, and OpenOther opens a second record set on what was stored. The type
 * text decides which columns are written and compared, and only "1", "2" and "3" select any.
 */
#include "chemical_input/ChemTable.h"

#include <gtest/gtest.h>

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"
#include "support/TableFile.h"

namespace {

ChemRecord Benzene()
{
    // A type 1 record with its four type 1 values; the type 2 and type 3 arrays stay empty.
    return {"Benzene", "1", "78.11", "25", {"1780", "12700", "5.5", "2.13"}, {}, {}};
}

TEST(ChemTable, ColumnsInTheirOrderNameFirst)
{
    const auto& cols = ChemTable::kTable.columns;
    ASSERT_EQ(cols.size(), 20u);
    EXPECT_EQ(cols[0].name, "ChemName");
    EXPECT_EQ(cols[0].kind, ColumnKind::Text);
    EXPECT_EQ(cols[19].name, "Kaer_air");
    // Column lookup ignores case: both spellings find the same column.
    EXPECT_EQ(ChemTable::kTable.ColumnIndex("KWat_air"), ChemTable::kTable.ColumnIndex("Kwat_air"));
    EXPECT_EQ(ChemTable::TypeColumns("1").size(), 4u);
    EXPECT_EQ(ChemTable::TypeColumns("3")[0], "Kwat_air");
    // Only exact type texts select columns; a blank, "4", "1.0" and " 1" select none.
    for (const char* other : {"", "4", "1.0", " 1"}) EXPECT_TRUE(ChemTable::TypeColumns(other).empty()) << other;
}

// The columns of the current row that hold a value.
std::vector<std::string> StoredColumns(RecordSet& rs)
{
    std::vector<std::string> stored;
    // Walks the columns by index and keeps the name of each one whose field is not null.
    for (size_t i = 0; i < ChemTable::kTable.columns.size(); ++i) {
        if (!rs.Fields(static_cast<int>(i)).IsNull()) stored.emplace_back(ChemTable::kTable.columns[i].name);
    }
    return stored;
}

TEST(ChemTable, WriteRowWritesTheTypesOwnColumnsAndStopsAtARefusal)
{
    TableFile file(ChemTable::kTable);
    DataControl& rs = file.rs;
    ASSERT_TRUE(rs.AddNew());
    ChemRecord r = Benzene();
    r.Type2[0] = "0.2";  // another type's value is not written
    ASSERT_TRUE(ChemTable::WriteRow(rs, r));

    ChemRecord bad = Benzene();
    bad.ChemName = "Bad";
    // The decimal comma makes the MW value refused. WriteRow reports it once and stores nothing,
    // which is why the list below holds no "Bad".
    bad.MW = "78,11";
    ASSERT_TRUE(rs.AddNew());
    EXPECT_FALSE(ChemTable::WriteRow(rs, bad));
    ASSERT_EQ(file.reports.size(), 1u);  // the refused value, told once; nothing stored
    EXPECT_NE(file.reports[0].find("\"78,11\" for MW"), std::string::npos) << file.reports[0];

    ChemRecord odd = Benzene();
    odd.ChemName = "Odd";
    // With no type, only the four shared columns are written.
    odd.Type = "7";  // a type text of no type writes no type column
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(ChemTable::WriteRow(rs, odd));

    DataControl stored;
    file.OpenOther(stored);
    EXPECT_EQ(ListNames(stored).Strings(), (std::vector<std::string>{"Benzene", "Odd"}));
    EXPECT_EQ(StoredColumns(stored),
              (std::vector<std::string>{"ChemName", "Type", "MW", "PropertyTemp", "S", "VP", "MP", "LogKow"}));
    stored.MoveNext();
    EXPECT_EQ(StoredColumns(stored), (std::vector<std::string>{"ChemName", "Type", "MW", "PropertyTemp"}));
    EXPECT_EQ(file.reports.size(), 1u);
}

TEST(ChemTable, ReadRowAndSameValuesUseTheStoredNumbers)
{
    TableFile file(ChemTable::kTable);
    DataControl& rs = file.rs;
    ChemRecord out;
    // A failed read leaves the record's type empty.
    EXPECT_FALSE(ChemTable::ReadRow(rs, out));  // no current row
    EXPECT_TRUE(out.Type.empty());

    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(ChemTable::WriteRow(rs, Benzene()));
    rs.Refresh();
    ASSERT_TRUE(ChemTable::ReadRow(rs, out));
    EXPECT_EQ(out.Type, "1");
    EXPECT_EQ(out.Type1[1], "12700");

    ChemRecord entered = Benzene();
    EXPECT_TRUE(ChemTable::SameValues(rs, entered));
    // Trailing zeros do not count as a difference.
    entered.Type1[2] = "5.50";  // numbers are compared, not texts
    entered.MW = "78.110";
    EXPECT_TRUE(ChemTable::SameValues(rs, entered));
    // A difference in the seventh decimal does count.
    entered.Type1[3] = "2.1300001";
    EXPECT_FALSE(ChemTable::SameValues(rs, entered));
    entered = Benzene();
    entered.Type = "2";  // compares the type-2 columns, which hold nothing here: only the type differs
    EXPECT_FALSE(ChemTable::SameValues(rs, entered));
    // Without a type nothing is compared at all, so even the changed MW passes.
    entered.Type = "x";
    entered.MW = "1";
    EXPECT_TRUE(ChemTable::SameValues(rs, entered));  // no type: nothing compared
}

TEST(ChemTable, TheSimulationsValuesAreStoredWithSevenDigitsAndTheTypedOnesWhole)
{
    using namespace DeclCalcs;
    ResetAllForTests();
    // The trailing blank is kept in the stored name.
    ChemName = "Typed Chemical ";
    ChemType = 1;
    WatSol = 100;
    VP = static_cast<float>(Val("123.456789"));
    MP = -10;
    LogKow = 3;
    // The molar mass and the temperature are taken as typed and kept whole. The vapour pressure
    // comes from the simulation's float with seven significant digits, so 123.456789 becomes
    // "123.4568".
    const ChemRecord r = ChemTable::RecordFromSimulation("123.456789", "25");
    EXPECT_EQ(r.ChemName, "Typed Chemical ");
    EXPECT_EQ(r.Type, "1");
    EXPECT_EQ(r.MW, "123.456789");
    EXPECT_EQ(r.Type1[1], "123.4568");

    TableFile file(ChemTable::kTable);
    DataControl& rs = file.rs;
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(ChemTable::WriteRow(rs, r));
    rs.Refresh();
    // The dialog's boxes still show what was typed: the molar mass equals, the vapour pressure not.
    ChemRecord dialog = r;
    dialog.Type1[1] = "123.456789";
    // The stored MW is the typed text and matches, while the stored VP is the rounded value, which
    // differs from the typed one; that one difference is enough for SameValues to fail.
    EXPECT_FALSE(NumberDiffers(rs, "MW", dialog.MW));
    EXPECT_TRUE(NumberDiffers(rs, "VP", dialog.Type1[1]));
    EXPECT_FALSE(ChemTable::SameValues(rs, dialog));
    // Resets again so later tests do not see these variables.
    ResetAllForTests();
}

}  // namespace
