// The console report of a benchmark run, keeping each benchmark's time per iteration (in the
// unit it was registered with; the median of its repetitions when it has them) for the ratios
// printed after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <chrono>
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

// How long one call of f takes, in milliseconds.
template <class F>
double TimeMs(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two cases of a pair run by turns, so that a slower moment of the machine weighs on both;
// the median of each over the rounds. Each case returns the milliseconds it took.
struct Pair {
    double subjectMs, baseMs;
};
template <class Subject, class Base>
Pair ByTurns(int rounds, Subject subject, Base base)
{
    std::vector<double> s, b;
    for (int i = 0; i < rounds; ++i) {
        b.push_back(base());
        s.push_back(subject());
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {median(s), median(b)};
}

// Keeps this process, and the processes it starts, on the processor it runs on now: the
// processors of a virtual machine may differ in speed by half, and a case and its yardstick
// are only comparable on the same one.
inline void StayOnThisProcessor()
{
    const int cpu = sched_getcpu();
    if (cpu < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof one, &one);
}
