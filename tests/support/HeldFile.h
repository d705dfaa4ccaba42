// A database file held by another running copy of the program: a connection of its own that
// takes the file exclusively (as a copy in the middle of a write does) for one step of a test.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

class HeldFile {
public:
    explicit HeldFile(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
    ~HeldFile() { sqlite3_close(db_); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Runs `step` while the file is held and lets it go after; how long the step took, in ms.
    template <class Step>
    double While(Step&& step)
    {
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        return std::chrono::duration<double, std::milli>(took).count();
    }

private:
    sqlite3* db_ = nullptr;
};
