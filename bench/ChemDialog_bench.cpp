// The chemical dialog over a chemical table of 100,000 rows, on Qt's offscreen platform: its first
// opening in a process (its load with the list fill and the first record shown), as when the user
// opens it the first time after starting the program; its later openings; and one typed
// character in its name box. The first opening is timed in fresh processes (this program run
// again) and set against a raw scan of the name column on a fresh connection, timed likewise in
// fresh processes, so that both meet memory the process has never used; the others against a
// scan on an open connection. Each figure is the median of repeated runs in the same run.
#include "ChemBench.h"

#include "chemical_input/frmChemProp.h"
#include "core/DeclCalcs.h"
#include "core/frmMain.h"
#include "platform/Forms.h"
#include "platform/ProcessMemory.h"
#include "platform/QtText.h"
#include "platform/TestSeam.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

using namespace ChemBench;

constexpr int kFreshProcesses = 11;
constexpr int kRepetitions = 9;
constexpr int kLaterRounds = 25;
const char* const kFirstOpeningFlag = "--first-opening";
const char* const kFirstScanFlag = "--first-scan";

// Sets up what the program has before the dialog opens: its folder, the main window, the table.
void StartProgram(const std::string& dbPath)
{
    TestSeam::Activate();
    DeclCalcs::ProgramFolder = ToStdString(QCoreApplication::applicationDirPath());
    Form<frmMain>();
    DeclCalcs::ChemDBPath = dbPath;
}

// Whether the dialog shows what an opening must show: every name, and the first record.
const char* OpeningFault(frmChemProp& d)
{
    if (d.cbochemname.ListCount() != kRows) return "names missing from the list";
    if (d.txtMolMass.Text().empty()) return "the first record was not shown";
    return nullptr;
}

// The fresh process: opens the dialog once, or scans the names once on a connection opened for
// it, and prints how long that took, in milliseconds.
int TimeFirstInProcess(const std::string& what, const std::string& dbPath)
{
    StartProgram(dbPath);
    const auto start = std::chrono::steady_clock::now();
    double took = 0;
    if (what == kFirstScanFlag) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        const size_t bytes = ScanNames(db);
        sqlite3_close(db);
        took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (bytes == 0) {
            std::cerr << "no names read\n";
            return 1;
        }
    } else {
        frmChemProp& d = Form<frmChemProp>();
        took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (const char* fault = OpeningFault(d)) {
            std::cerr << fault << '\n';
            return 1;
        }
    }
    std::cout.precision(17);
    std::cout << took << '\n';
    UnloadAll();
    FlushUnloaded();
    return 0;
}

// Runs this program again to time `flag`'s first run there; nullopt when it failed.
std::optional<double> FirstInAFreshProcess(const char* what)
{
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string flag = what;
    char* args[] = {self.data(), flag.data(), DbPath().data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    const bool started = posix_spawn(&child, self.c_str(), &actions, nullptr, args, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t n; started && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 1;
    if (!started || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    char* end = nullptr;
    const double ms = std::strtod(printed.c_str(), &end);
    if (end == printed.c_str() || !(ms > 0)) return std::nullopt;
    return ms;
}

// One later opening of the dialog, timed up to the end of its load; the fault of what it shows,
// if any, goes to `fault`.
double TimeLaterOpening(const char*& fault)
{
    frmChemProp* d = nullptr;
    const double ms = TimeMs([&] { d = &Form<frmChemProp>(); });
    if (const char* f = OpeningFault(*d)) fault = f;
    Unload<frmChemProp>();
    FlushUnloaded();
    return ms;
}

// One scan of the names on a connection that stays open.
double TimeOpenScan(sqlite3* db)
{
    return TimeMs([db] { benchmark::DoNotOptimize(ScanNames(db)); });
}

// Typing the last character of a stored name, then taking it back with Backspace: each is one
// keystroke in the edit field, which looks the name up and shows its record.
void TypedCharacter(benchmark::State& state)
{
    frmChemProp& d = Form<frmChemProp>();
    d.cbochemname.Type(NameOf(10000));
    QLineEdit* edit = static_cast<QComboBox*>(d.cbochemname.Widget())->lineEdit();
    edit->end(false);
    bool longer = false;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, longer ? Qt::Key_Backspace : Qt::Key_0, Qt::NoModifier,
                      longer ? QString() : QStringLiteral("0"));
        QCoreApplication::sendEvent(edit, &key);
        longer = !longer;
    }
    if (d.cbochemname.Text() != NameOf(10000) && d.cbochemname.Text() != NameOf(100000))
        state.SkipWithError("the keystrokes did not reach the name box");
    if (d.txtMolMass.Text().empty()) state.SkipWithError("the record was not shown");
    if (d.dBChemData.TableReads() != 1) state.SkipWithError("an unchanged table was read again");
    Unload<frmChemProp>();
    FlushUnloaded();
}

}  // namespace

BENCHMARK(RawScan)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(TypedCharacter)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// The median time of a benchmark, by its name without the run's settings; 0 when it did not run.
double Median(const RatioReporter& reporter, const std::string& name)
{
    for (const auto& [key, t] : reporter.ms) {
        if (key.rfind(name + "/", 0) == 0 && key.find("repeats:") != std::string::npos) return t;
    }
    return 0;
}

int main(int argc, char** argv)
{
    KeepFreedMemoryForReuse();  // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && (std::string(argv[1]) == kFirstOpeningFlag || std::string(argv[1]) == kFirstScanFlag))
        return TimeFirstInProcess(argv[1], argv[2]);
    benchmark::Initialize(&argc, argv);
    StayOnThisProcessor();
    if (!MakeTable()) return 1;
    StartProgram(DbPath());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The openings and their yardsticks run by turns, so that a slower moment of the machine
    // weighs on both.
    bool failed = false;
    const auto fresh = [&failed](const char* what) {
        const auto ms = FirstInAFreshProcess(what);
        failed = failed || !ms;
        return ms.value_or(0);
    };
    const Pair first = ByTurns(
        kFreshProcesses, [&] { return fresh(kFirstOpeningFlag); }, [&] { return fresh(kFirstScanFlag); });
    const char* fault = nullptr;
    TimeLaterOpening(fault);  // the process's first opening is the other figure
    sqlite3* db = nullptr;
    sqlite3_open_v2(DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const Pair later = ByTurns(
        kLaterRounds, [&] { return TimeLaterOpening(fault); }, [db] { return TimeOpenScan(db); });
    sqlite3_close(db);
    UnloadAll();
    FlushUnloaded();
    const double key = Median(reporter, "TypedCharacter");
    const double rawOpen = Median(reporter, "RawScan");
    if (failed || fault) {
        std::cerr << (fault ? fault : "a fresh process failed") << '\n';
    } else if (key > 0 && rawOpen > 0) {
        const double firstRatio = first.subjectMs / first.baseMs;
        const double laterRatio = later.subjectMs / later.baseMs;
        std::cout << "\nMedians of the cases run by turns:\n"
                  << "  first opening of the process (" << kFreshProcesses << " fresh processes): " << first.subjectMs
                  << " ms = " << firstRatio << " x raw scan on a fresh connection in a fresh process ("
                  << first.baseMs << " ms)\n"
                  << "  later openings (" << kLaterRounds << "): " << later.subjectMs << " ms = " << laterRatio
                  << " x raw scan on an open connection (" << later.baseMs << " ms)\n"
                  << "  one typed character: " << key << " ms = " << key / rawOpen
                  << " x raw scan on an open connection (" << rawOpen << " ms, medians of the benchmarks)\n"
                  << "Targets: first opening " << firstRatio << " x (at most 5 x): " << (firstRatio <= 5 ? "met" : "missed")
                  << "; later openings " << laterRatio << " x (at most 5 x): " << (laterRatio <= 5 ? "met" : "missed")
                  << "; one typed character " << key << " ms (under 5 ms): " << (key < 5 ? "met" : "missed") << '\n';
    }
    fs::remove_all(fs::path(DbPath()).parent_path());
    return 0;
}
