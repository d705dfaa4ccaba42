// Table "Chemicals" of the chemical database: its columns, how a row is written and read, and
// the lookups by name that the chemical dialogs use.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/RecordSet.h"

// One row as the texts that are written into it or read from it: the name exactly as shown,
// the type "1", "2" or "3", and each value as its text.
struct ChemRecord {
    std::string ChemName;
    std::string Type;
    std::string MW;
    std::string PropertyTemp;
    std::array<std::string, 4> Type1;  // S, VP, MP, LogKow
    std::array<std::string, 6> Type2;  // Kaw, Ksoil_wat, Ksed_wat, Kpart_wat, BCF_Fish, Kaer_wat
    std::array<std::string, 6> Type3;  // Kwat_air, Ksoil_air, Ksed_air, Kpart_air, KFish_air, Kaer_air
};

// One row as it is stored: each value as its text, or nullopt where the row holds no value.
struct ChemRow {
    std::optional<std::string> Type;
    std::optional<std::string> MW;
    std::optional<std::string> PropertyTemp;
    std::array<std::optional<std::string>, 4> Type1;
    std::array<std::optional<std::string>, 6> Type2;
    std::array<std::optional<std::string>, 6> Type3;
};

namespace ChemTable {

inline constexpr std::string_view kTableName = "Chemicals";
extern const TableDef kTable;

// The value columns of a chemical type, chosen by the type's text ("1", "2", "3"); none for
// any other text.
std::span<const std::string_view> TypeColumns(std::string_view type);

// The values of `record` that belong to the columns of TypeColumns(record.Type).
std::span<const std::string> TypeValues(const ChemRecord& record);

// Re-opens the record set on the chemical database (`ChemDBPath`) and this table.
void Open(RecordSet& rs);

// Re-opens, then finds `name` ignoring case; the row found stays current.
bool Search(RecordSet& rs, std::string_view name);

// The record of the simulation's chemical as the database dialog shows and stores it: the
// name, the type and the type's values by the plain conversion of their single-precision
// variables; molar mass and temperature as the user typed them.
ChemRecord RecordFromSimulation(std::string_view molMassText, std::string_view dataTempText);

// Writes the record into the row being added or edited, column by column in table order
// (name, type, molar mass, temperature, then the columns of the record's type; another type's
// columns are not touched), and stores it. Stops at the first value the table refuses and then
// stores nothing. True when the row was stored.
bool WriteRow(RecordSet& rs, const ChemRecord& record);

// The current row as text: type, molar mass, temperature and the values of its own type (a
// value never stored reads empty). False, with `record` untouched, without a current row.
bool ReadRow(RecordSet& rs, ChemRecord& record);
// The same with every value kept apart from a missing one: a column without a value reads
// nullopt, so a dialog can stop at it; the other types' values stay nullopt.
bool ReadRow(RecordSet& rs, ChemRow& row);

// Whether the current row holds exactly the numbers of `entered`: type, molar mass,
// temperature and the values of the type given by `entered.Type`, each compared with the
// lenient conversion of its text (NumberDiffers: a value that cannot be read is never equal).
// A type text other than "1", "2", "3" compares nothing.
bool SameValues(RecordSet& rs, const ChemRecord& entered);

}  // namespace ChemTable
