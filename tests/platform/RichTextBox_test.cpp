// The rich-text box: loading documents and printing the selection or the whole text.
#include "platform/RichTextBox.h"

#include "platform/PdfReadBack.h"
#include "platform/Printer.h"
#include "platform/RtfTextDocument.h"
#include "support/CostlyDocuments.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <ctime>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace Pdf = PdfReadBack;
using Load = RichTextBox::Load;

const char kDocument[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
    "\\pard\\qc\\b\\fs28 Calculations\\b0\\fs20\\par"
    "\\pard Alpha paragraph about air.\\par "
    "Beta paragraph about {\\b water}.\\par "
    "Gamma paragraph about soil.\\par}";

class RichTextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        document = Write("Calcs.rtf", kDocument);
        pdf = dir.filePath("print.pdf");
        printer.SetOutputFile(pdf);
    }

    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    void Select(const QString& text)
    {
        const QTextCursor found = box.document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        box.setTextCursor(found);
    }

    QTemporaryDir dir;
    QString document;
    QString pdf;
    Printer printer;
    RichTextBox box;
};

TEST_F(RichTextBoxTest, LoadsAnRtfDocumentReadOnly)
{
    ASSERT_EQ(box.LoadFile(document), Load::Shown);
    EXPECT_EQ(box.FileName(), document);
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.toPlainText().toStdString(),
              "Calculations\nAlpha paragraph about air.\nBeta paragraph about water.\nGamma paragraph about soil.");
    EXPECT_EQ(box.textCursor().position(), 0);
    EXPECT_FALSE(box.textCursor().hasSelection());
}

TEST_F(RichTextBoxTest, AMissingOrUnreadableFileLeavesTheBoxEmpty)
{
    ASSERT_EQ(box.LoadFile(document), Load::Shown);
    EXPECT_EQ(box.LoadFile(dir.filePath("Missing.rtf")), Load::Missing);
    EXPECT_TRUE(box.toPlainText().isEmpty());  // nothing of the previous document stays
    EXPECT_EQ(box.FileName(), dir.filePath("Missing.rtf"));
    EXPECT_EQ(box.LoadFile(dir.path()), Load::NotAFile);  // a folder
    EXPECT_TRUE(box.toPlainText().isEmpty());
}

TEST_F(RichTextBoxTest, ADocumentLargerThanTheLimitIsNotLaidOut)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    while (rtf.size() < RichTextBox::kMaxFileBytes - 1) rtf += "\\par";
    rtf.truncate(RichTextBox::kMaxFileBytes - 1);
    ASSERT_EQ(box.LoadFile(Write("limit.rtf", rtf + "}")), Load::Shown);
    EXPECT_GT(box.document()->blockCount(), 60000);
    EXPECT_EQ(box.LoadFile(Write("over.rtf", rtf + " }")), Load::TooLarge);
    EXPECT_TRUE(box.toPlainText().isEmpty());
    EXPECT_EQ(box.document()->blockCount(), 1);
}

// Processor time of this thread, in seconds: what a document costs, less the time other programs
// hold the processor (though a busy machine still stretches it).
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A guard against a freeze, not a figure of speed (bench/RichTextBox_bench.cpp gives that): ten
// times and more the processor time the costliest document takes, on a busy machine too.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr double kFrozenAfter = 600;  // the sanitizer and the unoptimised build slow it twentyfold
#else
constexpr double kFrozenAfter = 30;
#endif

// Documents far below the size limit that once took Qt's layout minutes, or forever: laid out
// in a box the size of a help viewer's, each opens, and shows what the layout can hold.
TEST_F(RichTextBoxTest, CostlyDocumentsOpenWithoutFreezingAndShowWhatFits)
{
    box.resize(CostlyDocuments::kHelpViewerBox);
    box.show();
    const struct {
        const char* name;
        QByteArray rtf;
        bool whole;
        std::function<void(QTextDocument&)> check;
    } cases[] = {
        // Short words at 200 points: taller than Qt can lay out, so the beginning is shown.
        {"words", CostlyDocuments::Words(), false,
         [](QTextDocument& doc) { EXPECT_TRUE(doc.firstBlock().text().startsWith("ab ab ab ")); }},
        // Rows of 64 empty cells up to the limit, the costliest table: shown whole.
        {"table", CostlyDocuments::Table(), true,
         [](QTextDocument& doc) {
             const auto frames = doc.rootFrame()->childFrames();
             ASSERT_EQ(frames.size(), 1);
             const auto* table = qobject_cast<QTextTable*>(frames[0]);
             ASSERT_NE(table, nullptr);
             EXPECT_EQ(table->columns(), 64);
             EXPECT_GT(table->rows(), 750);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(QString(c.name) + ".rtf", c.rtf);
        const double start = ThreadSeconds();
        ASSERT_EQ(box.LoadFile(path), Load::Shown);
        QCoreApplication::processEvents();
        const double height = box.document()->size().height();
        EXPECT_LT(ThreadSeconds() - start, kFrozenAfter);
        EXPECT_LT(height, kMaxTextHeight);
        EXPECT_EQ(box.document()->lastBlock().text() == kRestNotShownText, !c.whole);
        c.check(*box.document());
    }
}

// Only a regular file is read, and of it no more than the limit and one byte: a pipe without a
// writer, or a device that never ends, would keep the box from ever showing.
TEST_F(RichTextBoxTest, WhatIsNoRegularFileOrClaimsToBeHugeIsRefusedAtOnce)
{
    const QString fifo = dir.filePath("pipe.rtf");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
    const QString zero = dir.filePath("zero.rtf");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    // Sparse: claims a gigabyte and holds none of it.
    const QString sparse = dir.filePath("sparse.rtf");
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{1} << 30));
    }
    const struct {
        QString path;
        Load result;
    } cases[] = {{fifo, Load::NotAFile}, {zero, Load::NotAFile}, {dir.path(), Load::NotAFile}, {sparse, Load::TooLarge}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_EQ(box.LoadFile(document), Load::Shown);
        const double start = ThreadSeconds();
        EXPECT_EQ(box.LoadFile(c.path), c.result);
        EXPECT_LT(ThreadSeconds() - start, 0.5);
        EXPECT_TRUE(box.toPlainText().isEmpty());
    }
}

TEST_F(RichTextBoxTest, APlainTextFileShowsAsText)
{
    ASSERT_EQ(box.LoadFile(Write("notes.txt", "Line one\nLine two\n")), Load::Shown);
    EXPECT_EQ(box.toPlainText().toStdString(), "Line one\nLine two\n");
}

TEST_F(RichTextBoxTest, SelPrintPrintsOnlyTheSelection)
{
    ASSERT_EQ(box.LoadFile(document), Load::Shown);
    Select("Beta paragraph about water.");
    ASSERT_TRUE(box.SelPrint(printer));
    const QString text = Pdf::Text(pdf);
    EXPECT_TRUE(text.contains("Beta paragraph about water.")) << text.toStdString();
    EXPECT_FALSE(text.contains("Alpha"));
    EXPECT_FALSE(text.contains("Gamma"));
    EXPECT_FALSE(text.contains("Calculations"));
    // The selection keeps its formatting: "water" is bold.
    EXPECT_FALSE(Pdf::Fonts(pdf).filter("Bold").isEmpty());
    // Printing leaves the selection as it was.
    EXPECT_EQ(box.textCursor().selectedText().toStdString(), "Beta paragraph about water.");
}

TEST_F(RichTextBoxTest, SelPrintWithoutASelectionPrintsEverything)
{
    ASSERT_EQ(box.LoadFile(document), Load::Shown);
    Select("Gamma");
    QTextCursor cursor = box.textCursor();
    cursor.clearSelection();
    box.setTextCursor(cursor);
    ASSERT_TRUE(box.SelPrint(printer));
    const QString text = Pdf::Text(pdf);
    for (const char* part : {"Calculations", "Alpha paragraph about air.", "Beta paragraph about water.",
                             "Gamma paragraph about soil."})
        EXPECT_TRUE(text.contains(part)) << part;
    EXPECT_LT(text.indexOf("Alpha"), text.indexOf("Gamma"));
    EXPECT_EQ(Pdf::Pages(pdf), 1);
    EXPECT_EQ(printer.LastJob().pdfFile, pdf);
}

TEST_F(RichTextBoxTest, SelPrintReportsAFailedWrite)
{
    ASSERT_EQ(box.LoadFile(document), Load::Shown);
    printer.SetOutputFile(dir.filePath("gone/print.pdf"));
    EXPECT_FALSE(box.SelPrint(printer));
    EXPECT_FALSE(printer.LastJob().ok);
    EXPECT_FALSE(printer.LastJob().message.isEmpty());
}

}  // namespace
