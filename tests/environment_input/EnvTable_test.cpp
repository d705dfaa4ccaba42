/*
 * Tests the environment table's layout and its row helpers against a real table file. WriteRow
 * must refuse a value that is text or beyond what the engine holds, and leave no row behind; a
 * second recordset opened on the file shows what was really stored. SameValues compares numbers,
 * not their text, and IsStandardName matches the two standard names, ignoring only case.
 */
#include "environment_input/EnvTable.h"

#include <gtest/gtest.h>

#include "support/TableFile.h"

namespace {

EnvRecord Default()
{
    return {"Default", {"1e14", "2e11", "9e9", "1e8", "1e6", "2e5", "2000", "2400", "2400", "2400", "1000", "2000",
                        "0.02", "0.04", "0.2", "0.05"}};
}

TEST(EnvTable, ColumnsInTheirOrderNameFirst)
{
    const auto& cols = EnvTable::kTable.columns;
    // The name column plus the sixteen value columns.
    ASSERT_EQ(cols.size(), 17u);
    EXPECT_EQ(cols[0].name, "EnvName");
    for (size_t i = 0; i < EnvTable::kValueColumns.size(); ++i) {
        EXPECT_EQ(cols[i + 1].name, EnvTable::kValueColumns[i]);
        EXPECT_EQ(cols[i + 1].kind, ColumnKind::Number);
    }
}

TEST(EnvTable, EveryColumnIsStoredButARefusalStoresNothing)
{
    TableFile file(EnvTable::kTable);
    DataControl& rs = file.rs;
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(EnvTable::WriteRow(rs, Default()));

    EnvRecord bad = Default();
    bad.EnvName = "Broken";
    bad.Values[0] = "a lot";
    ASSERT_TRUE(rs.AddNew());
    EXPECT_FALSE(EnvTable::WriteRow(rs, bad));
    // The refusal is reported once, quoting the text and the column.
    ASSERT_EQ(file.reports.size(), 1u);
    EXPECT_NE(file.reports[0].find("\"a lot\" for VolAir"), std::string::npos) << file.reports[0];
    // A number the engine cannot hold is refused like a text.
    bad.Values[0] = "1e999";
    ASSERT_TRUE(rs.AddNew());
    EXPECT_FALSE(EnvTable::WriteRow(rs, bad));

    DataControl stored;
    file.OpenOther(stored);
    EXPECT_EQ(ListNames(stored).Strings(), std::vector<std::string>{"Default"});
    // The one row kept, Default, has every column filled.
    for (size_t i = 0; i < EnvTable::kTable.columns.size(); ++i) EXPECT_FALSE(stored.Fields(static_cast<int>(i)).IsNull()) << i;
}

TEST(EnvTable, SameValuesComparesTheSixteenNumbersExactly)
{
    TableFile file(EnvTable::kTable);
    DataControl& rs = file.rs;
    EnvRecord read;
    EXPECT_FALSE(EnvTable::ReadRow(rs, read));
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(EnvTable::WriteRow(rs, Default()));
    rs.Refresh();
    ASSERT_TRUE(EnvTable::ReadRow(rs, read));
    EXPECT_EQ(read.Values[6], "2000");
    EXPECT_TRUE(EnvTable::SameValues(rs, Default()));
    for (size_t i = 0; i < 16; ++i) {
        EnvRecord changed = Default();
        // Appending "1" changes each number, for example "2000" to "20001" and "0.02" to "0.021".
        changed.Values[i] += "1";
        EXPECT_FALSE(EnvTable::SameValues(rs, changed)) << i;
    }
    EnvRecord typed = Default();
    // Different text for the same numbers: 1e14 written out in full and 0.02 without its leading
    // zero still compare equal.
    typed.Values[0] = "100000000000000";
    typed.Values[12] = ".02";
    EXPECT_TRUE(EnvTable::SameValues(rs, typed));
}

TEST(EnvTable, TheStandardNamesInAnyCaseAreStandard)
{
    for (const char* n : {"Default", "default", "DEFAULT", "Tavix - standard environment",
                          "tavix - STANDARD environment"}) {
        EXPECT_TRUE(EnvTable::IsStandardName(n)) << n;
    }
    // A blank at either end, a plural, a shortened name or an empty name are not standard.
    for (const char* n : {"Default ", " Default", "Defaults", "Tavix - standard", ""}) {
        EXPECT_FALSE(EnvTable::IsStandardName(n)) << n;
    }
}

}  // namespace
