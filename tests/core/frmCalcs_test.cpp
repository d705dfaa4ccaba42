// The calculations viewer: its document, printing the selection or the whole text (read back from
// the PDF), what the user is told about the printout, and where the focus goes on Close.
#include "core/frmTestFixture.h"

#include "core/DialogLook.h"
#include "core/frmCalcs.h"
#include "platform/Printer.h"

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Runs pdftotext with -layout on the file and reads its text from standard output, waiting up to
// 30 seconds; on a timeout or a non-zero exit it returns a marker string, so the contains checks
// fail instead of matching stale text.
QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return "<pdftotext failed>";
    // Lines joined, so that a phrase broken over two lines of the page is still found.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The tests expect the first phrase near the start of the document, the last one near its end and
// the selected one between them, so that a printed selection holds only the middle phrase.
const char* const kFirstPhrase = "This document sets out how Partivo computes the equilibrium distribution";
const char* const kLastPhrase = "not to predicting measured";
const char* const kSelected = "The mass balance over all compartments fixes the one fugacity";

class CalcsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override
    {
        // The printer object is shared by all tests, so the output file and fallback folder set
        // here are reset before the next test runs, while dir_ is removed with the fixture.
        Printer::Shared().SetOutputFile("");
        Printer::Shared().SetFallbackFolder("");
        WindowTest::TearDown();
    }
    frmCalcs& OpenCalcs()
    {
        frmCalcs& f = Form<frmCalcs>();
        f.Show(ShowStyle::Modal);
        return f;
    }
    QTemporaryDir dir_;
};

TEST_F(CalcsTest, ShowsTheCalculationsDocumentWithCloseFocused)
{
    frmCalcs& f = OpenCalcs();
    EXPECT_EQ(f.Label1.Caption(), "Partivo Model Calculations");
    EXPECT_EQ(f.Label1.BackColor(), kTitleColour);
    EXPECT_EQ(ToStdString(f.RichTextBox1->FileName()), DeclCalcs::ProgramFolder + "/HelpFile/CalcsPartivo.rtf");
    EXPECT_TRUE(f.RichTextBox1->toPlainText().contains(kFirstPhrase));
    EXPECT_TRUE(f.cmdClose.HasFocus());
}

TEST_F(CalcsTest, PrintsTheSelectionOnlyOrTheWholeDocumentAndSaysWhereItWent)
{
    frmCalcs& f = OpenCalcs();
    const QString pdf = dir_.filePath("calcs.pdf");
    Printer::Shared().SetOutputFile(pdf);

    // Finding the phrase gives a cursor with the phrase selected; setting it on the box makes that
    // selection what Print sends.
    QTextCursor part = f.RichTextBox1->document()->find(kSelected);
    ASSERT_FALSE(part.isNull());
    f.RichTextBox1->setTextCursor(part);
    // One answer is queued for each message box the press will raise; the print confirmation takes
    // this one.
    TestSeam::QueueMsgBoxAnswer(vbOK);
    f.cmdPrint.Press();
    QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(kSelected)) << text.toStdString();
    EXPECT_FALSE(text.contains(kFirstPhrase));
    EXPECT_FALSE(text.contains(kLastPhrase));
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 64);
    // The message names the path of the PDF that was written.
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find(ToStdString(pdf)), std::string::npos);

    // Moving the cursor to the start drops the selection, so the second print takes the whole
    // document.
    f.RichTextBox1->moveCursor(QTextCursor::Start);  // nothing selected
    // Removing the first PDF makes sure the second read comes from the second print, not from the
    // file left by the first.
    ASSERT_TRUE(QFile::remove(pdf));
    TestSeam::QueueMsgBoxAnswer(vbOK);
    f.cmdPrint.Press();
    text = PdfText(pdf);
    EXPECT_TRUE(text.contains(kFirstPhrase));
    EXPECT_TRUE(text.contains(kSelected));
    EXPECT_TRUE(text.contains(kLastPhrase));
    EXPECT_EQ(TestSeam::MsgBoxes().size(), 2u);
    EXPECT_FALSE(Screen::IsHourglass());
}

TEST_F(CalcsTest, APrintoutThatCannotBeWrittenIsReportedNotPassedOver)
{
    frmCalcs& f = OpenCalcs();
    // A folder that cannot exist: its parent is a file.
    QFile blocker(dir_.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Printer::Shared().SetOutputFile(dir_.filePath("not-a-folder/calcs.pdf"));

    TestSeam::QueueMsgBoxAnswer(vbOK);
    f.cmdPrint.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    // The failure is told with a different box style from the one a successful print uses.
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("could not"), std::string::npos);
}

TEST_F(CalcsTest, WithoutAPrinterThePrintoutBecomesAPdfFileAndTheUserIsToldWhere)
{
    // The fallback path is taken only when no default printer exists, so the test has nothing to
    // check otherwise.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up here";
    frmCalcs& f = OpenCalcs();
    Printer::Shared().SetFallbackFolder(dir_.path());

    TestSeam::QueueMsgBoxAnswer(vbOK);
    f.cmdPrint.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    const std::string told = TestSeam::MsgBoxes()[0].text;
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 64);
    EXPECT_NE(told.find("No printer is set up"), std::string::npos);
    // The PDF path is read from the last line of the message, after its final newline.
    const QString pdf = ToQString(told.substr(told.rfind('\n') + 1));
    EXPECT_TRUE(pdf.startsWith(dir_.path())) << told;
    EXPECT_TRUE(PdfText(pdf).contains(kLastPhrase));
}

TEST_F(CalcsTest, MainWindowOpensItAndCloseFocusesSimulationId)
{
    frmMain& main = StartProgram();
    WhenShownModal<frmCalcs>([&](frmCalcs& f) {
        EXPECT_TRUE(f.RichTextBox1->toPlainText().contains(kFirstPhrase));
        f.cmdClose.Press();
    });
    main.cmdCalcs.Press();
    EXPECT_EQ(TestSeam::ModalShown(), std::vector<std::string>{"frmCalcs"});
    EXPECT_FALSE(IsLoaded<frmCalcs>());
    // Closing the viewer that the main window opened puts the focus on the Simulation ID button.
    EXPECT_TRUE(main.cmdUseID.HasFocus());
    EXPECT_FALSE(Screen::IsHourglass());
}

}  // namespace
