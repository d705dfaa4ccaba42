// Opening the costliest documents the rich-text box shows, in a box the size of a help viewer's
// on Qt's offscreen platform (read, converted, laid out), each beside opening a plain document
// of the same size in the same box, in the same run:
// - short words at 200 points, taller than the layout can hold, against the same words at the
//   default size;
// - rows of 64 empty table cells up to the size limit against paragraphs of ordinary text.
// Prints each figure as a ratio to its plain document at the end, from cases run by turns.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "platform/RichTextBox.h"
#include "support/CostlyDocuments.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Pads a document to `bytes` with ordinary words before its closing brace.
QByteArray PaddedTo(QByteArray rtf, qsizetype bytes)
{
    const QByteArray words = "Water and soil hold the chemical by their volumes. ";
    while (rtf.size() + words.size() + 1 < bytes) rtf += words;
    while (rtf.size() + 1 < bytes) rtf += ' ';
    return rtf + "}";
}

struct Document {
    const char* name;
    QByteArray rtf;
};

// The costly documents of the rich-text box's tests, and a plain one of the same size for each.
Document Words() { return {"Words", CostlyDocuments::Words()}; }
Document PlainWords() { return {"PlainWords", PaddedTo("{\\rtf1\\ansi ", Words().rtf.size())}; }

Document Table() { return {"Table", CostlyDocuments::Table()}; }
Document PlainText()
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    const QByteArray paragraph = "Water and soil hold the chemical by their volumes and their capacities.\\par\n";
    while (rtf.size() + paragraph.size() + 1 < Table().rtf.size()) rtf += paragraph;
    return {"PlainText", PaddedTo(rtf, Table().rtf.size())};
}

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString Written(const Document& d)
{
    const QString path = Folder().filePath(QString(d.name) + ".rtf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(d.rtf) != d.rtf.size()) return {};
    return path;
}

RichTextBox& Box()
{
    static RichTextBox* box = [] {
        auto* b = new RichTextBox;
        b->resize(CostlyDocuments::kHelpViewerBox);
        b->show();
        return b;
    }();
    return *box;
}

// One opening as the help viewer makes it: loaded, then laid out for the box.
bool Open(const QString& path)
{
    RichTextBox& box = Box();
    if (box.LoadFile(path) != RichTextBox::Load::Shown) return false;
    QCoreApplication::processEvents();
    return box.document()->size().height() > 0;
}

void Opening(benchmark::State& state, Document (*document)())
{
    const QString path = Written(document());
    for (auto _ : state)
        if (path.isEmpty() || !Open(path)) state.SkipWithError("the document was not shown");
}

}  // namespace

BENCHMARK_CAPTURE(Opening, PlainWords, PlainWords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Opening, Words, Words)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Opening, PlainText, PlainText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Opening, Table, Table)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (!Folder().isValid()) return 1;
    StayOnThisProcessor();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The figures of the targets, measured by turns.
    constexpr int kRounds = 9;
    struct Figure {
        const char* what;
        Document costly, plain;
        double atMost;
    };
    const Figure figures[] = {
        // The layout stops where the text would lie too deep: little more than the plain words.
        {"words at 200 points", Words(), PlainWords(), 2},
        // The costliest document shown whole, "about a second": some ten times the plain text.
        {"rows of 64 empty cells", Table(), PlainText(), 12},
    };
    std::string targets;
    std::cout << "\nMedians of " << kRounds << " openings run by turns, each beside a plain document of its size:\n";
    for (const Figure& f : figures) {
        const QString costly = Written(f.costly);
        const QString plain = Written(f.plain);
        bool shown = true;
        const Pair p = ByTurns(
            kRounds, [&] { return TimeMs([&] { shown = Open(costly) && shown; }); },
            [&] { return TimeMs([&] { shown = Open(plain) && shown; }); });
        const double ratio = p.subjectMs / p.baseMs;
        std::cout << "  " << f.what << " (" << f.costly.rtf.size() << " bytes): " << p.subjectMs << " ms = " << ratio
                  << " x plain text of the same size (" << p.baseMs << " ms)\n";
        targets += std::string(targets.empty() ? "" : "; ") + f.what + " " + std::to_string(ratio) + " x (at most " +
                   std::to_string(static_cast<int>(f.atMost)) + " x): " +
                   (shown && ratio <= f.atMost ? "met" : shown ? "MISSED" : "NOT SHOWN");
    }
    std::cout << "Targets: " << targets << '\n';
    return 0;
}
