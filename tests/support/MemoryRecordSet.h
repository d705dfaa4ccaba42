// A record set held in memory, for testing the table logic without a database engine. It keeps
// rows in insertion order, refuses a number column's text that is not one number or is too large
// to store, stores a pending row only when no write was refused, and after Delete has no current
// row until MoveNext reaches the one after it, as the real record set does. The table tests run
// on the real record set (support/TableFile.h); prefer that.
#pragma once

#include <string>
#include <vector>

#include "core/NumberRules.h"
#include "core/RecordSet.h"

class MemoryRecordSet : public RecordSet {
public:
    explicit MemoryRecordSet(const TableDef& table) : table_(table) {}

    std::vector<std::vector<FieldValue>> rows;
    int updates = 0;  // rows stored

    void SetDatabaseName(const std::string&) override {}
    void SetRecordSource(const TableDef&) override {}
    void Refresh() override { MoveFirst(); }
    void MoveFirst() override
    {
        pending_ = onDeleted_ = false;
        pos_ = 0;
    }
    void MoveNext() override
    {
        pending_ = false;
        if (onDeleted_) onDeleted_ = false;  // the row after the deleted one has moved into its place
        else if (pos_ < rows.size()) ++pos_;
    }
    bool Eof() const override { return pos_ >= rows.size(); }
    bool HasCurrentRow() const override { return pending_ || (!onDeleted_ && !Eof()); }
    size_t RecordCount() const override { return rows.size(); }
    std::optional<std::string_view> Name() const override
    {
        if (!HasCurrentRow()) return std::nullopt;
        const FieldValue& v = pending_ ? buffer_[0] : rows[pos_][0];
        if (v.kind == FieldValue::Kind::Null) return std::nullopt;
        return std::string_view(v.text);
    }
    int ColumnIndex(std::string_view column) const override { return table_.ColumnIndex(column); }
    std::optional<FieldValue> Read(int column) override
    {
        if (column < 0 || column >= static_cast<int>(table_.columns.size()) || !HasCurrentRow()) return std::nullopt;
        return pending_ ? buffer_[column] : rows[pos_][column];
    }
    bool Write(int column, std::string_view text) override
    {
        if (!pending_ || column < 0 || column >= static_cast<int>(table_.columns.size())) return refused_ = true, false;
        FieldValue v;
        if (table_.columns[column].kind == ColumnKind::Number) {
            const LenientResult n = LenientConvert(text);
            if (!IsNumeric(text) || n.overflow) return refused_ = true, false;
            v.kind = FieldValue::Kind::Number;
            v.number = n.value;
        } else {
            v.kind = FieldValue::Kind::Text;
            v.text = text;
        }
        buffer_[column] = v;
        written.push_back(std::string(table_.columns[column].name));
        return true;
    }
    bool AddNew() override { return Start(false, std::vector<FieldValue>(table_.columns.size())); }
    bool Edit() override { return HasCurrentRow() && Start(true, rows[pos_]); }
    bool Update() override
    {
        if (!pending_ || refused_) return pending_ = false;
        if (editing_) rows[pos_] = buffer_;
        else rows.push_back(buffer_);
        pending_ = false;
        ++updates;
        return true;
    }
    bool Delete() override
    {
        pending_ = false;
        if (!HasCurrentRow()) return false;
        rows.erase(rows.begin() + static_cast<long>(pos_));
        onDeleted_ = true;
        return true;
    }

    std::vector<std::string> written;  // columns written, in order

private:
    bool Start(bool editing, std::vector<FieldValue> row)
    {
        pending_ = true;
        editing_ = editing;
        refused_ = false;
        buffer_ = std::move(row);
        written.clear();
        return true;
    }
    const TableDef& table_;
    size_t pos_ = 0;
    bool pending_ = false, editing_ = false, refused_ = false, onDeleted_ = false;
    std::vector<FieldValue> buffer_;
};
