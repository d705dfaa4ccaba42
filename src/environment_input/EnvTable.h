// Table "Env" of the environment database: its columns, how a row is written and read, and the
// lookups by name that the environment dialogs use.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/RecordSet.h"

// One row as texts: the name exactly as shown and the 16 values in column order (VolAir ..
// VolAerosol, DenSoil .. DenAerosol, OCSoil, OCSed, OCSusSed, Lipid), each as typed.
struct EnvRecord {
    std::string EnvName;
    std::array<std::string, 16> Values;
};

// The 16 values of one row as stored: each as its text, or nullopt where the row holds none.
struct EnvRow {
    std::array<std::optional<std::string>, 16> Values;
};

namespace EnvTable {

inline constexpr std::string_view kTableName = "Env";
extern const TableDef kTable;

// The 16 value columns in table order.
extern const std::array<std::string_view, 16> kValueColumns;

// The standard environments, never changed or deleted: a name is theirs in any letter case,
// since the searches of Save and Delete ignore case and would reach their rows.
inline constexpr std::string_view kDefaultName = "Default";
inline constexpr std::string_view kStandardName = "Tavix - standard environment";
bool IsStandardName(std::string_view name);

// Re-opens the record set on the environment database (`EnvDBPath`) and this table.
void Open(RecordSet& rs);

// Re-opens, then finds `name` ignoring case; the row found stays current.
bool Search(RecordSet& rs, std::string_view name);

// Writes every column of the record into the row being added or edited, in table order, and
// stores it. A refused value does not stop the other columns from being written, but the row
// is then not stored (the table keeps the row as it was). True when the row was stored.
bool WriteRow(RecordSet& rs, const EnvRecord& record);

// The current row's 16 values as text (a value never stored reads empty); false, with `record`
// untouched, without a current row. The name is not read.
bool ReadRow(RecordSet& rs, EnvRecord& record);
// The same with a column without a value read as nullopt, so a dialog can stop at it.
bool ReadRow(RecordSet& rs, EnvRow& row);

// Whether the current row's 16 numbers equal the lenient conversions of the entered texts, in
// column order (NumberDiffers: a value that cannot be read is never equal).
bool SameValues(RecordSet& rs, const EnvRecord& entered);

}  // namespace EnvTable
