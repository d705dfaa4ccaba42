// The rich-text box: loading documents and printing the selection or the whole text.
#include "platform/RichTextBox.h"

#include "platform/PdfReadBack.h"
#include "platform/Printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

namespace {

namespace Pdf = PdfReadBack;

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
    ASSERT_TRUE(box.LoadFile(document));
    EXPECT_EQ(box.FileName(), document);
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.toPlainText().toStdString(),
              "Calculations\nAlpha paragraph about air.\nBeta paragraph about water.\nGamma paragraph about soil.");
    EXPECT_EQ(box.textCursor().position(), 0);
    EXPECT_FALSE(box.textCursor().hasSelection());
}

TEST_F(RichTextBoxTest, AMissingOrUnreadableFileLeavesTheBoxEmpty)
{
    ASSERT_TRUE(box.LoadFile(document));
    EXPECT_FALSE(box.LoadFile(dir.filePath("Missing.rtf")));
    EXPECT_TRUE(box.toPlainText().isEmpty());  // nothing of the previous document stays
    EXPECT_EQ(box.FileName(), dir.filePath("Missing.rtf"));
    EXPECT_FALSE(box.LoadFile(dir.path()));  // a folder
    EXPECT_TRUE(box.toPlainText().isEmpty());
}

TEST_F(RichTextBoxTest, ADocumentLargerThanTheLimitIsNotLaidOut)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    while (rtf.size() < RichTextBox::kMaxFileBytes - 1) rtf += "\\par";
    rtf.truncate(RichTextBox::kMaxFileBytes - 1);
    ASSERT_TRUE(box.LoadFile(Write("limit.rtf", rtf + "}")));
    EXPECT_GT(box.document()->blockCount(), 60000);
    EXPECT_FALSE(box.LoadFile(Write("over.rtf", rtf + " }")));
    EXPECT_TRUE(box.toPlainText().isEmpty());
    EXPECT_EQ(box.document()->blockCount(), 1);
}

TEST_F(RichTextBoxTest, APlainTextFileShowsAsText)
{
    ASSERT_TRUE(box.LoadFile(Write("notes.txt", "Line one\nLine two\n")));
    EXPECT_EQ(box.toPlainText().toStdString(), "Line one\nLine two\n");
}

TEST_F(RichTextBoxTest, SelPrintPrintsOnlyTheSelection)
{
    ASSERT_TRUE(box.LoadFile(document));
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
    ASSERT_TRUE(box.LoadFile(document));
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
    ASSERT_TRUE(box.LoadFile(document));
    printer.SetOutputFile(dir.filePath("gone/print.pdf"));
    EXPECT_FALSE(box.SelPrint(printer));
    EXPECT_FALSE(printer.LastJob().ok);
    EXPECT_FALSE(printer.LastJob().message.isEmpty());
}

}  // namespace
