// Reading an environment row with its missing values kept missing.
#include "environment_input/EnvTable.h"

#include <gtest/gtest.h>

#include "support/MemoryRecordSet.h"

namespace {

TEST(EnvTableReadRow, AColumnWithoutAValueStaysMissingAndTheOthersAreRead)
{
    MemoryRecordSet rs(EnvTable::kTable);
    EnvRow row;
    // With no current row, ReadRow reports failure.
    EXPECT_FALSE(EnvTable::ReadRow(rs, row));  // no current row

    // Column 0 is the name and column i holds the number i, so Values[k] reads as k+1.
    std::vector<FieldValue> stored(EnvTable::kTable.columns.size());
    stored[0] = {FieldValue::Kind::Text, 0, "Lake"};
    for (size_t i = 1; i < stored.size(); ++i) stored[i] = {FieldValue::Kind::Number, double(i), {}};
    // Column 3 is Values[2]; an empty FieldValue stands for a value never written.
    stored[3] = FieldValue{};  // VolSoil never written
    rs.rows.push_back(stored);
    rs.Refresh();

    ASSERT_TRUE(EnvTable::ReadRow(rs, row));
    EXPECT_EQ(row.Values[0], "1");
    EXPECT_EQ(row.Values[1], "2");
    EXPECT_EQ(row.Values[2], std::nullopt);
    EXPECT_EQ(row.Values[15], "16");

    // The EnvRecord overload gives "" where EnvRow keeps nullopt.
    EnvRecord record;
    ASSERT_TRUE(EnvTable::ReadRow(rs, record));
    EXPECT_EQ(record.Values[2], "");
    EXPECT_EQ(record.Values[3], "4");
}

}  // namespace
