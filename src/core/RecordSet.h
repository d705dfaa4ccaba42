// The record set through which the chemical and environment dialogs reach their tables: a
// database file and a table are chosen, Refresh opens the rows with the first one current, and
// the dialogs walk, read and write them. The engine behind it lives with the windows; the
// table logic (which columns, how names are found) is written against this interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ColumnKind { Text, Number };

struct ColumnDef {
    std::string_view name;
    ColumnKind kind;
};

// A table the program knows: its name, its columns in order (the name column first) and the
// words its error reports use.
struct TableDef {
    std::string_view name;
    std::span<const ColumnDef> columns;
    std::string_view title;  // title of its error reports, e.g. "Chemical Database"
    std::string_view noun;   // what one row is, e.g. "chemical"

    // Position of a column, the name compared ignoring case; -1 when there is none.
    int ColumnIndex(std::string_view column) const;
};

// A stored value: nothing (a column never written), a number, or a text.
struct FieldValue {
    enum class Kind { Null, Number, Text };
    Kind kind = Kind::Null;
    double number = 0.0;
    std::string text;
};

class Field;

class RecordSet {
public:
    virtual ~RecordSet() = default;

    // Both take effect at the next Refresh. The table is one of the program's own definitions
    // (ChemTable::kTable, EnvTable::kTable), kept by reference: it must outlive the record set.
    virtual void SetDatabaseName(const std::string& path) = 0;
    virtual void SetRecordSource(const TableDef& table) = 0;

    // (Re)opens the rows with the first one current; an empty table, or one that cannot be
    // read, is at end-of-file at once. A pending AddNew or Edit is dropped.
    virtual void Refresh() = 0;

    virtual void MoveFirst() = 0;
    // The next row becomes current; after the last, Eof holds (and stays).
    virtual void MoveNext() = 0;
    // True once the walk has passed the last row.
    virtual bool Eof() const = 0;
    // True while a row is current: not at end-of-file, not on a row just deleted; during
    // AddNew the new row is current.
    virtual bool HasCurrentRow() const = 0;
    // How many rows the record set holds.
    virtual size_t RecordCount() const = 0;

    // The current row's name (first column), without copying; nullopt without a current row
    // or when the name was never written.
    virtual std::optional<std::string_view> Name() const = 0;

    // Position of a column, ignoring case; -1 when the table has none of that name.
    virtual int ColumnIndex(std::string_view column) const = 0;

    // The value of a column of the current row (the pending values during AddNew or Edit);
    // nullopt without a current row, for an unknown column or when reading failed.
    virtual std::optional<FieldValue> Read(int column) = 0;

    // Takes a value for the row being added or edited; a number column takes only a text that
    // is one number. Refused (false) outside AddNew/Edit; a refused value also makes the next
    // Update refuse, so that the row is stored whole or not at all.
    virtual bool Write(int column, std::string_view text) = 0;

    // A new empty row takes the following writes.
    virtual bool AddNew() = 0;
    // The current row takes the following writes.
    virtual bool Edit() = 0;
    // Stores the added or edited row in one step; false (and reported) when nothing was stored.
    virtual bool Update() = 0;
    // Removes the current row at once; the walk goes on with the row after it.
    virtual bool Delete() = 0;

    // The calls from BeginOperation to EndOperation are one operation, as a command's lookup (a
    // search, then the comparison with the row found) is: they share one wait for a file that
    // another running copy of the program holds, and a failure that makes ReadFailed true is
    // told even when the same was told before. A record set that never waits may ignore them.
    virtual void BeginOperation() {}
    virtual void EndOperation() {}
    // Whether the operation could not read what it asked for: a row's values, or the rows
    // themselves because another running copy held the file. A table that cannot be opened for
    // any other reason (missing, damaged) holds no rows to read and does not count.
    virtual bool ReadFailed() const { return false; }

    Field Fields(int position);
    Field Fields(std::string_view column);
};

// One column of a record set's current row, by position or by name.
class Field {
public:
    Field(RecordSet& rs, int column) : rs_(&rs), column_(column) {}

    // The value as text: a number becomes its default text (the plain conversion of a double,
    // so 1 reads "1"); nullopt without a current row, an unknown column or no stored value.
    std::optional<std::string> Text() const;
    // The value as a number; nullopt also for a text value.
    std::optional<double> Number() const;
    // True when the current row has no value in the column.
    bool IsNull() const;
    bool SetText(std::string_view text) const;

private:
    RecordSet* rs_;
    int column_;
};

// One operation of a record set for as long as it lives (RecordSet::BeginOperation).
class OneOperation {
public:
    explicit OneOperation(RecordSet& rs) : rs_(rs) { rs_.BeginOperation(); }
    ~OneOperation() { rs_.EndOperation(); }
    OneOperation(const OneOperation&) = delete;
    OneOperation& operator=(const OneOperation&) = delete;
    bool ReadFailed() const { return rs_.ReadFailed(); }

private:
    RecordSet& rs_;
};

// Re-opens a record set on a database file and table (set file, set table, refresh).
void OpenTable(RecordSet& rs, const std::string& path, const TableDef& table);

// Names in table order, kept in one block of text (a list of 100,000 names is one allocation
// instead of 100,000).
class NameList {
public:
    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](size_t i) const
    {
        const size_t begin = i ? ends_[i - 1] : 0;
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    void reserve(size_t names, size_t bytes);
    void push_back(std::string_view name);
    std::vector<std::string> Strings() const;

    class const_iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        const_iterator(const NameList* list, size_t i) : list_(list), i_(i) {}
        std::string_view operator*() const { return (*list_)[i_]; }
        const_iterator& operator++() { ++i_; return *this; }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
    private:
        const NameList* list_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    std::string text_;
    std::vector<uint32_t> ends_;
};

// Every row's name from the first row to the end, in table order (rows without a name are
// left out); the first row is current again afterwards.
NameList ListNames(RecordSet& rs);

// From the first row, stops on the first row whose name equals `name` ignoring case (both
// folded, core/TextCase.h; blanks count); false, at end-of-file, when no row has it.
bool FindIgnoringCase(RecordSet& rs, std::string_view name);

// From the first row, stops on the first row whose name equals `name` character for character;
// false, at end-of-file, when no row has it.
bool WalkToExact(RecordSet& rs, std::string_view name);

// Whether the current row's number in `column` differs from the lenient conversion of `text`.
// They are equal when they are the same double or, since a stored number is shown by its default
// text of at most 15 significant digits, when they have the same such text: a value typed with
// 16 or 17 digits still equals its stored row once the dialog shows that row again. A column
// without a number does not count as different; a value that cannot be read (no current row, or
// the file could not be read) always does.
bool NumberDiffers(RecordSet& rs, std::string_view column, std::string_view text);

// The current row's value of `column` as text; empty when there is none.
std::string TextOrEmpty(RecordSet& rs, std::string_view column);
