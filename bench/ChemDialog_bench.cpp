// The chemical dialog over a chemical table of 100,000 rows, on Qt's offscreen platform: its first
// opening in a process (its load with the list fill and the first record shown), as when the user
// opens it the first time after starting the program; its later openings; and one typed
// character in its name box. The first opening is timed in fresh processes (this program run
// again) and set against a raw scan of the name column on a fresh connection; the others against
// one on an open connection. Each figure is the median of repeated runs in the same run.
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
const char* const kFirstOpeningFlag = "--first-opening";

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

// The fresh process: opens the dialog once and prints how long that took, in milliseconds.
int TimeFirstOpening(const std::string& dbPath)
{
    StartProgram(dbPath);
    const auto start = std::chrono::steady_clock::now();
    frmChemProp& d = Form<frmChemProp>();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (const char* fault = OpeningFault(d)) {
        std::cerr << fault << '\n';
        return 1;
    }
    std::cout.precision(17);
    std::cout << took.count() << '\n';
    UnloadAll();
    FlushUnloaded();
    return 0;
}

// Runs this program again to time the first opening there; nullopt when it failed.
std::optional<double> FirstOpeningInAFreshProcess()
{
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string flag = kFirstOpeningFlag;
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

void FirstOpening(benchmark::State& state)
{
    for (auto _ : state) {
        const auto ms = FirstOpeningInAFreshProcess();
        if (!ms) {
            state.SkipWithError("the fresh process did not open the dialog");
            break;
        }
        state.SetIterationTime(*ms / 1000);
    }
}

void LaterOpening(benchmark::State& state)
{
    // The process's first opening is another figure: it comes before any timed one.
    static const bool opened = [] {
        Form<frmChemProp>();
        Unload<frmChemProp>();
        FlushUnloaded();
        return true;
    }();
    (void)opened;
    for (auto _ : state) {
        frmChemProp& d = Form<frmChemProp>();
        state.PauseTiming();
        if (const char* fault = OpeningFault(d)) state.SkipWithError(fault);
        Unload<frmChemProp>();
        FlushUnloaded();
        state.ResumeTiming();
    }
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
BENCHMARK(RawScanNewConnection)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(FirstOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(kFreshProcesses);
BENCHMARK(LaterOpening)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(kRepetitions);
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
    if (argc == 3 && std::string(argv[1]) == kFirstOpeningFlag) return TimeFirstOpening(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (!MakeTable()) return 1;
    StartProgram(DbPath());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    UnloadAll();
    FlushUnloaded();

    const double rawOpen = Median(reporter, "RawScan");
    const double rawFresh = Median(reporter, "RawScanNewConnection");
    const double first = Median(reporter, "FirstOpening");
    const double later = Median(reporter, "LaterOpening");
    const double key = Median(reporter, "TypedCharacter");
    std::cout << "\nMedians, each as a ratio to a raw scan of the name column in the same run:\n"
              << "  raw scan on an open connection: " << rawOpen << " ms\n"
              << "  raw scan on a fresh connection: " << rawFresh << " ms\n";
    if (rawOpen > 0 && rawFresh > 0 && first > 0 && later > 0 && key > 0) {
        const double firstRatio = first / rawFresh;
        const double laterRatio = later / rawOpen;
        std::cout << "  first opening of the process (" << kFreshProcesses << " fresh processes): " << first
                  << " ms = " << firstRatio << " x raw scan on a fresh connection\n"
                  << "  later openings: " << later << " ms = " << laterRatio << " x raw scan on an open connection\n"
                  << "  one typed character: " << key << " ms = " << key / rawOpen
                  << " x raw scan on an open connection\n"
                  << "Targets: first opening " << firstRatio << " x (at most 5 x): " << (firstRatio <= 5 ? "met" : "missed")
                  << "; later openings " << laterRatio << " x (at most 5 x): " << (laterRatio <= 5 ? "met" : "missed")
                  << "; one typed character " << key << " ms (under 5 ms): " << (key < 5 ? "met" : "missed") << '\n';
    }
    fs::remove_all(fs::path(DbPath()).parent_path());
    return 0;
}
