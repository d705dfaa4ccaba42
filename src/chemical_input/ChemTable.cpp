/*
 * Describes the Chemicals table as column definitions and moves rows between a RecordSet and
 * ChemRecord or ChemRow. The type text chooses which value columns are written, read or compared.
 * TypeColumns gives the column names, and TypeValues or TypeSlots give the matching values, so
 * column i always pairs with value i. Search opens the table itself. WriteRow works on whatever
 * row the record set is adding or editing.
 */
#include "chemical_input/ChemTable.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"

namespace ChemTable {

namespace {

constexpr ColumnKind T = ColumnKind::Text;
constexpr ColumnKind N = ColumnKind::Number;

// The four common columns come first, then each type's columns in the order of the ChemRecord
// arrays.
constexpr ColumnDef kColumns[] = {
    {"ChemName", T}, {"Type", N}, {"MW", N}, {"PropertyTemp", N},
    {"S", N}, {"VP", N}, {"MP", N}, {"LogKow", N},
    {"Kaw", N}, {"Ksoil_wat", N}, {"Ksed_wat", N}, {"Kpart_wat", N}, {"BCF_Fish", N}, {"Kaer_wat", N},
    {"Kwat_air", N}, {"Ksoil_air", N}, {"Ksed_air", N}, {"Kpart_air", N}, {"KFish_air", N}, {"Kaer_air", N},
};

// These orders must match the Type1, Type2 and Type3 array indices, because rows are written, read
// and compared by index.
constexpr std::string_view kType1[] = {"S", "VP", "MP", "LogKow"};
constexpr std::string_view kType2[] = {"Kaw", "Ksoil_wat", "Ksed_wat", "Kpart_wat", "BCF_Fish", "Kaer_wat"};
constexpr std::string_view kType3[] = {"Kwat_air", "Ksoil_air", "Ksed_air", "Kpart_air", "KFish_air", "Kaer_air"};

// The slots of a record's or a row's own type's values (type 3's for any other type text; no
// caller reads them then, since the type has no columns).
template <class R>
auto* TypeSlots(R& r, std::string_view type)
{
    // Any type text other than "1" or "2" lands on Type3.
    return type == "1" ? r.Type1.data() : type == "2" ? r.Type2.data() : r.Type3.data();
}

}  // namespace

const TableDef kTable{kTableName, kColumns, "Chemical Database", "chemical"};

std::span<const std::string_view> TypeColumns(std::string_view type)
{
    if (type == "1") return kType1;
    if (type == "2") return kType2;
    if (type == "3") return kType3;
    return {};
}

// The spans have 4, 6 and 6 elements, the sizes of the column lists, so loops bounded by
// columns.size() stay in range.
std::span<const std::string> TypeValues(const ChemRecord& record)
{
    if (record.Type == "1") return record.Type1;
    if (record.Type == "2") return record.Type2;
    if (record.Type == "3") return record.Type3;
    return {};
}

void Open(RecordSet& rs) { OpenTable(rs, DeclCalcs::ChemDBPath, kTable); }

bool Search(RecordSet& rs, std::string_view name)
{
    Open(rs);
    return FindIgnoringCase(rs, name);
}

ChemRecord RecordFromSimulation(std::string_view molMassText, std::string_view dataTempText)
{
    using namespace DeclCalcs;
    ChemRecord r;
    r.ChemName = ChemName;
    // A ChemType other than 1, 2 or 3 leaves all three value arrays as empty strings.
    r.Type = PlainNum(ChemType);
    r.MW = molMassText;
    r.PropertyTemp = dataTempText;
    if (ChemType == 1) {
        r.Type1 = {PlainNum(WatSol), PlainNum(VP), PlainNum(MP), PlainNum(LogKow)};
    } else if (ChemType == 2) {
        r.Type2 = {PlainNum(Kaw), PlainNum(Ksoil_wat), PlainNum(Ksed_wat),
                   PlainNum(Kpart_wat), PlainNum(BCF_Fish), PlainNum(Kaer_wat)};
    } else if (ChemType == 3) {
        r.Type3 = {PlainNum(Kwat_air), PlainNum(Ksoil_air), PlainNum(Ksed_air),
                   PlainNum(Kpart_air), PlainNum(KFish_air), PlainNum(Kaer_air)};
    }
    return r;
}

bool WriteRow(RecordSet& rs, const ChemRecord& record)
{
    // Returning before Update means a refused value stores nothing, not even the columns already
    // set.
    if (!rs.Fields("ChemName").SetText(record.ChemName)) return false;
    if (!rs.Fields("Type").SetText(record.Type)) return false;
    if (!rs.Fields("MW").SetText(record.MW)) return false;
    if (!rs.Fields("PropertyTemp").SetText(record.PropertyTemp)) return false;
    // A type text other than "1", "2" or "3" writes only the four common columns.
    const auto columns = TypeColumns(record.Type);
    const auto values = TypeValues(record);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!rs.Fields(columns[i]).SetText(values[i])) return false;
    }
    return rs.Update();
}

bool ReadRow(RecordSet& rs, ChemRow& row)
{
    if (!rs.HasCurrentRow()) return false;
    // Clears the previous contents, so other types' values read nullopt.
    row = {};
    row.Type = rs.Fields("Type").Text();
    row.MW = rs.Fields("MW").Text();
    row.PropertyTemp = rs.Fields("PropertyTemp").Text();
    // A missing Type reads as "", which has no columns.
    const std::string type = row.Type.value_or("");
    const auto columns = TypeColumns(type);
    auto* values = TypeSlots(row, type);
    for (size_t i = 0; i < columns.size(); ++i) values[i] = rs.Fields(columns[i]).Text();
    return true;
}

// ChemName is not read, so it keeps whatever the caller put there.
bool ReadRow(RecordSet& rs, ChemRecord& record)
{
    ChemRow row;
    if (!ReadRow(rs, row)) return false;
    record.Type = row.Type.value_or("");
    record.MW = row.MW.value_or("");
    record.PropertyTemp = row.PropertyTemp.value_or("");
    const auto columns = TypeColumns(record.Type);
    std::string* values = TypeSlots(record, record.Type);
    const auto* read = TypeSlots(row, record.Type);
    // A value never stored becomes an empty string here.
    for (size_t i = 0; i < columns.size(); ++i) values[i] = read[i].value_or("");
    return true;
}

bool SameValues(RecordSet& rs, const ChemRecord& entered)
{
    const auto columns = TypeColumns(entered.Type);
    // An unknown type returns true before comparing anything, including Type and MW.
    if (columns.empty()) return true;
    if (NumberDiffers(rs, "Type", entered.Type) || NumberDiffers(rs, "MW", entered.MW) ||
        NumberDiffers(rs, "PropertyTemp", entered.PropertyTemp)) {
        return false;
    }
    const auto values = TypeValues(entered);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (NumberDiffers(rs, columns[i], values[i])) return false;
    }
    return true;
}

}  // namespace ChemTable
