// A database file held by another running copy of the program: a connection of its own that
// takes the file exclusively (as a copy in the middle of a write does) for one step of a test.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

class HeldFile {
public:
    explicit HeldFile(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
    ~HeldFile() { sqlite3_close(db_); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    void Take() { EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK); }
    void LetGo() { EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }

    // Runs `step` while the file is held and lets it go after.
    template <class Step>
    void While(Step&& step)
    {
        Take();
        step();
        LetGo();
    }

private:
    sqlite3* db_ = nullptr;
};
