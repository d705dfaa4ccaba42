// The chemical dialog over a chemical table of 100,000 rows, on Qt's offscreen platform: opening it
// (its load with the list fill and the first record shown) and one typed character in its name box.
// Prints each figure as a ratio to a raw scan of the name column made in the same run.
#include "ChemBench.h"

#include "chemical_input/frmChemProp.h"
#include "core/DeclCalcs.h"
#include "core/frmMain.h"
#include "platform/Forms.h"
#include "platform/QtText.h"
#include "platform/TestSeam.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

using namespace ChemBench;

void OpenDialog(benchmark::State& state)
{
    for (auto _ : state) {
        frmChemProp& d = Form<frmChemProp>();
        state.PauseTiming();
        if (d.cbochemname.ListCount() != kRows) state.SkipWithError("names missing from the list");
        if (d.txtMolMass.Text().empty()) state.SkipWithError("the first record was not shown");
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

BENCHMARK(RawScan)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDialog)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TypedCharacter)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!MakeTable()) return 1;
    TestSeam::Activate();
    DeclCalcs::ProgramFolder = ToStdString(QCoreApplication::applicationDirPath());
    Form<frmMain>();
    DeclCalcs::ChemDBPath = DbPath();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    UnloadAll();
    FlushUnloaded();

    const double raw = reporter.ms.count("RawScan") ? reporter.ms["RawScan"] : 0;
    std::cout << "\nEach figure as a ratio to one raw scan of the name column (" << raw << " ms):\n";
    for (const auto& [name, t] : reporter.ms)
        std::cout << "  " << name << ": " << t << " ms = " << (raw > 0 ? t / raw : 0) << " x raw scan\n";
    const char* const openName = "OpenDialog/iterations:5";
    if (reporter.ms.count(openName) && reporter.ms.count("TypedCharacter") && raw > 0) {
        const double open = reporter.ms[openName] / raw;
        const double key = reporter.ms["TypedCharacter"];
        std::cout << "Targets: opening the dialog " << open << " x (at most 5 x): " << (open <= 5 ? "met" : "missed")
                  << "; one typed character " << key << " ms = " << key / raw << " x (under 5 ms): "
                  << (key < 5 ? "met" : "missed") << '\n';
    }
    fs::remove_all(fs::path(DbPath()).parent_path());
    return 0;
}
