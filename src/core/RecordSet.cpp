/*
 * Implements the non-virtual parts of the record set interface. Field reads and writes one column
 * of the current row through RecordSet::Read and Write. NameList packs names into one string with
 * end offsets. The walk helpers move from the first row to find a name, leaving that row current
 * on success and the record set at end-of-file otherwise; ListNames makes the first row current
 * again.
 */
#include "core/RecordSet.h"

#include "core/NumberRules.h"
#include "core/TextCase.h"

int TableDef::ColumnIndex(std::string_view column) const
{
    for (size_t i = 0; i < columns.size(); ++i) {
        // When two columns differ only in case, the first of them wins.
        if (EqualIgnoringCase(columns[i].name, column)) return static_cast<int>(i);
    }
    return -1;
}

Field RecordSet::Fields(int position) { return Field(*this, position); }

Field RecordSet::Fields(std::string_view column) { return Field(*this, ColumnIndex(column)); }

std::optional<std::string> Field::Text() const
{
    auto v = rs_->Read(column_);
    if (!v) return std::nullopt;
    switch (v->kind) {
    // A number becomes its 15-digit default text, so 1.0 reads "1".
    case FieldValue::Kind::Number: return PlainNumD(v->number);
    case FieldValue::Kind::Text: return std::move(v->text);
    case FieldValue::Kind::Null: break;
    }
    return std::nullopt;
}

std::optional<double> Field::Number() const
{
    auto v = rs_->Read(column_);
    if (!v || v->kind != FieldValue::Kind::Number) return std::nullopt;
    return v->number;
}

bool Field::IsNull() const
{
    auto v = rs_->Read(column_);
    // A failed read gives false, so false means either a value or nothing readable.
    return v && v->kind == FieldValue::Kind::Null;
}

bool Field::SetText(std::string_view text) const { return rs_->Write(column_, text); }

void OpenTable(RecordSet& rs, const std::string& path, const TableDef& table)
{
    rs.SetDatabaseName(path);
    rs.SetRecordSource(table);
    rs.Refresh();
}

void NameList::reserve(size_t names, size_t bytes)
{
    ends_.reserve(names);
    text_.reserve(bytes);
}

void NameList::push_back(std::string_view name)
{
    text_ += name;
    // Each entry records the offset just past its name: pushing "ab" then "c" gives text "abc" and
    // ends {2, 3}, so name 1 spans 2 to 3.
    ends_.push_back(static_cast<uint32_t>(text_.size()));
}

std::vector<std::string> NameList::Strings() const
{
    std::vector<std::string> v;
    v.reserve(size());
    for (std::string_view n : *this) v.emplace_back(n);
    return v;
}

NameList ListNames(RecordSet& rs)
{
    NameList names;
    // Reserves 32 bytes per row up front; longer names only grow the block.
    names.reserve(rs.RecordCount(), rs.RecordCount() * 32);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (auto name = rs.Name()) names.push_back(*name);
    }
    rs.MoveFirst();
    return names;
}

namespace {

template <typename Equal>
bool WalkTo(RecordSet& rs, Equal equal)
{
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        auto stored = rs.Name();
        if (stored && equal(*stored)) return true;
    }
    return false;
}

}  // namespace

bool FindIgnoringCase(RecordSet& rs, std::string_view name)
{
    // Folds the wanted name once for the whole walk; each stored name is folded only from its
    // first non-ASCII character.
    const std::string folded = FoldCase(name);
    return WalkTo(rs, [&](std::string_view stored) { return EqualsFolded(stored, folded); });
}

bool WalkToExact(RecordSet& rs, std::string_view name)
{
    return WalkTo(rs, [&](std::string_view stored) { return stored == name; });
}

bool NumberDiffers(RecordSet& rs, std::string_view column, std::string_view text)
{
    const auto stored = rs.Read(rs.ColumnIndex(column));
    // An unreadable value counts as different.
    if (!stored) return true;
    if (stored->kind != FieldValue::Kind::Number) return false;
    const double typed = Val(text);
    // For example, stored 0.1 and typed "0.10000000000000002" are different doubles, but both show
    // as "0.1", so they do not differ.
    return stored->number != typed && PlainNumD(stored->number) != PlainNumD(typed);
}

std::string TextOrEmpty(RecordSet& rs, std::string_view column)
{
    return rs.Fields(column).Text().value_or(std::string());
}
