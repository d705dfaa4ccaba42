/*
 * Keeps one table of an SQLite file as an in-memory list of entries, each a rowid with the first
 * column's value (the name), and writes additions, edits and deletions back to the file.
 * SetDatabaseName and SetRecordSource name the file and table; Refresh opens the file, prepares
 * the statements and reloads the list unless the file, the connection's change count and the data
 * version all show no change. MoveFirst, MoveNext and Eof walk the list; Read answers the name
 * from memory and fetches the other columns of the current row on demand; AddNew or Edit, then
 * Write, then Update store a record, and Delete removes one. Every statement of an operation
 * shares one deadline, which StartOperation sets and OnBusy spends; BeginOperation and
 * EndOperation nest, so a command of several statements waits and reports once. Failures become
 * messages in Fail and go through Report to the shared hook, or to standard error while no hook is
 * set.
 */
#include "platform/DataControl.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <utility>

#include "core/NumberRules.h"

namespace {

// One hook for every DataControl, held in a function-local static; while it is empty, Report
// writes to standard error.
DataControl::ErrorReport& ReportHook()
{
    static DataControl::ErrorReport hook;
    return hook;
}

// Statement texts are made only from the fixed names of the program's own table definitions.
std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Quoted column names joined in definition order: columns Name and Age give "Name", "Age".
std::string ColumnList(const TableDef& t)
{
    std::string s;
    for (const auto& c : t.columns) s += (s.empty() ? "" : ", ") + Quoted(c.name);
    return s;
}

// Text columns become TEXT, every other kind REAL: table T with Name (Text) and Age (Number) gives
// CREATE TABLE "T" ("Name" TEXT, "Age" REAL).
std::string CreateStatement(const TableDef& t)
{
    std::string s = "CREATE TABLE " + Quoted(t.name) + " (";
    for (size_t i = 0; i < t.columns.size(); ++i) {
        s += (i ? ", " : "") + Quoted(t.columns[i].name) +
             (t.columns[i].kind == ColumnKind::Text ? " TEXT" : " REAL");
    }
    return s + ")";
}

// The condition that picks the row that was read: the engine gives the rowid of a deleted row to
// the next one added, so the name must still be the one read as well. The rowid is bound at
// `index`, the name after it.
std::string SameRow(const TableDef& t, int index)
{
    // SameRow(t, 1) gives WHERE rowid = ?1 AND "Name" IS ?2 COLLATE BINARY; IS matches a NULL name
    // as well, and BINARY compares the bytes exactly, so a name differing only in case is another
    // row.
    return " WHERE rowid = ?" + std::to_string(index) + " AND " + Quoted(t.columns[0].name) + " IS ?" +
           std::to_string(index + 1) + " COLLATE BINARY";
}

// Integers and floats both come back as Number doubles. Text and blobs are read as bytes, with the
// pointer taken before the length, so embedded zero bytes are kept. Any other type returns the
// FieldValue as default-constructed.
FieldValue ColumnValue(sqlite3_stmt* st, int i)
{
    FieldValue v;
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        v.kind = FieldValue::Kind::Number;
        v.number = sqlite3_column_double(st, i);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        v.kind = FieldValue::Kind::Text;
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
        v.text.assign(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
        break;
    }
    default: break;
    }
    return v;
}

// A Null kind binds SQL NULL. Text is copied by the engine (SQLITE_TRANSIENT), so the buffer may
// change once the call returns. Returns the engine's code.
int Bind(sqlite3_stmt* st, int index, const FieldValue& v)
{
    switch (v.kind) {
    case FieldValue::Kind::Number: return sqlite3_bind_double(st, index, v.number);
    case FieldValue::Kind::Text:
        return sqlite3_bind_text64(st, index, v.text.data(), v.text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    case FieldValue::Kind::Null: break;
    }
    return sqlite3_bind_null(st, index);
}

// Runs a statement that returns no rows and resets it; the engine's result code.
int Run(sqlite3_stmt* st)
{
    // Reset and cleared bindings leave the statement ready for its next use with no value left
    // over; a row returned still counts as done.
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

// What a report says after its summary line and a blank line (HeldReports reads it back).
std::string FileAndReason(const std::string& path, const std::string& reason)
{
    // With an empty path: "File: (none)\nReason: <reason>.".
    return "File: " + (path.empty() ? std::string("(none)") : path) + "\nReason: " + reason + ".";
}

// Why a save or delete is refused when its row is no longer the one that was read.
constexpr const char* kChangedElsewhere = "it was changed or deleted by another user since it was read";

// Turns the errno of a failed stat into the reason shown; codes not listed use the C library's own
// text.
std::string FileReason(int err)
{
    switch (err) {
    case ENOENT: return "the file does not exist";
    case EACCES:
    case EPERM: return "permission to open the file was denied";
    default: return std::strerror(err);
    }
}

}  // namespace

// Replaces the hook for every DataControl at once.
void DataControl::SetErrorReport(ErrorReport report) { ReportHook() = std::move(report); }

// Hands back the previous hook, so a caller can put it back afterwards.
DataControl::ErrorReport DataControl::ExchangeErrorReport(ErrorReport report)
{
    return std::exchange(ReportHook(), std::move(report));
}

DataControl::DataControl() = default;

// Close finalizes the prepared statements before it closes the connection.
DataControl::~DataControl() { Close(); }

void DataControl::SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

// Inside an operation begun with BeginOperation, the deadline already set stays, so the whole
// command shares it. Wait::Once always allows the full busy timeout; UnlessHeld allows none while
// Held() is true. Clearing waitCounted_ lets the next busy wait count once in waits_.
void DataControl::StartOperation(Wait wait)
{
    if (operationDepth_ > 0) return;
    waitCounted_ = false;
    const bool waits = wait == Wait::Once || !Held();
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(waits ? busyTimeoutMs_ : 0);
}

// Only the outermost call starts the deadline and clears readFailed_ and attemptReported_, so the
// command's first failure is reported.
void DataControl::BeginOperation()
{
    if (operationDepth_ > 0) {
        ++operationDepth_;
        return;
    }
    StartOperation(Wait::Once);
    operationDepth_ = 1;
    readFailed_ = false;
    attemptReported_ = false;
}

// A call with no operation open does nothing.
void DataControl::EndOperation()
{
    if (operationDepth_ > 0) --operationDepth_;
}

// Extended result codes are on, so the low byte gives the primary code; a busy or locked read
// marks the command, so Fail reports it again even when the text repeats.
void DataControl::NoteReadResult(int rc)
{
    const int code = rc & 0xFF;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) readFailed_ = true;
}

// The engine's own timeout starts again for every statement; this one ends at the deadline of the
// operation, so an operation of several statements waits no longer than one.
int DataControl::OnBusy(void* self, int count)
{
    auto* dc = static_cast<DataControl*>(self);
    using namespace std::chrono;
    const auto left = duration_cast<milliseconds>(dc->deadline_ - steady_clock::now()).count();
    // Past the deadline the path is recorded as held and 0 is returned, so the engine gives up
    // with SQLITE_BUSY.
    if (left <= 0) {
        dc->heldPath_ = dc->path_;
        return 0;
    }
    // Counts one wait per operation, however many times the engine retries.
    if (!dc->waitCounted_) {
        dc->waitCounted_ = true;
        ++dc->waits_;
    }
    // Sleeps grow with the retry count and the last step repeats: count 3 sleeps 10 ms, count 20
    // sleeps 100 ms, each capped by the time left (30 ms left with a 50 ms step sleeps 30).
    // Returning 1 makes the engine try again.
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int step = kSteps[std::min<size_t>(static_cast<size_t>(count), std::size(kSteps) - 1)];
    sqlite3_sleep(static_cast<int>(std::min<long long>(step, left)));
    return 1;
}

// Refuses any path that stat finds, whatever kind of file it is. Otherwise it creates the file
// holding just this table. The error comes from the connection when one was opened, else from the
// code alone; closing a null handle does nothing.
bool DataControl::CreateDatabase(const std::string& path, const TableDef& table, std::string& error)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0) {
        error = "the file exists already";
        return false;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, CreateStatement(table).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

// The same file, with the same size and modification time down to the nanosecond.
bool DataControl::FileStamp::SameContent(const FileStamp& o) const
{
    return SameFile(o) && size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
}

// Takes effect at the next Refresh.
void DataControl::SetDatabaseName(const std::string& path) { path_ = path; }

// Keeps a pointer to the definition, not a copy, so the definition must outlive its use; it takes
// effect at the next Refresh.
void DataControl::SetRecordSource(const TableDef& table) { source_ = &table; }

// stat follows symbolic links; anything but a regular file is refused, and the reason comes from
// errno.
bool DataControl::StatFile(FileStamp& stamp, std::string& reason) const
{
    struct stat st{};
    if (::stat(path_.c_str(), &st) != 0) {
        reason = FileReason(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = "it is not a file";
        return false;
    }
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    stamp.size = st.st_size;
    stamp.mtime = st.st_mtim;
    return true;
}

// Statements are finalized before the connection closes. readOnlyWarned_ is cleared, so a file
// opened again warns again, and the rows are dropped.
void DataControl::Close()
{
    for (sqlite3_stmt* st : statements_) sqlite3_finalize(st);
    statements_.clear();
    begin_ = commit_ = rollback_ = dataVersion_ = selectNames_ = selectRow_ = insert_ = delete_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    openPath_.clear();
    table_ = nullptr;
    readOnlyWarned_ = false;
    ClearRows();
}

// A cachedRowid_ of -1 means no row is cached.
void DataControl::ClearRows()
{
    entries_.clear();
    names_.clear();
    rowsValid_ = false;
    pos_ = 0;
    onDeleted_ = false;
    cachedRowid_ = -1;
}

// Maps the primary code to the reason shown; other codes take the connection's message, or the
// code's own text when there is no connection.
std::string DataControl::SqlReason(int rc) const
{
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "the file is in use by another copy of the program; try again in a moment";
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return "the file is damaged or is not a database";
    case SQLITE_READONLY: return "the file is read-only";
    case SQLITE_FULL: return "the disk is full";
    // Covers every extended I/O error code.
    case SQLITE_IOERR:
        // Past a file-size limit a write fails as on a full disk.
        if (db_ && sqlite3_system_errno(db_) == EFBIG) return "the disk is full";
        return "the file could not be read or written";
    case SQLITE_CANTOPEN: return "the file could not be opened";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "permission was denied";
    default: break;
    }
    return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
}

// table_ is taken from source_ here, so Refresh can tell when another table has been named since.
// The connection is opened without its mutex and without CREATE, so a missing file fails instead
// of being made.
bool DataControl::Open(std::string& reason)
{
    table_ = source_;
    if (!table_ || table_->columns.empty()) {
        reason = "no table was named";
        return false;
    }
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        reason = SqlReason(rc);
        Close();
        return false;
    }
    openPath_ = path_;
    // From here on every code must be masked with 0xFF before it is compared with a primary code.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, &DataControl::OnBusy, this);
    // The table is read from end to end and then kept here; a small page cache serves the
    // lookups of single rows.
    sqlite3_exec(db_, "PRAGMA cache_size = -256", nullptr, nullptr, nullptr);

    // A negative cache_size counts KiB, so the cache above holds 256 KiB.
    const std::string t = Quoted(table_->name);
    const std::string cols = ColumnList(*table_);
    std::string marks;
    for (size_t i = 0; i < table_->columns.size(); ++i) marks += i ? ", ?" : "?";
    // Each statement is prepared once into its slot and reused for the life of the connection.
    const std::pair<sqlite3_stmt**, std::string> texts[] = {
        {&begin_, "BEGIN"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&dataVersion_, "PRAGMA data_version"},
        {&selectNames_, "SELECT rowid, " + Quoted(table_->columns[0].name) + " FROM " + t + " ORDER BY rowid"},
        {&selectRow_, "SELECT " + cols + " FROM " + t + SameRow(*table_, 1)},
        {&insert_, "INSERT INTO " + t + " (" + cols + ") VALUES (" + marks + ")"},
        {&delete_, "DELETE FROM " + t + SameRow(*table_, 1)},
    };
    // Each statement that prepares is pushed to statements_, so Close finalizes it; a failure
    // partway through closes those already made. SQLITE_ERROR here usually means the table or a
    // column is missing.
    for (const auto& [slot, sql] : texts) {
        rc = sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if (rc != SQLITE_OK) {
            const std::string engine = sqlite3_errmsg(db_);
            const int code = rc & 0xFF;
            reason = code == SQLITE_ERROR
                         ? "the file holds no complete table \"" + std::string(table_->name) + "\" (" + engine + ")"
                         : SqlReason(rc);
            NoteReadResult(rc);
            Close();
            return false;
        }
        statements_.push_back(*slot);
    }
    return true;
}

// Reads data_version and every (rowid, name) between BEGIN and COMMIT. On any failure it rolls
// back if a transaction is still open and leaves the list empty and invalid.
bool DataControl::LoadRows(std::string& reason)
{
    ClearRows();
    int rc = Run(begin_);
    int64_t version = -1;
    if (rc == SQLITE_DONE) {
        rc = sqlite3_step(dataVersion_);
        if (rc == SQLITE_ROW) {
            version = sqlite3_column_int64(dataVersion_, 0);
            rc = SQLITE_DONE;
        }
        sqlite3_reset(dataVersion_);
    }
    if (rc == SQLITE_DONE) {
        // Room for more rows than the file can hold costs nothing until it is used, and saves
        // the copying of a growing table.
        const auto room = static_cast<size_t>(std::min<off_t>(loadedStamp_.size, off_t(1) << 28));
        // Up to 256 MiB of the file's size is counted: a 64 KiB file reserves 4096 entries and
        // 32768 bytes of names.
        entries_.reserve(room / 16);
        names_.reserve(room / 2);
        // The NULL test comes before the bytes are read, so a NULL name and an empty name stay
        // distinct.
        while ((rc = sqlite3_step(selectNames_)) == SQLITE_ROW) {
            const bool null = sqlite3_column_type(selectNames_, 1) == SQLITE_NULL;
            const auto* p = static_cast<const char*>(sqlite3_column_blob(selectNames_, 1));
            const auto n = static_cast<size_t>(sqlite3_column_bytes(selectNames_, 1));
            entries_.push_back(StoreName(sqlite3_column_int64(selectNames_, 0), p, n, null));
        }
        sqlite3_reset(selectNames_);
    }
    if (rc == SQLITE_DONE) rc = Run(commit_);
    if (rc != SQLITE_DONE) {
        reason = SqlReason(rc);
        NoteReadResult(rc);
        if (!sqlite3_get_autocommit(db_)) Run(rollback_);
        ClearRows();
        return false;
    }
    loadedDataVersion_ = version;
    // Recording the connection's total changes lets Refresh notice this program's own writes,
    // which leave data_version as it was.
    loadedChanges_ = sqlite3_total_changes64(db_);
    rowsValid_ = true;
    NoteSuccess();
    ++tableReads_;
    return true;
}

// Drops any pending add or edit and returns to the first row before it checks the file.
void DataControl::Refresh()
{
    CancelPending();
    attemptReported_ = false;
    onDeleted_ = false;
    pos_ = 0;
    cachedRowid_ = -1;
    StartOperation(Wait::UnlessHeld);

    std::string reason;
    FileStamp stamp;
    if (path_.empty()) {
        Close();
        Fail(Operation::Read, "no database file was named");
        return;
    }
    if (!StatFile(stamp, reason)) {
        Close();
        Fail(Operation::Read, reason);
        return;
    }
    // Another file, another table, or the same path now naming a different file: start afresh.
    if (db_ && (openPath_ != path_ || table_ != source_ || !loadedStamp_.SameFile(stamp))) {
        Close();
    }
    if (!db_ && !Open(reason)) {
        Fail(Operation::Read, reason);
        return;
    }

    // Skips the reload only when the stamp is unchanged, this connection has written nothing since
    // the load, and data_version still matches.
    if (rowsValid_ && loadedStamp_.SameContent(stamp) && sqlite3_total_changes64(db_) == loadedChanges_) {
        int rc = sqlite3_step(dataVersion_);
        const int64_t version = rc == SQLITE_ROW ? sqlite3_column_int64(dataVersion_, 0) : -1;
        sqlite3_reset(dataVersion_);
        if (rc == SQLITE_ROW) NoteSuccess();
        // Rows read from a file unchanged since are still its rows, also while another copy
        // holds it and its version cannot be asked; a failure told meanwhile is not told again
        // until the file is read.
        if (rc == SQLITE_ROW && version == loadedDataVersion_) {
            lastReadFailure_.clear();
            return;
        }
        // While the file is busy the rows already read are kept as they are.
        if ((rc & 0xFF) == SQLITE_BUSY) return;
        if (rc != SQLITE_ROW) {
            ClearRows();
            Fail(Operation::Read, SqlReason(rc));
            return;
        }
    }
    // The stamp is stored before loading, so LoadRows sizes its reservation from the current file.
    loadedStamp_ = stamp;
    if (!LoadRows(reason)) {
        Fail(Operation::Read, reason);
        return;
    }
    lastReadFailure_.clear();
    // The read-only warning is given once per open file.
    if (readOnlyWarned_) return;
    const std::string readOnly = ReadOnlyReason();
    if (!readOnly.empty()) {
        readOnlyWarned_ = true;
        Report("The stored " + std::string(table_->noun) +
               "s can be used, but changes to them cannot be saved.\n\n" + FileAndReason(path_, readOnly));
    }
}

// Gives an empty string when the file and its folder are both writable.
std::string DataControl::ReadOnlyReason() const
{
    if (sqlite3_db_readonly(db_, "main") == 1) return "the file is read-only";
    // Every change makes a journal file beside the database, so the folder must be writable too.
    std::string folder = std::filesystem::path(path_).parent_path().string();
    // A bare file name lies in the current folder.
    if (folder.empty()) folder = ".";
    // AT_EACCESS checks with the effective user and group. Only a permission or read-only file
    // system error counts; any other failure of the check is not treated as read-only.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS)) {
        return "the folder " + folder + " is read-only";
    }
    return {};
}

// Also forgets a refused Write, so the next Update starts clean.
void DataControl::CancelPending()
{
    pending_ = Pending::None;
    buffer_.clear();
    dirty_.clear();
    refused_ = false;
}

void DataControl::MoveFirst()
{
    CancelPending();
    onDeleted_ = false;
    pos_ = 0;
}

// After Delete the entry is already erased, so pos_ points at the next row; clearing onDeleted_
// makes that row current without moving. At the end pos_ stays at the size, which is Eof.
void DataControl::MoveNext()
{
    CancelPending();
    if (onDeleted_) {
        onDeleted_ = false;  // the row after the deleted one has moved into its place
    } else if (pos_ < entries_.size()) {
        ++pos_;
    }
}

bool DataControl::Eof() const { return pos_ >= entries_.size(); }

// While a record is being added it is current even at Eof; a deleted row is not.
bool DataControl::HasCurrentRow() const
{
    return pending_ == Pending::Adding || (!onDeleted_ && pos_ < entries_.size());
}

// An entry holds the rowid, its name's offset in names_ and the name's length, or kNull for a NULL
// name; names are only appended, never removed.
DataControl::Entry DataControl::StoreName(int64_t rowid, const char* name, size_t length, bool null)
{
    Entry e{rowid, static_cast<uint32_t>(names_.size()), null ? Entry::kNull : static_cast<uint32_t>(length)};
    if (!null && name) names_.append(name, length);
    return e;
}

// The view points into names_ and is valid only until the next name is stored.
std::string_view DataControl::NameAt(size_t index) const
{
    const Entry& e = entries_[index];
    return std::string_view(names_).substr(e.offset, e.length);
}

// While an add or edit is pending, the name is the buffer's first column; otherwise it is the
// current entry's.
std::optional<std::string_view> DataControl::Name() const
{
    if (pending_ != Pending::None) {
        const FieldValue& v = buffer_[0];
        if (v.kind == FieldValue::Kind::Null) return std::nullopt;
        return std::string_view(v.text);
    }
    if (!HasCurrentRow() || entries_[pos_].null()) return std::nullopt;
    return NameAt(pos_);
}

// The table open now, or the one named for the next refresh.
const TableDef* DataControl::Def() const { return table_ ? table_ : source_; }

// "record" when no table is named.
std::string DataControl::Noun() const
{
    const TableDef* t = Def();
    return t ? std::string(t->noun) : std::string("record");
}

int DataControl::ColumnIndex(std::string_view column) const
{
    const TableDef* t = Def();
    return t ? t->ColumnIndex(column) : -1;
}

// A one-row cache keyed by rowid serves repeated reads of the same row. SQLITE_NOTFOUND means no
// row now matches both the rowid and the name. It marks readFailed_ and always reports engine
// errors; a missing row is reported only inside a command.
const std::vector<FieldValue>* DataControl::FetchRow(size_t index, Wait wait)
{
    const int64_t rowid = entries_[index].rowid;
    if (cachedRowid_ == rowid) return &cachedRow_;
    StartOperation(wait);
    int rc = BindRow(selectRow_, 1, index);
    if (rc == SQLITE_OK) rc = sqlite3_step(selectRow_);
    if (rc == SQLITE_ROW) {
        cachedRow_.clear();
        for (int i = 0; i < sqlite3_column_count(selectRow_); ++i) cachedRow_.push_back(ColumnValue(selectRow_, i));
        cachedRowid_ = rowid;
        NoteSuccess();
        rc = SQLITE_DONE;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_NOTFOUND;  // changed or removed by another copy of the program since the refresh
    }
    sqlite3_reset(selectRow_);
    sqlite3_clear_bindings(selectRow_);
    if (rc == SQLITE_DONE) return &cachedRow_;
    readFailed_ = true;
    if (rc != SQLITE_NOTFOUND) {
        Fail(Operation::Read, SqlReason(rc));
    } else if (operationDepth_ > 0) {
        // A command stops here, and says why.
        Fail(Operation::Read, kChangedElsewhere);
    }
    return nullptr;
}

// Binds the rowid at index and the name (or NULL) at index + 1, the order SameRow expects.
int DataControl::BindRow(sqlite3_stmt* st, int index, size_t entry) const
{
    const Entry& e = entries_[entry];
    int rc = sqlite3_bind_int64(st, index, e.rowid);
    if (rc != SQLITE_OK) return rc;
    if (e.null()) return sqlite3_bind_null(st, index + 1);
    const std::string_view name = NameAt(entry);
    return sqlite3_bind_text64(st, index + 1, name.data(), name.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Out-of-range columns give nullopt. Column 0 is answered from memory without touching the file;
// the others need FetchRow, which may fail or wait.
std::optional<FieldValue> DataControl::Read(int column)
{
    if (!table_ || column < 0 || column >= static_cast<int>(table_->columns.size())) return std::nullopt;
    const auto c = static_cast<size_t>(column);
    if (pending_ != Pending::None) return buffer_[c];
    if (!HasCurrentRow()) return std::nullopt;
    if (c == 0) {
        FieldValue v;
        if (!entries_[pos_].null()) {
            v.kind = FieldValue::Kind::Text;
            v.text = NameAt(pos_);
        }
        return v;
    }
    const auto* row = FetchRow(pos_, Wait::UnlessHeld);
    if (!row) return std::nullopt;
    return (*row)[c];
}

// Clearing attemptReported_ lets a write's failure be reported even after a read failure was told;
// any pending add or edit is dropped first.
bool DataControl::CanWrite(Operation op, bool onCurrentRow)
{
    attemptReported_ = false;
    CancelPending();
    if (!db_ || !rowsValid_) {
        Fail(op, "the database file could not be opened");
        return false;
    }
    if (const std::string readOnly = ReadOnlyReason(); !readOnly.empty()) {
        Fail(op, readOnly);
        return false;
    }
    if (onCurrentRow && !HasCurrentRow()) {
        Fail(op, "there is no current " + Noun() + (op == Operation::Delete ? " to delete" : " to change"));
        return false;
    }
    return true;
}

// Starts an empty buffer with nothing written. addedAtEnd_ decides where the cursor goes after the
// save: with 3 entries at Eof, the new one makes 4 and pos_ becomes 4, still Eof; elsewhere pos_
// stays on its row.
bool DataControl::AddNew()
{
    if (!CanWrite(Operation::Save, false)) return false;
    pending_ = Pending::Adding;
    buffer_.assign(table_->columns.size(), FieldValue{});
    dirty_.assign(table_->columns.size(), false);
    addedAtEnd_ = Eof();
    return true;
}

// The buffer starts as the row's current values in the file, read with a full wait.
bool DataControl::Edit()
{
    if (!CanWrite(Operation::Save, true)) return false;
    const auto* row = FetchRow(pos_, Wait::Once);
    if (!row) {
        Fail(Operation::Save, kChangedElsewhere);
        return false;
    }
    pending_ = Pending::Editing;
    buffer_ = *row;
    dirty_.assign(table_->columns.size(), false);
    return true;
}

// Number columns accept only text that IsNumeric accepts and LenientConvert can hold without
// overflow; a refusal sets refused_, so Update ends without a second report. Text is stored as
// given.
bool DataControl::Write(int column, std::string_view text)
{
    if (pending_ == Pending::None) {
        Fail(Operation::Save, "no " + Noun() + " was being added or changed");
        return false;
    }
    if (column < 0 || column >= static_cast<int>(buffer_.size())) {
        refused_ = true;
        Fail(Operation::Save, "the table has no such column");
        return false;
    }
    const auto c = static_cast<size_t>(column);
    FieldValue v;
    if (table_->columns[c].kind == ColumnKind::Number) {
        const LenientResult n = LenientConvert(text);
        if (!IsNumeric(text) || n.overflow) {
            refused_ = true;
            Fail(Operation::Save, "the value \"" + std::string(text) + "\" for " + std::string(table_->columns[c].name) +
                                      " is not a number that can be stored");
            return false;
        }
        v.kind = FieldValue::Kind::Number;
        v.number = n.value;
    } else {
        v.kind = FieldValue::Kind::Text;
        v.text = text;
    }
    buffer_[c] = std::move(v);
    dirty_[c] = true;
    return true;
}

bool DataControl::StorePending(std::string& reason)
{
    int rc = SQLITE_DONE;
    // An insert binds every column from 1; the new entry is appended at the end of the list with
    // the rowid the engine gave it.
    if (pending_ == Pending::Adding) {
        for (size_t i = 0; i < buffer_.size() && rc == SQLITE_DONE; ++i) {
            if (Bind(insert_, static_cast<int>(i) + 1, buffer_[i]) != SQLITE_OK) rc = SQLITE_ERROR;
        }
        if (rc == SQLITE_DONE) rc = Run(insert_);
        sqlite3_reset(insert_);
        sqlite3_clear_bindings(insert_);
        if (rc != SQLITE_DONE) {
            reason = SqlReason(rc);
            return false;
        }
        const FieldValue& name = buffer_[0];
        entries_.push_back(StoreName(sqlite3_last_insert_rowid(db_), name.text.data(), name.text.size(),
                                     name.kind == FieldValue::Kind::Null));
        if (addedAtEnd_) pos_ = entries_.size();
        return true;
    }

    // Only the columns written are set, so that another type's values stay as they were.
    std::string sql;
    int written = 0;
    for (size_t i = 0; i < buffer_.size(); ++i) {
        if (!dirty_[i]) continue;
        sql += (sql.empty() ? "" : ", ") + Quoted(table_->columns[i].name) + " = ?";
        ++written;
    }
    // An edit that wrote nothing succeeds without touching the file.
    if (written == 0) return true;
    sql = "UPDATE " + Quoted(table_->name) + " SET " + sql + SameRow(*table_, written + 1);
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    int index = 1;
    for (size_t i = 0; i < buffer_.size() && rc == SQLITE_OK; ++i) {
        if (dirty_[i]) rc = Bind(st, index++, buffer_[i]);
    }
    const int64_t rowid = entries_[pos_].rowid;
    if (rc == SQLITE_OK) rc = BindRow(st, index, pos_);
    if (rc == SQLITE_OK) rc = Run(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        reason = SqlReason(rc);
        return false;
    }
    // No row changed means the row no longer matches the rowid and name that were read.
    if (sqlite3_changes64(db_) != 1) {
        reason = kChangedElsewhere;
        return false;
    }
    // A new name replaces the entry, so the list and the file agree.
    if (dirty_[0]) {
        const FieldValue& name = buffer_[0];
        entries_[pos_] = StoreName(rowid, name.text.data(), name.text.size(), name.kind == FieldValue::Kind::Null);
    }
    if (cachedRowid_ == rowid) cachedRowid_ = -1;
    return true;
}

// The buffer is dropped whether or not the save succeeds, so a failed Update needs a new AddNew or
// Edit.
bool DataControl::Update()
{
    if (pending_ == Pending::None) {
        Fail(Operation::Save, "no " + Noun() + " was being added or changed");
        return false;
    }
    if (refused_) {
        CancelPending();  // the refusal was reported when the value was written
        return false;
    }
    std::string reason;
    StartOperation(Wait::Once);
    const bool stored = StorePending(reason);
    CancelPending();
    if (stored) NoteSuccess();
    if (!stored) Fail(Operation::Save, reason);
    return stored;
}

// The entry is erased and onDeleted_ set, so the next MoveNext lands on the row that took its
// place.
bool DataControl::Delete()
{
    if (!CanWrite(Operation::Delete, true)) return false;
    const int64_t rowid = entries_[pos_].rowid;
    StartOperation(Wait::Once);
    int rc = BindRow(delete_, 1, pos_);
    if (rc == SQLITE_OK) rc = Run(delete_);
    sqlite3_clear_bindings(delete_);
    if (rc != SQLITE_DONE) {
        Fail(Operation::Delete, SqlReason(rc));
        return false;
    }
    if (sqlite3_changes64(db_) != 1) {
        Fail(Operation::Delete, kChangedElsewhere);
        return false;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos_));
    onDeleted_ = true;
    NoteSuccess();
    if (cachedRowid_ == rowid) cachedRowid_ = -1;
    return true;
}

// Builds the summary line from the noun and the operation. A repeated read failure is told once
// until a read succeeds, except when a command's own read failed.
void DataControl::Fail(Operation op, const std::string& reason)
{
    const std::string noun = Noun();
    std::string what;
    switch (op) {
    case Operation::Read: what = "The stored " + noun + "s could not be read."; break;
    case Operation::Save: what = "The " + noun + " was not saved."; break;
    case Operation::Delete: what = "The " + noun + " was not deleted."; break;
    }
    const std::string text = what + "\n\n" + FileAndReason(path_, reason);
    // The name box refreshes at every keystroke: the same read failure is told only once
    // until a read succeeds again. A failure that stops a command is told each time.
    if (op == Operation::Read) {
        if (text == lastReadFailure_ && !(operationDepth_ > 0 && readFailed_)) {
            attemptReported_ = true;
            return;
        }
        lastReadFailure_ = text;
    }
    Report(text);
}

// At most one message per attempt; the title is the table's title, or "Database" when no table is
// named.
void DataControl::Report(const std::string& text)
{
    if (attemptReported_) return;
    attemptReported_ = true;
    const TableDef* t = Def();
    const std::string title = t ? std::string(t->title) : std::string("Database");
    if (ReportHook()) {
        ReportHook()(title, text);
    } else {
        std::cerr << title << ": " << text << '\n';
    }
}
