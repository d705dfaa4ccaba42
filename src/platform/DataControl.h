// The data control of the chemical and environment dialogs: a record set over one table of an
// SQLite database file, the table described by the caller's TableDef. Refresh reads the row identities and names of the whole table once and
// serves later refreshes from them for as long as the file is unchanged (the engine's data
// version and the file's identity tell); the other columns of a row are read when asked for.
// Failures never throw: the record set is then empty and the error report hook is told, once
// per attempt.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecordSet.h"

struct sqlite3;
struct sqlite3_stmt;

class DataControl final : public RecordSet {
public:
    // Shows a failure to the user; the program sets it once (a message box), tests capture it.
    // Without one, reports go to the standard error stream.
    using ErrorReport = std::function<void(const std::string& title, const std::string& text)>;
    static void SetErrorReport(ErrorReport report);
    // The same, giving back the report it replaced, so that a caller can take the reports of
    // one operation into a message of its own and then put the report back.
    static ErrorReport ExchangeErrorReport(ErrorReport report);

    // How long an operation (a refresh, a read, a save, a delete) waits in all for another
    // running copy of the program to release the file, however many statements it runs.
    static constexpr int kDefaultBusyTimeoutMs = 1500;

    DataControl();
    ~DataControl() override;
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    void SetBusyTimeout(int milliseconds);

    // How many refreshes read the table from the file; the others reused the rows already read.
    long TableReads() const { return tableReads_; }
    // How many times an operation found the file held by another copy and waited for it to be
    // released; however many statements an operation runs, it waits once, for at most the busy
    // timeout.
    long Waits() const { return waits_; }

    void SetDatabaseName(const std::string& path) override;
    void SetRecordSource(const TableDef& table) override;
    void Refresh() override;
    void MoveFirst() override;
    void MoveNext() override;
    bool Eof() const override;
    bool HasCurrentRow() const override;
    size_t RecordCount() const override { return entries_.size(); }
    std::optional<std::string_view> Name() const override;
    int ColumnIndex(std::string_view column) const override;
    std::optional<FieldValue> Read(int column) override;
    bool Write(int column, std::string_view text) override;
    bool AddNew() override;
    bool Edit() override;
    bool Update() override;
    bool Delete() override;
    void BeginOperation() override;
    void EndOperation() override;
    bool ReadFailed() const override { return readFailed_; }

    // Creates a new database file holding the empty table `table`; false, with the reason in
    // `error`, when the file exists already or cannot be made.
    static bool CreateDatabase(const std::string& path, const TableDef& table, std::string& error);

private:
    struct FileStamp {
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = -1;
        timespec mtime{};
        bool SameFile(const FileStamp& o) const { return dev == o.dev && ino == o.ino; }
        bool SameContent(const FileStamp& o) const;
    };
    // A row as the walks see it: its identity and where its name lies in names_.
    struct Entry {
        static constexpr uint32_t kNull = UINT32_MAX;  // length of a name never written
        int64_t rowid;
        uint32_t offset;
        uint32_t length;
        bool null() const { return length == kNull; }
    };
    enum class Pending { None, Adding, Editing };
    enum class Operation { Read, Save, Delete };

    // How long the next statements may wait for a file another copy holds. A command (begun by
    // BeginOperation, a save, a delete) waits once every time; the reads of the name boxes, which
    // refresh and read a row at every keystroke, wait only while no wait for the file has run
    // out since a statement on it last succeeded.
    enum class Wait { Once, UnlessHeld };
    // Starts the one wait the next statements share. Inside an operation begun by
    // BeginOperation the wait started there goes on.
    void StartOperation(Wait wait);
    // The file whose last wait ran out: held by another copy until a statement on it succeeds.
    bool Held() const { return !heldPath_.empty() && heldPath_ == path_; }
    void NoteSuccess() { heldPath_.clear(); }
    // Notes a statement's result: another copy holding the file makes the operation's read fail.
    void NoteReadResult(int rc);
    static int OnBusy(void* self, int count);
    bool Open(std::string& reason);
    void Close();
    bool LoadRows(std::string& reason);
    void ClearRows();
    bool StatFile(FileStamp& stamp, std::string& reason) const;
    const std::vector<FieldValue>* FetchRow(size_t index, Wait wait);
    // Binds the rowid and the name of the row as read, at `index` and the one after.
    int BindRow(sqlite3_stmt* st, int index, size_t entry) const;
    const TableDef* Def() const;
    std::string Noun() const;
    void CancelPending();
    bool CanWrite(Operation op, bool onCurrentRow);
    // Why changes cannot be saved (the file or its folder is read-only); empty when they can.
    std::string ReadOnlyReason() const;
    bool StorePending(std::string& reason);
    std::string SqlReason(int rc) const;
    void Fail(Operation op, const std::string& reason);
    void Report(const std::string& text);
    std::string_view NameAt(size_t index) const;
    Entry StoreName(int64_t rowid, const char* name, size_t length, bool null);

    std::string path_;
    const TableDef* source_ = nullptr;
    std::string openPath_;
    const TableDef* table_ = nullptr;
    sqlite3* db_ = nullptr;
    int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
    std::chrono::steady_clock::time_point deadline_{};
    bool waitCounted_ = false;  // the operation's wait has begun and was counted in waits_
    long waits_ = 0;
    std::string heldPath_;  // see Held
    int operationDepth_ = 0;  // BeginOperation calls not yet ended
    bool readFailed_ = false;  // since BeginOperation, see RecordSet::ReadFailed
    std::vector<sqlite3_stmt*> statements_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* dataVersion_ = nullptr;
    sqlite3_stmt* selectNames_ = nullptr;
    sqlite3_stmt* selectRow_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    bool readOnlyWarned_ = false;

    // The rows as last read, and what they were read from.
    std::vector<Entry> entries_;
    std::string names_;
    bool rowsValid_ = false;
    FileStamp loadedStamp_;
    int64_t loadedDataVersion_ = -1;
    int64_t loadedChanges_ = -1;
    long tableReads_ = 0;

    size_t pos_ = 0;
    bool onDeleted_ = false;
    int64_t cachedRowid_ = -1;
    std::vector<FieldValue> cachedRow_;

    Pending pending_ = Pending::None;
    std::vector<FieldValue> buffer_;
    std::vector<bool> dirty_;
    bool refused_ = false;
    bool addedAtEnd_ = false;

    bool attemptReported_ = false;
    std::string lastReadFailure_;
};
