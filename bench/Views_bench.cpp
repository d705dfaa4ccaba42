// Opening the four parameter and results views after a Compute (load and fill, show, unload) over
// the main window on the offscreen platform, beside opening and unloading a plain form of the same size with as
// many buttons as the view has controls (each label, frame, grid, option and button of the view
// stands as one button there), in the same run. Showing a window draws it, so a plain form with
// only the views' two command buttons is timed too, for comparison.
// Prints every figure as a ratio to its plain form at the end.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "core/Calculations.h"
#include "core/DeclCalcs.h"
#include "core/frmMain.h"
#include "output/frmChemParam.h"
#include "output/frmChemParam2.h"
#include "output/frmEnvParam.h"
#include "output/frmResults.h"
#include "platform/Forms.h"
#include "platform/TestSeam.h"

// The view tests' simulations.
#include "output/ViewSimulations.h"

namespace {

// The yardstick: a window of the views' size with the given number of buttons, in rows.
int plainButtons = 2;

class frmPlain : public FormBase {
public:
    frmPlain() : FormBase("frmPlain", 9030, 6450)
    {
        for (int i = 0; i < plainButtons; ++i)
            cmdButton.Add(*this, 240 + (i % 6) * 1440, 240 + (i / 6) * 480, 1335, 375, "Button " + std::to_string(i));
        cmdButton[0].SetDefault(true);
    }
    ControlArray<CommandButton> cmdButton;
};

// Controls of each view: labels, frames, grids, the tab control, option and command buttons.
constexpr int kResultsControls = 19;
constexpr int kChemParamControls = 9;
constexpr int kChemParam2Controls = 15;
constexpr int kEnvParamControls = 7;

// The "Default" environment with 100000 kg of naphthalene, as type 1 or as type 2, computed.
void Simulate(float type)
{
    if (type == 1)
        ViewSimulations::NaphthaleneSolid();
    else
        ViewSimulations::NaphthaleneType2();
    DeclCalcs::CalcDistribution();
}

// Without a queued script a modal Show returns at once with the window up.
template <class View>
void OpenAndUnload(benchmark::State& state, float type)
{
    Simulate(type);
    if (!DeclCalcs::CalcFailReason.empty()) state.SkipWithError("the simulation did not compute");
    for (auto _ : state) {
        Form<View>().Show(ShowStyle::Modal);
        Unload<View>();
        FlushUnloaded();
    }
}

void Plain(benchmark::State& state)
{
    plainButtons = static_cast<int>(state.range(0));
    OpenAndUnload<frmPlain>(state, 1);
}
void Results(benchmark::State& state) { OpenAndUnload<frmResults>(state, 1); }
void ChemicalParameters(benchmark::State& state) { OpenAndUnload<frmChemParam>(state, 1); }
void ChemicalParametersType2(benchmark::State& state) { OpenAndUnload<frmChemParam2>(state, 2); }
void EnvironmentalParameters(benchmark::State& state) { OpenAndUnload<frmEnvParam>(state, 1); }

}  // namespace

BENCHMARK(Plain)->Unit(benchmark::kMillisecond)->Arg(2)->Arg(kEnvParamControls)->Arg(kChemParamControls)->Arg(kChemParam2Controls)->Arg(kResultsControls);
BENCHMARK(Results)->Unit(benchmark::kMillisecond);
BENCHMARK(ChemicalParameters)->Unit(benchmark::kMillisecond);
BENCHMARK(ChemicalParametersType2)->Unit(benchmark::kMillisecond);
BENCHMARK(EnvironmentalParameters)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    TestSeam::Activate();
    // The views open over the main window, as after a Compute.
    DeclCalcs::ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    Form<frmMain>().Show();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto plain = [&reporter](int buttons) {
        const std::string name = "Plain/" + std::to_string(buttons);
        return reporter.ms.count(name) ? reporter.ms[name] : 0.0;
    };
    struct View {
        const char* name;
        int controls;
    };
    const View views[] = {{"Results", kResultsControls},
                          {"ChemicalParameters", kChemParamControls},
                          {"ChemicalParametersType2", kChemParam2Controls},
                          {"EnvironmentalParameters", kEnvParamControls}};
    std::cout << "\nEach window as a ratio to a plain form with as many buttons as it has controls, and to one "
                 "with its two command buttons only ("
              << plain(2) << " ms):\n";
    std::string targets;
    for (const View& v : views) {
        const double same = plain(v.controls);
        const double t = reporter.ms.count(v.name) ? reporter.ms[v.name] : 0.0;
        const std::string sep = targets.empty() ? "" : "; ";
        if (t <= 0 || same <= 0 || plain(2) <= 0) {
            targets += sep + v.name + " not measured: MISSED";
            continue;
        }
        std::cout << "  " << v.name << ": " << t << " ms = " << t / same << " x plain form of " << v.controls
                  << " buttons (" << same << " ms), " << t / plain(2) << " x plain form of 2 buttons\n";
        const auto verdict = [](double ratio) { return std::to_string(ratio) + " x (at most 3 x): " + (ratio <= 3 ? "met" : "MISSED"); };
        targets += sep + v.name + " to " + std::to_string(v.controls) + " buttons " + verdict(t / same) +
                   ", to 2 buttons " + verdict(t / plain(2));
    }
    std::cout << "Targets: " << targets << '\n';
    return 0;
}
