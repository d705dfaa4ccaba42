// The equilibrium calculation (CalcDistribution: its input checks, the arithmetic, the result
// checks and the saved copy of every variable it writes) beside the bare arithmetic of the same
// simulation, the independent step-by-step computation the tests check against, in the same run.
// Benzene in the "Default" environment as type 1, and naphthalene as type 3.
// Prints each figure as a ratio to its bare arithmetic at the end.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "core/Calculations.h"
#include "core/DeclCalcs.h"
#include "output/ViewSimulations.h"
#include "support/ExpectedDistribution.h"

namespace {

using namespace DeclCalcs;

// The calculation writes about 90 values; besides computing them it saves each beforehand and
// looks at each afterwards (is it finite, has it kept its precision), which is what this allows.
// Building the texts of its reasons on every run made it 60 to 80 times the arithmetic.
constexpr double kTarget = 5.0;

// The simulation's arrays as the independent computation takes them.
struct Arrays {
    float vol[8], den[8], oc[8];
    Arrays()
    {
        for (int i = 0; i < 8; ++i) {
            vol[i] = Vol[i];
            den[i] = Den[i];
            oc[i] = OC[i];
        }
    }
};

void Type1Arithmetic(benchmark::State& state)
{
    ViewSimulations::BenzeneLiquid();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MolMass);
        Arrays a;
        const ExpectedDistribution::Type1 t =
            ExpectedDistribution::Type1Z(MolMass, DataTemp, WatSol, VP, MP, LogKow, a.den, a.oc, Lipid);
        a.den[Air] = t.den1;
        benchmark::DoNotOptimize(ExpectedDistribution::Distribute(t.z, MolMass, EmisKg, a.vol, a.den));
    }
}

void Type3Arithmetic(benchmark::State& state)
{
    ViewSimulations::NaphthaleneType3();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MolMass);
        const Arrays a;
        const float k[8] = {0, 1, Kwat_air, Ksoil_air, Ksed_air, Kpart_air, KFish_air, Kaer_air};
        const ExpectedDistribution::Type3Z t(TempK, k);
        benchmark::DoNotOptimize(ExpectedDistribution::Distribute(t.z, MolMass, EmisKg, a.vol, a.den));
    }
}

void Run(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(MolMass);
        CalcDistribution();
        benchmark::DoNotOptimize(Fug);
    }
    if (!CalcFailReason.empty()) state.SkipWithError("the simulation did not compute");
}

void Type1Calculation(benchmark::State& state)
{
    ViewSimulations::BenzeneLiquid();
    Run(state);
}

void Type3Calculation(benchmark::State& state)
{
    ViewSimulations::NaphthaleneType3();
    Run(state);
}

}  // namespace

// Medians of 15 repetitions of at least 0.1 s each.
#define PARTIVO_CALC_BENCH(f) \
    BENCHMARK(f)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(15)->ReportAggregatesOnly(true)
PARTIVO_CALC_BENCH(Type1Arithmetic);
PARTIVO_CALC_BENCH(Type1Calculation);
PARTIVO_CALC_BENCH(Type3Arithmetic);
PARTIVO_CALC_BENCH(Type3Calculation);

namespace {

// Keeps the median of each benchmark's repetitions.
class MedianReporter : public RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        RatioReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << "\nThe calculation as a ratio to the bare arithmetic of the same simulation (medians):\n";
    for (const char* type : {"Type1", "Type3"}) {
        const std::string base = std::string(type) + "Arithmetic";
        const std::string calc = std::string(type) + "Calculation";
        if (!reporter.medians.count(base) || !reporter.medians.count(calc)) continue;
        const double ratio = reporter.medians[calc] / reporter.medians[base];
        std::cout << "  " << calc << ": " << reporter.medians[calc] << " us = " << ratio << " x " << base << " ("
                  << reporter.medians[base] << " us); target at most " << kTarget << " x: "
                  << (ratio <= kTarget ? "met" : "MISSED") << '\n';
    }
    return 0;
}
