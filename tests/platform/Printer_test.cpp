// The printer object, checked through the PDF files it writes.
#include "platform/Printer.h"

#include "platform/PdfReadBack.h"
#include "support/FileSizeLimit.h"
#include "support/SmallFileSystem.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <filesystem>
#include <optional>

namespace {

namespace Pdf = PdfReadBack;

// Our PDF pages keep an unprintable edge of 6.35 mm (18 points), as a printer's paper has.
constexpr double kEdge = 18.0;
// Twips are twentieths of a point, so 1440 twips (one inch) come to 72 points; with kEdge added, a
// position of 1440 twips is expected at 90 points on the page.
double Points(double twips) { return twips / 20.0; }

// Each test gets a fresh temporary folder and a fresh Printer whose output file is job.pdf in that
// folder, so jobs never share files across tests.
class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before any printing if the temporary folder could not
        // be made.
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("job.pdf");
        // Set before anything is printed, so every job goes to job.pdf unless a test points the
        // printer elsewhere.
        printer.SetOutputFile(pdf);
    }

    QTemporaryDir dir;
    QString pdf;
    Printer printer;
};

TEST_F(PrinterTest, TextGoesWhereTheCurrentPositionSays)
{
    printer.SetCurrentX(1440);
    printer.SetCurrentY(2880);
    printer.Print("Alpha");
    // The second position lies above and left of the first, so the check covers moving back up the
    // page, not only onward.
    printer.SetCurrentX(500);
    printer.SetCurrentY(1000);
    printer.Print("Beta");
    ASSERT_TRUE(printer.EndDoc());

    const Pdf::Word alpha = Pdf::Find(pdf, 1, "Alpha");
    EXPECT_NEAR(alpha.xMin, kEdge + Points(1440), 0.5);
    EXPECT_NEAR(alpha.yMin, kEdge + Points(2880), 0.5);
    const Pdf::Word beta = Pdf::Find(pdf, 1, "Beta");
    EXPECT_NEAR(beta.xMin, kEdge + Points(500), 0.5);
    EXPECT_NEAR(beta.yMin, kEdge + Points(1000), 0.5);
}

TEST_F(PrinterTest, PrintContinuesTheLineAndEndLineStartsTheNext)
{
    printer.SetFontSize(12);
    printer.SetCurrentX(500);
    printer.SetCurrentY(1000);
    // Measured before printing, in twips, so the same value predicts both where the current
    // position moves to and where "Right" starts.
    const double width = printer.TextWidth("Left ");
    printer.Print("Left ");
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 500 + width);
    printer.Print("Right");
    printer.EndLine();
    // EndLine returns to the left edge (0) and lowers the position by exactly one TextHeight of
    // the current font.
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 1000 + printer.TextHeight());
    printer.Print("Below");
    ASSERT_TRUE(printer.EndDoc());

    const Pdf::Word right = Pdf::Find(pdf, 1, "Right");
    EXPECT_NEAR(right.xMin, kEdge + Points(500 + width), 0.5);
    // "Right" must sit on the same baseline as "Left", within 0.1 points.
    EXPECT_NEAR(right.yMin, Pdf::Find(pdf, 1, "Left").yMin, 0.1);
    const Pdf::Word below = Pdf::Find(pdf, 1, "Below");
    EXPECT_NEAR(below.xMin, kEdge, 0.5);
    // The one-point slack lets the boxes of adjacent lines touch without failing.
    EXPECT_GT(below.yMin, right.yMax - 1);  // the next line, not on top of this one
}

TEST_F(PrinterTest, TabMovesToAColumnOrToTheNextLine)
{
    printer.SetFontSize(10);
    // Columns are numbered from 1 and column n starts at (n - 1) column widths, so Tab(2) from the
    // left edge gives the width of one column and Tab(1) gives x 0.
    printer.Tab(2);
    const double column = printer.CurrentX();  // one column of the current font
    ASSERT_GT(column, 0);
    printer.Tab(1);
    EXPECT_EQ(printer.CurrentX(), 0);

    printer.SetCurrentX(500);
    printer.SetCurrentY(1000);
    printer.Print("Name");
    // "Name" at 500 twips ends before column 30 starts, so the tab stays on the same line and only
    // x changes.
    printer.Tab(30);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 29 * column);
    EXPECT_EQ(printer.CurrentY(), 1000);
    printer.Print("Value");
    // Already past column 31: the item goes to column 31 of the next line.
    printer.Tab(31);
    // "Value" starts at column 30 and is wider than one column, so it reaches past where column 31
    // begins; column 31 sits at 30 column widths.
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 30 * column);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 1000 + printer.TextHeight());
    printer.Print("Wrapped");
    ASSERT_TRUE(printer.EndDoc());

    EXPECT_NEAR(Pdf::Find(pdf, 1, "Value").xMin, kEdge + Points(29 * column), 0.5);
    const Pdf::Word wrapped = Pdf::Find(pdf, 1, "Wrapped");
    EXPECT_NEAR(wrapped.xMin, kEdge + Points(30 * column), 0.5);
    EXPECT_GT(wrapped.yMin, Pdf::Find(pdf, 1, "Value").yMax - 1);
}

TEST_F(PrinterTest, ColumnsAreAsWideAsTheClassicAverageCharacter)
{
    // Arial's average character is 904/2048 of the em; a metric-compatible font has the same
    // letter widths, so its columns stand where Arial's do.
    printer.SetFontName("Arial");
    // Tab(101) from x 0 moves 100 columns, so dividing by 100 gives one column; at 10 points that
    // is 904/2048 * 10 * 20, about 88.3 twips, and at 12 points about 105.9.
    for (const double points : {10.0, 12.0}) {
        printer.SetFontSize(points);
        printer.SetCurrentX(0);
        printer.Tab(101);
        EXPECT_NEAR(printer.CurrentX() / 100, 904.0 / 2048 * points * 20, 0.5) << points;
    }
}

TEST_F(PrinterTest, FontNameSizeAndItalic)
{
    printer.SetFontName("Arial");
    printer.SetFontSize(10);
    printer.Print("small ");
    printer.SetFontSize(20);
    printer.Print("large");
    ASSERT_TRUE(printer.EndDoc());
    const Pdf::Word small = Pdf::Find(pdf, 1, "small");
    const Pdf::Word large = Pdf::Find(pdf, 1, "large");
    // Twice the font size should give a word box about twice as tall.
    EXPECT_NEAR((large.yMax - large.yMin) / (small.yMax - small.yMin), 2.0, 0.05);
    // The first job prints only upright text, so no italic font may appear in its file.
    EXPECT_TRUE(Pdf::Fonts(pdf).filter("Italic").isEmpty());

    // A second job into the same job.pdf replaces the first, so the font checks below see only
    // this job.
    printer.SetFontSize(10);
    printer.Print("upright ");
    printer.SetFontItalic(true);
    EXPECT_TRUE(printer.FontItalic());
    printer.Print("slanted");
    printer.SetFontItalic(false);
    ASSERT_TRUE(printer.EndDoc());
    // Exactly one italic font: the italic part is set in an italic face of its own, not slanted
    // some other way.
    EXPECT_EQ(Pdf::Fonts(pdf).filter("Italic").size(), 1);
    // The words read as one run, so switching to italic mid-line keeps them on the same line.
    EXPECT_TRUE(Pdf::Text(pdf).contains("upright slanted"));
}

TEST_F(PrinterTest, NewPageStartsAtTheTopLeft)
{
    printer.SetCurrentY(1000);
    printer.Print("First page");
    // Page counts from 1 while a job is open, rises with each NewPage, and reads 0 once EndDoc has
    // closed the job.
    EXPECT_EQ(printer.Page(), 1);
    printer.NewPage();
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_EQ(printer.CurrentY(), 0);
    printer.Print("Page 2 of 2");
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_EQ(printer.Page(), 0);

    EXPECT_EQ(Pdf::Pages(pdf), 2);
    EXPECT_TRUE(Pdf::Text(pdf, 1).contains("First page"));
    EXPECT_FALSE(Pdf::Text(pdf, 1).contains("Page 2 of 2"));
    EXPECT_TRUE(Pdf::Text(pdf, 2).contains("Page 2 of 2"));
    // The first word of page 2 starts at the top printable edge, with no offset carried over from
    // page 1.
    EXPECT_NEAR(Pdf::Find(pdf, 2, "Page").yMin, kEdge, 0.5);
}

TEST_F(PrinterTest, LinesPastTheBottomGoOnTheNextPage)
{
    // 150 lines are more than one page holds, so PrintLine has to move on to further pages by
    // itself.
    for (int i = 1; i <= 150; ++i)
        printer.PrintLine("Line" + QString::number(i));
    ASSERT_TRUE(printer.EndDoc());
    const int pages = Pdf::Pages(pdf);
    ASSERT_GE(pages, 2);
    const QString all = Pdf::Text(pdf);
    for (int i = 1; i <= 150; ++i)
        EXPECT_TRUE(all.contains("Line" + QString::number(i) + "\n")) << i;
    EXPECT_TRUE(Pdf::Text(pdf, pages).contains("Line150"));
    // No word on page 1 may end below the printable height, with half a point of slack.
    for (const Pdf::Word& w : Pdf::Words(pdf, 1))
        EXPECT_LT(w.yMax, kEdge + Points(printer.ScaleHeight()) + 0.5) << w.text.toStdString();
}

TEST_F(PrinterTest, EachEndDocIsOneJob)
{
    printer.Print("First job");
    ASSERT_TRUE(printer.EndDoc());
    const QString second = dir.filePath("second.pdf");
    printer.SetOutputFile(second);
    printer.Print("Second job");
    ASSERT_TRUE(printer.EndDoc());
    // The first file keeps only its own single page; the second job's text never reaches it.
    EXPECT_EQ(Pdf::Pages(pdf), 1);
    EXPECT_FALSE(Pdf::Text(pdf).contains("Second"));
    EXPECT_EQ(Pdf::Pages(second), 1);
    // LastJob describes the latest job only, naming its file by absolute path.
    EXPECT_EQ(printer.LastJob().pdfFile, QFileInfo(second).absoluteFilePath());
    EXPECT_TRUE(printer.LastJob().message.contains(QFileInfo(second).absoluteFilePath()));
}

TEST_F(PrinterTest, NothingPrintedMakesNoJob)
{
    // Moving the position and ending a line print nothing, so EndDoc succeeds without creating a
    // file or telling anything.
    printer.SetCurrentY(500);
    printer.EndLine();
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_FALSE(printer.LastJob().printed);
    EXPECT_TRUE(printer.LastJob().message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenIsReported)
{
    const QString bad = dir.filePath("no such folder/job.pdf");
    printer.SetOutputFile(bad);
    printer.Print("Lost");
    // The job spans two pages, so the failure is reported for the job as a whole rather than for
    // one page.
    printer.NewPage();
    printer.Print("Still lost");
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_FALSE(printer.LastJob().ok);
    // printed stays true even though ok is false: something was printed but could not be saved.
    EXPECT_TRUE(printer.LastJob().printed);
    EXPECT_TRUE(printer.LastJob().message.startsWith("The printout could not be written to "));
    EXPECT_TRUE(printer.LastJob().message.contains("no such folder"));
    EXPECT_FALSE(QFileInfo::exists(bad));

    // The failure belongs to that job only.
    printer.SetOutputFile(pdf);
    printer.Print("Found");
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_TRUE(printer.LastJob().ok);
    EXPECT_TRUE(Pdf::Text(pdf).contains("Found"));
}

// A job that cannot reach the disk whole leaves no PDF behind, cut off or temporary, and is told
// with the reason; an older printout of that name stays as it was.
TEST_F(PrinterTest, APrintoutIsWrittenWholeOrNotAtAll)
{
    namespace fs = std::filesystem;
    const fs::path folder = dir.path().toStdString();
    const fs::path pipe = folder / "pipe";
    ASSERT_TRUE(SpecialFiles::MakeFifo(pipe));
    fs::create_symlink("pipe", folder / "link.pdf");
    QFile older(pdf);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older printout");
    older.close();
    // sizeLimit is the file-size limit in bytes that applies only while EndDoc runs; 0 means no
    // limit is set.
    const struct {
        const char* name;
        QString file;
        rlim_t sizeLimit;  // 0: none
        QString reason;
    } cases[] = {
        {"past the file-size limit", pdf, 4096, "File too large."},
        {"onto a named pipe through a link", dir.filePath("link.pdf"), 0,
         QString::fromStdString(pipe.string()) + " is a named pipe (FIFO), and a save can only replace a file."},
    };
    // Keeps the pipe's reading end open, so any bytes the job sends into the pipe would show up in
    // NothingWritten.
    const SpecialFiles::PipeReader reader(pipe);
    ASSERT_TRUE(reader.Open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before each case, so a temporary or partial file left by the failed save would
        // show as a changed listing.
        const std::vector<std::string> names = NamesIn(folder);
        printer.SetOutputFile(c.file);
        printer.Print("Page one");
        printer.NewPage();
        printer.Print("Page two");
        bool ended = true;
        {
            // The inner block bounds the limit to the EndDoc call, so the checks below and the
            // final full save run without it.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit) {
                limit.emplace(c.sizeLimit);
                ASSERT_TRUE(limit->Set());
            }
            ended = printer.EndDoc();
        }
        EXPECT_FALSE(ended);
        EXPECT_FALSE(printer.LastJob().ok);
        EXPECT_TRUE(printer.LastJob().printed);
        // The path told is the absolute path of the file asked for (link.pdf in the pipe case),
        // while the reason names the pipe that link leads to.
        EXPECT_EQ(printer.LastJob().message.toStdString(),
                  ("The printout could not be written to " + QFileInfo(c.file).absoluteFilePath() + ": " + c.reason)
                      .toStdString());
        EXPECT_EQ(NamesIn(folder), names);
        // The pipe must still be a FIFO, not replaced by a regular file.
        EXPECT_EQ(SpecialFiles::KindAt(pipe), S_IFIFO);
        EXPECT_TRUE(reader.NothingWritten());
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        // The first 64 bytes of job.pdf must still be the older text, not a truncated or partial
        // PDF.
        EXPECT_EQ(older.readAll().left(64).toStdString(), "older printout");
        older.close();
    }

    // Without a limit the same job replaces the older printout whole.
    printer.SetOutputFile(pdf);
    printer.Print("Page one");
    printer.NewPage();
    printer.Print("Page two");
    ASSERT_TRUE(printer.EndDoc()) << printer.LastJob().message.toStdString();
    EXPECT_EQ(Pdf::Pages(pdf), 2);
    EXPECT_TRUE(Pdf::Text(pdf, 2).contains("Page two"));
    // After a good save the folder holds exactly these three entries, so no temporary file was
    // left beside job.pdf.
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"job.pdf", "link.pdf", "pipe"}));
}

// With a default printer the job would go to it instead of to a fallback PDF, so the tests that
// need the fallback skip.
bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

// The folder of the fallback PDF files on a full disk: told with the reason, nothing left there.
TEST_F(PrinterTest, APrintoutOntoAFullDiskIsToldAndLeavesNoFile)
{
    if (HasDefaultPrinter())
        GTEST_SKIP() << "a default printer is set up here";
    const std::filesystem::path folder = dir.filePath("small").toStdString();
    std::filesystem::create_directory(folder);
    // An 8k file system is far too small for 150 lines; where mounting it is refused, the test
    // skips.
    const SmallFileSystem disk(folder, "8k");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system is refused here";
    // An empty output file makes the printer save into the fallback folder, under a name starting
    // with the job name.
    printer.SetOutputFile({});
    printer.SetFallbackFolder(QString::fromStdString(folder.string()));
    printer.SetJobName("Partivo Simulation Report");
    for (int i = 1; i <= 150; ++i)
        printer.PrintLine("Line" + QString::number(i));
    EXPECT_FALSE(printer.EndDoc());
    const std::string told = printer.LastJob().message.toStdString();
    const std::string start =
        "The printout could not be written to " + (folder / "Partivo Simulation Report ").string();
    // Only the start is compared, because the rest of the file name changes with the time of the
    // job.
    EXPECT_EQ(told.substr(0, start.size()), start);
    EXPECT_TRUE(told.ends_with(".pdf: No space left on device.")) << told;
    // The full disk must hold nothing afterwards, not even a partial file.
    EXPECT_TRUE(NamesIn(folder).empty());
}

TEST_F(PrinterTest, WithoutAPrinterTheJobIsAPdfNamedAfterTheJobAndTime)
{
    if (HasDefaultPrinter())
        GTEST_SKIP() << "a default printer is set up here";
    // Two levels deep and not yet existing; the successful job shows that the printer creates the
    // folder.
    const QString folder = dir.filePath("made/for the job");
    printer.SetOutputFile({});
    printer.SetFallbackFolder(folder);
    printer.SetJobName("Partivo Model Calculations");
    printer.Print("Saved");
    ASSERT_TRUE(printer.EndDoc());
    const Printer::Outcome first = printer.LastJob();
    EXPECT_TRUE(first.ok);
    EXPECT_TRUE(first.printerName.isEmpty());
    const QFileInfo file(first.pdfFile);
    EXPECT_EQ(file.absolutePath(), QFileInfo(folder).absoluteFilePath());
    // The name is the job name, a space, the date as YYYY-MM-DD, a space, the time as HH-MM-SS and
    // ".pdf".
    EXPECT_TRUE(QRegularExpression(R"(^Partivo Model Calculations \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.pdf$)")
                    .match(file.fileName()).hasMatch())
        << file.fileName().toStdString();
    EXPECT_TRUE(Pdf::Text(first.pdfFile).contains("Saved"));
    EXPECT_EQ(first.message, "No printer is set up, so the printout was saved as a PDF file:\n" + first.pdfFile);

    // A second job in the same second does not overwrite the first.
    printer.Print("Again");
    ASSERT_TRUE(printer.EndDoc());
    // The second job gets a different path and the first file is still there.
    EXPECT_NE(printer.LastJob().pdfFile, first.pdfFile);
    EXPECT_TRUE(QFileInfo::exists(first.pdfFile));
    EXPECT_TRUE(Pdf::Text(printer.LastJob().pdfFile).contains("Again"));
}

TEST_F(PrinterTest, WithoutAPrinterTheFallbackIsTheDocumentsFolder)
{
    if (HasDefaultPrinter())
        GTEST_SKIP() << "a default printer is set up here";
    // A home of our own, without a user-dirs file, whose Documents folder does not exist yet.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    printer.SetOutputFile({});
    printer.SetJobName("Partivo Report");
    printer.Print("Report");
    const bool ok = printer.EndDoc();
    qputenv("HOME", home);
    // isNull tells an unset variable from an empty one, so an unset XDG_CONFIG_HOME is unset again
    // rather than left empty.
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
    ASSERT_TRUE(ok) << printer.LastJob().message.toStdString();
    // The Documents folder under the substitute home was created for the job and holds the PDF.
    EXPECT_EQ(QFileInfo(printer.LastJob().pdfFile).absolutePath(), QDir(dir.filePath("Documents")).absolutePath());
    EXPECT_TRUE(QFileInfo(printer.LastJob().pdfFile).fileName().startsWith("Partivo Report "));
}

TEST_F(PrinterTest, AWindowIsPrintedAsAPageWithItsTextKept)
{
    QWidget window;
    window.resize(600, 400);
    QLabel label("Diagram caption", &window);
    label.move(150, 100);
    label.adjustSize();

    printer.Print("Report text");
    printer.PrintWidget(window);
    ASSERT_TRUE(printer.EndDoc());

    // "Report text" fills page 1, so the window must be on page 2.
    ASSERT_EQ(Pdf::Pages(pdf), 2);  // the window has a page of its own
    const Pdf::Word caption = Pdf::Find(pdf, 2, "Diagram");
    ASSERT_FALSE(caption.text.isEmpty()) << "the window's text is text, not a picture";
    // One window pixel is 15 twips on a 96 dpi screen: 150 pixels are 112.5 points.
    const double pixel = 1440.0 / window.logicalDpiX() / 20.0;
    // The label's contents offset is added to its position, and 2 points of slack cover glyph
    // placement.
    EXPECT_NEAR(caption.xMin, kEdge + 150 * pixel + label.contentsRect().x() * pixel, 2.0);
}

TEST_F(PrinterTest, AWindowLargerThanThePageIsScaledDown)
{
    QWidget window;
    window.resize(3000, 4000);
    QLabel label("Corner", &window);
    label.adjustSize();
    // The label sits in the window's bottom-right corner, so where "Corner" lands shows how the
    // whole window was scaled.
    label.move(3000 - label.width(), 4000 - label.height());
    printer.PrintWidget(window);
    // Read while the job is still open, before EndDoc.
    const double width = printer.ScaleWidth();
    const double height = printer.ScaleHeight();
    ASSERT_TRUE(printer.EndDoc());
    const Pdf::Word corner = Pdf::Find(pdf, 1, "Corner");
    ASSERT_FALSE(corner.text.isEmpty());
    // The corner must fall inside the printable width and height, with half a point of slack.
    EXPECT_LE(corner.xMax, kEdge + Points(width) + 0.5);
    EXPECT_LE(corner.yMax, kEdge + Points(height) + 0.5);
    // In proportion the window is wider than the page: its width fills the page, no less.
    EXPECT_GT(corner.xMax, kEdge + Points(width) - 20);
}

TEST_F(PrinterTest, ALongDocumentRunsOverPages)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // 120 paragraphs take more than one page, so the document has to be broken across pages.
    for (int i = 1; i <= 120; ++i)
        cursor.insertText(QStringLiteral("Paragraph%1\n").arg(i));
    printer.PrintDocument(document);
    ASSERT_TRUE(printer.EndDoc());
    const int pages = Pdf::Pages(pdf);
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(Pdf::Text(pdf, 1).startsWith("Paragraph1\n"));
    EXPECT_TRUE(Pdf::Text(pdf, pages).contains("Paragraph120"));
    const QString all = Pdf::Text(pdf);
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\bParagraph%1\\b").arg(i))), 1) << i;
}

}  // namespace
