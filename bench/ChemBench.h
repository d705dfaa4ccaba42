// What the chemical-table benchmarks share: a table of 100,000 type 1 chemicals made once in a
// temporary folder, the raw scan of its name column that every figure is a ratio to, and a
// reporter that keeps each benchmark's time.
#pragma once

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "chemical_input/ChemTable.h"
#include "platform/DataControl.h"

namespace ChemBench {

namespace fs = std::filesystem;

inline constexpr int kRows = 100000;

inline std::string& DbPath()
{
    static std::string path;
    return path;
}

inline std::string NameOf(int i)
{
    static const char* kinds[] = {"chlorobenzene", "Methyl ether", "PCB congener", "Alkane", "Phenol"};
    return "Test " + std::string(kinds[i % 5]) + " no. " + std::to_string(i);
}

// Makes the table once, in one transaction.
inline bool MakeTable()
{
    std::string pattern = (fs::temp_directory_path() / "partivo-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    DbPath() = pattern + "/PvChemDB.mdb";
    std::string error;
    if (!DataControl::CreateDatabase(DbPath(), ChemTable::kTable, error)) {
        std::cerr << error << '\n';
        return false;
    }
    sqlite3* db = nullptr;
    sqlite3_open(DbPath().c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Chemicals (ChemName, Type, MW, PropertyTemp, S, VP, MP, LogKow) "
                       "VALUES (?, 1, ?, 25, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (int i = 1; i <= kRows; ++i) {
        const std::string name = NameOf(i);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 2, 50 + i % 400);
        sqlite3_bind_double(st, 3, 1e-3 * (1 + i % 997));
        sqlite3_bind_double(st, 4, 1e-2 * (1 + i % 991));
        sqlite3_bind_double(st, 5, -50 + i % 300);
        sqlite3_bind_double(st, 6, 1 + (i % 60) / 10.0);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

inline size_t ScanNames(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ChemName FROM Chemicals", -1, &st, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
        bytes += static_cast<size_t>(sqlite3_column_bytes(st, 0));
    }
    sqlite3_finalize(st);
    return bytes;
}

// Reads every name through a connection that stays open: the yardstick of the ratios.
inline void RawScan(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(ScanNames(db));
    sqlite3_close(db);
}

// The same scan from a connection opened for it, as a first refresh has to.
inline void RawScanNewConnection(benchmark::State& state)
{
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        benchmark::DoNotOptimize(ScanNames(db));
        sqlite3_close(db);
    }
}


}  // namespace ChemBench
