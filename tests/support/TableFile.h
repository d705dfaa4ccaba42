// A database file in a fresh temporary folder holding one empty table, with the program's record
// set open on it and its error reports captured: the table logic is tested on the real engine.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/RecordSet.h"
#include "platform/DataControl.h"
#include "support/TempFolder.h"

class TableFile {
    // Made before the record set and removed after it.
    TempFolder temp_{"partivo-table"};
    std::string path_ = (temp_.Path() / "table.mdb").string();
    const TableDef& table_;

public:
    explicit TableFile(const TableDef& table) : table_(table)
    {
        std::string error;
        if (!DataControl::CreateDatabase(path_, table, error)) throw std::runtime_error(error);
        DataControl::SetErrorReport([this](const std::string&, const std::string& text) { reports.push_back(text); });
        OpenTable(rs, path_, table);
    }
    ~TableFile() { DataControl::SetErrorReport(nullptr); }
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Opens a second record set on the file, as another dialog or copy of the program would.
    void OpenOther(DataControl& other) const { OpenTable(other, path_, table_); }

    DataControl rs;
    std::vector<std::string> reports;
};
