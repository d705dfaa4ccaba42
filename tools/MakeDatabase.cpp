// Builds a database file from its text seed, only where no file of that name exists yet, so that
// a rebuild never overwrites the records a user has added or changed.
//   partivo_makedb SEED TABLE OUTPUT
// The rows go in through the program's own record set, so they are stored exactly as the program
// stores what a user types.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "chemical_input/ChemTable.h"
#include "environment_input/EnvTable.h"
#include "platform/DataControl.h"

namespace {

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t bar = line.find('|', start);
        cells.push_back(Trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos) return cells;
        start = bar + 1;
    }
}

// The tables a seed can fill, by the name given on the command line.
const TableDef* FindTable(const std::string& name)
{
    for (const TableDef* t : {&ChemTable::kTable, &EnvTable::kTable}) {
        if (t->name == name) return t;
    }
    return nullptr;
}

int Fail(const std::string& what)
{
    std::cerr << "partivo_makedb: " << what << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) return Fail("usage: partivo_makedb SEED TABLE OUTPUT");
    const std::string seedPath = argv[1], table = argv[2], output = argv[3];
    namespace fs = std::filesystem;

    std::error_code ec;
    if (fs::symlink_status(output, ec).type() != fs::file_type::not_found) {
        std::cout << "Keeping the existing " << output << '\n';
        return 0;
    }
    const TableDef* def = FindTable(table);
    if (!def) return Fail("unknown table " + table);
    std::ifstream seed(seedPath);
    if (!seed) return Fail("cannot read " + seedPath);

    fs::create_directories(fs::path(output).parent_path(), ec);
    const std::string temp = output + ".new" + std::to_string(::getpid());
    fs::remove(temp, ec);
    std::string error;
    if (!DataControl::CreateDatabase(temp, *def, error)) return Fail(temp + ": " + error);
    auto discard = [&](const std::string& what) {
        fs::remove(temp, ec);
        return Fail(what);
    };

    std::string reported;
    DataControl::SetErrorReport([&](const std::string&, const std::string& text) { reported = text; });
    DataControl dc;
    dc.SetDatabaseName(temp);
    dc.SetRecordSource(*def);
    dc.Refresh();
    if (!reported.empty()) return discard(reported);

    std::vector<std::string> header;
    std::string line;
    int lineNo = 0, rows = 0;
    while (std::getline(seed, line)) {
        ++lineNo;
        const std::string where = seedPath + ":" + std::to_string(lineNo) + ": ";
        if (Trim(line).empty() || Trim(line)[0] == '#') continue;
        const auto cells = Cells(line);
        if (header.empty()) {
            header = cells;
            if (header.size() != def->columns.size()) return discard(where + "the header must name every column");
            for (size_t i = 0; i < header.size(); ++i) {
                if (header[i] != def->columns[i].name) return discard(where + "column " + header[i] + " is out of place");
            }
            continue;
        }
        if (cells.size() > header.size()) return discard(where + "more cells than columns");
        if (cells[0].empty()) return discard(where + "a row needs its name");
        if (!dc.AddNew()) return discard(where + reported);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].empty() && !dc.Fields(static_cast<int>(i)).SetText(cells[i])) return discard(where + reported);
        }
        if (!dc.Update()) return discard(where + reported);
        ++rows;
    }
    if (header.empty()) return discard(seedPath + ": no header line");

    // Link, not rename: a file that appeared meanwhile is kept, never replaced.
    if (::link(temp.c_str(), output.c_str()) != 0) {
        const int err = errno;
        fs::remove(temp, ec);
        if (err == EEXIST) {
            std::cout << "Keeping the existing " << output << '\n';
            return 0;
        }
        return Fail(output + ": " + std::strerror(err));
    }
    fs::remove(temp, ec);
    std::cout << "Made " << output << " with " << rows << " rows\n";
    return 0;
}
