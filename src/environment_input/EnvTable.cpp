/*
 * Describes table "Env" and the row reads, writes and comparisons that the environment dialogs run
 * on a RecordSet. kValueColumns repeats the value columns of kTable in the order of
 * EnvRecord::Values, so index i of a record always meets column kValueColumns[i]. Open and Search
 * re-open the record set, and ReadRow, WriteRow and SameValues act on the row left current.
 */
#include "environment_input/EnvTable.h"

#include "core/DeclCalcs.h"
#include "core/TextCase.h"

namespace EnvTable {

namespace {

constexpr ColumnKind N = ColumnKind::Number;

// The name column comes first, then the 16 value columns in the same order as kValueColumns.
constexpr ColumnDef kColumns[] = {
    {"EnvName", ColumnKind::Text},
    {"VolAir", N}, {"VolWater", N}, {"VolSoil", N}, {"VolSed", N}, {"VolSusSed", N}, {"VolFish", N},
    {"VolAerosol", N},
    {"DenSoil", N}, {"DenSed", N}, {"DenSusSed", N}, {"DenFish", N}, {"DenAerosol", N},
    {"OCSoil", N}, {"OCSed", N}, {"OCSusSed", N},
    {"Lipid", N},
};

}  // namespace

const TableDef kTable{kTableName, kColumns, "Environment Database", "environment"};

const std::array<std::string_view, 16> kValueColumns = {
    "VolAir", "VolWater", "VolSoil", "VolSed", "VolSusSed", "VolFish", "VolAerosol",
    "DenSoil", "DenSed", "DenSusSed", "DenFish", "DenAerosol",
    "OCSoil", "OCSed", "OCSusSed", "Lipid",
};

bool IsStandardName(std::string_view name)
{
    return EqualIgnoringCase(name, kDefaultName) || EqualIgnoringCase(name, kStandardName);
}

void Open(RecordSet& rs) { OpenTable(rs, DeclCalcs::EnvDBPath, kTable); }

bool Search(RecordSet& rs, std::string_view name)
{
    Open(rs);
    return FindIgnoringCase(rs, name);
}

bool WriteRow(RecordSet& rs, const EnvRecord& record)
{
    // Each column is written even after a refusal, as the dialog always did; the record set
    // then refuses the update, so a half-written row is never stored.
    bool written = rs.Fields("EnvName").SetText(record.EnvName);
    for (size_t i = 0; i < kValueColumns.size(); ++i) {
        // SetText stands before the &&, so a column refused earlier does not skip the later ones.
        // Written as written && SetText(...), the short-circuit would stop at the first refusal.
        written = rs.Fields(kValueColumns[i]).SetText(record.Values[i]) && written;
    }
    return rs.Update() && written;
}

bool ReadRow(RecordSet& rs, EnvRow& row)
{
    if (!rs.HasCurrentRow()) return false;
    for (size_t i = 0; i < kValueColumns.size(); ++i) row.Values[i] = rs.Fields(kValueColumns[i]).Text();
    return true;
}

bool ReadRow(RecordSet& rs, EnvRecord& record)
{
    EnvRow row;
    if (!ReadRow(rs, row)) return false;
    // A column without a value reads as empty text.
    for (size_t i = 0; i < kValueColumns.size(); ++i) record.Values[i] = row.Values[i].value_or("");
    return true;
}

bool SameValues(RecordSet& rs, const EnvRecord& entered)
{
    for (size_t i = 0; i < kValueColumns.size(); ++i) {
        if (NumberDiffers(rs, kValueColumns[i], entered.Values[i])) return false;
    }
    return true;
}

}  // namespace EnvTable
