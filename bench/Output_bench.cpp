// The two outputs of a computed simulation, each beside a baseline measured in the same run:
// - the results file (its content built and written through the atomic save) against writing the
//   same bytes through the same atomic save;
// - the printed report drawn into a PDF against a blank two-page PDF through the same printer.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/DeclCalcs.h"
#include "output/AtomicSave.h"
#include "output/PrintedReport.h"
#include "output/PrinterPage_ui.h"
#include "output/ResultsFile.h"
#include "output/Windows1252.h"
#include "platform/Printer.h"
#include "platform/QtText.h"

// The test suite's hand-set simulations.
#include "output/HandSetSimulations.h"

namespace fs = std::filesystem;

namespace {

fs::path& Folder()
{
    static fs::path folder;
    return folder;
}

const ClockTexts kClock{[] { return std::string("12/15/26"); }, [] { return std::string("10:30:05"); }};

// The hand-set simulation of the results-file golden files: a type 1 solid with its results.
void SetSimulation()
{
    DeclCalcs::InitVariables();
    HandSet::SetEnvironmentAndResults();
    HandSet::SetType1Solid();
    DeclCalcs::SimComments = "Lake, \"north\" shore";
}

// One run of each case; the benchmark loops and the runs by turns share them.
bool PrintBlank(const QString& pdf)
{
    Printer& printer = Printer::Shared();
    printer.SetOutputFile(pdf);
    printer.Print(" ");
    printer.NewPage();
    printer.Print(" ");
    return printer.EndDoc();
}

bool PrintTheReport(const QString& pdf)
{
    Printer& printer = Printer::Shared();
    printer.SetOutputFile(pdf);
    PrinterPage page(printer);
    PrintedReport(page, true, kClock).PrintSim();
    return printer.EndDoc();
}

void SaveSameBytes(benchmark::State& state)
{
    const std::string bytes = ToWindows1252(ResultsFileText(kClock));
    const std::string path = (Folder() / "same-bytes.csv").string();
    for (auto _ : state)
        if (!SaveFileWhole(path, bytes, nullptr)) state.SkipWithError("the save failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void SaveResultsFile(benchmark::State& state)
{
    const std::string path = (Folder() / "Sim1.csv").string();
    for (auto _ : state)
        if (!SaveFileCSV(path, kClock, nullptr)) state.SkipWithError("the save failed");
}

void PrintBlankTwoPages(benchmark::State& state)
{
    const QString pdf = ToQString((Folder() / "blank.pdf").string());
    for (auto _ : state)
        if (!PrintBlank(pdf)) state.SkipWithError("the PDF was not written");
}

void PrintReport(benchmark::State& state)
{
    const QString pdf = ToQString((Folder() / "report.pdf").string());
    for (auto _ : state)
        if (!PrintTheReport(pdf)) state.SkipWithError("the PDF was not written");
}

}  // namespace

BENCHMARK(SaveSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveResultsFile)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintBlankTwoPages)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintReport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::string pattern = (fs::temp_directory_path() / "partivo-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    Folder() = pattern;
    SetSimulation();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The figures of the targets, measured by turns.
    const std::string bytes = ToWindows1252(ResultsFileText(kClock));
    const std::string samePath = (Folder() / "same-bytes.csv").string();
    const std::string filePath = (Folder() / "Sim1.csv").string();
    const Pair file = ByTurns(
        400, [&] { return TimeMs([&] { SaveFileCSV(filePath, kClock, nullptr); }); },
        [&] { return TimeMs([&] { SaveFileWhole(samePath, bytes, nullptr); }); });
    const QString blankPdf = ToQString((Folder() / "blank.pdf").string());
    const QString reportPdf = ToQString((Folder() / "report.pdf").string());
    const Pair report = ByTurns(
        100, [&] { return TimeMs([&] { PrintTheReport(reportPdf); }); }, [&] { return TimeMs([&] { PrintBlank(blankPdf); }); });
    fs::remove_all(Folder());

    const double fileRatio = file.subjectMs / file.baseMs;
    const double reportRatio = report.subjectMs / report.baseMs;
    std::cout << "\nMedians of the cases run by turns:\n"
              << "  results file (content and atomic write): " << file.subjectMs << " ms = " << fileRatio
              << " x writing the same bytes through the atomic save (" << file.baseMs << " ms)\n"
              << "  printed report to PDF: " << report.subjectMs << " ms = " << reportRatio
              << " x a blank two-page PDF through the same printer (" << report.baseMs << " ms)\n";
    std::cout << "Targets: results file " << fileRatio << " x (at most 1.5 x): " << (fileRatio <= 1.5 ? "met" : "MISSED")
              << "; printed report " << reportRatio << " x (at most 4 x): " << (reportRatio <= 4 ? "met" : "MISSED")
              << '\n';
    return 0;
}
