// The console report of a benchmark run, keeping each benchmark's time per iteration (in the
// unit it was registered with; the median of its repetitions when it has them) for the ratios
// printed after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.error_occurred) continue;
            // With repetitions, their median stands for the benchmark (it is reported last).
            if (r.run_type == Run::RT_Iteration) ms[r.benchmark_name()] = r.GetAdjustedRealTime();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") ms[r.run_name.str()] = r.GetAdjustedRealTime();
        }
    }
};
