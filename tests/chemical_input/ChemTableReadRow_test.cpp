// Reading a chemical row with its missing values kept missing.
#include "chemical_input/ChemTable.h"

#include <gtest/gtest.h>

#include "support/MemoryRecordSet.h"

namespace {

FieldValue Num(double v) { return {FieldValue::Kind::Number, v, {}}; }
FieldValue Text(const char* t) { return {FieldValue::Kind::Text, 0, t}; }

TEST(ChemTableReadRow, AColumnWithoutAValueStaysMissingAndTheOthersAreRead)
{
    MemoryRecordSet rs(ChemTable::kTable);
    ChemRow row;
    EXPECT_FALSE(ChemTable::ReadRow(rs, row));  // no current row

    // Type 1 with no melting point; a type-2 value left over from an earlier change.
    std::vector<FieldValue> stored(ChemTable::kTable.columns.size());
    stored[0] = Text("Benzene");
    stored[1] = Num(1);
    stored[2] = Num(78.11);
    stored[4] = Num(1780);
    stored[5] = Num(12700);
    stored[7] = Num(2.13);
    stored[8] = Num(0.2);
    rs.rows.push_back(stored);
    rs.Refresh();

    ASSERT_TRUE(ChemTable::ReadRow(rs, row));
    EXPECT_EQ(row.Type, "1");
    EXPECT_EQ(row.MW, "78.11");
    EXPECT_EQ(row.PropertyTemp, std::nullopt);
    EXPECT_EQ(row.Type1[0], "1780");
    EXPECT_EQ(row.Type1[1], "12700");
    EXPECT_EQ(row.Type1[2], std::nullopt);
    EXPECT_EQ(row.Type1[3], "2.13");
    EXPECT_EQ(row.Type2[0], std::nullopt);  // another type's columns are not read

    // The text record reads the same row with the missing values empty.
    ChemRecord record;
    ASSERT_TRUE(ChemTable::ReadRow(rs, record));
    EXPECT_EQ(record.PropertyTemp, "");
    EXPECT_EQ(record.Type1, (std::array<std::string, 4>{"1780", "12700", "", "2.13"}));

    // A row without a type reads no type values; reading again forgets the last row's.
    rs.rows[0][1] = FieldValue{};
    ASSERT_TRUE(ChemTable::ReadRow(rs, row));
    EXPECT_EQ(row.Type, std::nullopt);
    EXPECT_EQ(row.Type1[0], std::nullopt);
}

}  // namespace
