// The record set over a chemical table of 100,000 rows, beside a raw scan of its name column by
// the engine's own interface. Prints every figure as a ratio to the raw scan at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "chemical_input/ChemTable.h"
#include "ChemBench.h"
#include "core/RecordSet.h"
#include "platform/DataControl.h"
#include "platform/Forms.h"

#include <QApplication>

namespace fs = std::filesystem;

namespace {

using namespace ChemBench;

void FirstRefreshAndListFill(benchmark::State& state)
{
    for (auto _ : state) {
        DataControl dc;
        OpenTable(dc, DbPath(), ChemTable::kTable);
        auto names = ListNames(dc);
        if (names.size() != kRows) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(names);
    }
}

// A record set that has read the table once, as the name box's data control has.
DataControl& Warm()
{
    static std::unique_ptr<DataControl> dc;
    if (!dc) {
        dc = std::make_unique<DataControl>();
        OpenTable(*dc, DbPath(), ChemTable::kTable);
    }
    return *dc;
}

void RefreshUnchanged(benchmark::State& state)
{
    DataControl& dc = Warm();
    for (auto _ : state) OpenTable(dc, DbPath(), ChemTable::kTable);
}

void ExactWalkToLast(benchmark::State& state)
{
    DataControl& dc = Warm();
    dc.Refresh();
    const std::string last = NameOf(kRows);
    for (auto _ : state) {
        if (!WalkToExact(dc, last)) state.SkipWithError("last name not found");
    }
}

void SearchIgnoringCaseMiss(benchmark::State& state)
{
    DataControl& dc = Warm();
    dc.Refresh();
    for (auto _ : state) {
        if (FindIgnoringCase(dc, "test chlorobenzene no. 0")) state.SkipWithError("found a name not stored");
    }
}

// One keystroke in the name box: refresh and the exact walk, then the search's own re-open and
// its walk ignoring case, both to the end of the table.
void Keystroke(benchmark::State& state)
{
    DataControl& dc = Warm();
    for (auto _ : state) {
        dc.Refresh();
        WalkToExact(dc, "Test chlorobenzene no. 0");
        OpenTable(dc, DbPath(), ChemTable::kTable);
        FindIgnoringCase(dc, "Test chlorobenzene no. 0");
    }
    if (dc.TableReads() != 1) state.SkipWithError("an unchanged table was read again");
}

// The chemical dialog's name box: a sorted combo box on a form.
class frmNames : public FormBase {
public:
    frmNames() : FormBase("frmNames", 5000, 2000) {}
    ComboBox cbochemname{*this, 120, 120, 4000, 315, ComboBox::Editable, true};
};

// The name list of the dialog filled from the table: re-open, list the names, one sorted fill.
void SortedListFill(benchmark::State& state)
{
    DataControl& dc = Warm();
    frmNames& f = Form<frmNames>();
    for (auto _ : state) {
        OpenTable(dc, DbPath(), ChemTable::kTable);
        f.cbochemname.SetList(ListNames(dc));
    }
    if (f.cbochemname.ListCount() != kRows) state.SkipWithError("names missing from the list");
    if (f.cbochemname.List(0) != "Test Alkane no. 10003") state.SkipWithError("the list is not sorted");
}

// Another running copy renames the last chemical; the next refresh must show it.
void RefreshAfterOtherProcessChange(benchmark::State& state)
{
    DataControl& dc = Warm();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string name = "Renamed by another copy " + std::to_string(++n);
        // A program of its own, started afresh (this one again, told to rename).
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string flag = "--rename-last";
        char* args[] = {self.data(), flag.data(), DbPath().data(), const_cast<char*>(name.c_str()), nullptr};
        pid_t child = 0;
        int status = 1;
        if (posix_spawn(&child, self.c_str(), nullptr, nullptr, args, environ) == 0) waitpid(child, &status, 0);
        state.ResumeTiming();
        dc.Refresh();
        state.PauseTiming();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the other process failed");
        if (!WalkToExact(dc, name)) state.SkipWithError("the change was not shown");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(RawScan)->Unit(benchmark::kMillisecond);
BENCHMARK(RawScanNewConnection)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstRefreshAndListFill)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(ExactWalkToLast)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchIgnoringCaseMiss)->Unit(benchmark::kMillisecond);
BENCHMARK(Keystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(SortedListFill)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshAfterOtherProcessChange)->Unit(benchmark::kMillisecond)->Iterations(20);

// The other copy: renames the last row of the table.
int RenameLast(const char* path, const char* name)
{
    sqlite3* db = nullptr;
    sqlite3_open(path, &db);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "UPDATE Chemicals SET ChemName = ? WHERE rowid = (SELECT max(rowid) FROM Chemicals)", -1,
                       &st, nullptr);
    sqlite3_bind_text(st, 1, name, -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rc == SQLITE_DONE ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--rename-last") return RenameLast(argv[2], argv[3]);
    // The combo box needs a windowing system; the benchmark draws nothing on it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!MakeTable()) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double raw = reporter.ms.count("RawScan") ? reporter.ms["RawScan"] : 0;
    std::cout << "\nEach figure as a ratio to one raw scan of the name column (" << raw << " ms):\n";
    for (const auto& [name, t] : reporter.ms) {
        std::cout << "  " << name << ": " << t << " ms = " << (raw > 0 ? t / raw : 0) << " x raw scan\n";
    }
    if (reporter.ms.count("FirstRefreshAndListFill") && reporter.ms.count("Keystroke") &&
        reporter.ms.count("SortedListFill") && raw > 0) {
        const double first = reporter.ms["FirstRefreshAndListFill"] / raw;
        const double key = reporter.ms["Keystroke"];
        const double fill = reporter.ms["SortedListFill"] / raw;
        std::cout << "Targets: first refresh and list fill " << first << " x (at most 1.5 x): "
                  << (first <= 1.5 ? "met" : "MISSED") << "; one keystroke " << key
                  << " ms (under 5 ms and a third of a raw scan): " << (key < 5 && key < raw / 3 ? "met" : "MISSED")
                  << "; sorted list fill " << fill << " x (at most 4 x): " << (fill <= 4 ? "met" : "missed") << '\n';
    }
    UnloadAll();
    FlushUnloaded();
    fs::remove_all(fs::path(DbPath()).parent_path());
    return 0;
}
