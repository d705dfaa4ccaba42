// The print dialog, and the printed report read back from the PDF files the printer writes.
#include "HandSetSimulations.h"
#include "core/frmHelp3.h"
#include "output/frmPrint.h"
#include "core/NumberRules.h"
#include "core/frmTestFixture.h"
#include "platform/PdfReadBack.h"
#include "platform/Printer.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <QFileInfo>
#include <QPrinterInfo>

#include <algorithm>
#include <filesystem>

#include <regex>

#include <string>
#include <vector>

namespace {

namespace Pdf = PdfReadBack;
using namespace DeclCalcs;

// The degree sign used to build the expected "°C" texts.
const std::string kDeg = "\u00B0";

// Each test starts from the main window with a computable simulation and a known identifier,
// comments and environment name. Printer::Shared writes to report.pdf in a fresh temporary folder.
class PrintDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main_ = &StartProgram();
        SetComputableSimulation();
        SimID = "Run 1";
        SimComments = "Lake, study";
        EnvName = "Small lake";
        pdf_ = ToQString((folder_.Path() / "report.pdf").string());
        Printer::Shared().SetOutputFile(pdf_);
    }
    void TearDown() override
    {
        // Printer::Shared is one object shared across tests, so its output file and fallback
        // folder are cleared before the base teardown.
        Printer::Shared().SetOutputFile({});
        Printer::Shared().SetFallbackFolder({});
        WindowTest::TearDown();
    }

    // As without a printer: each job becomes a PDF file of its own in fallback_, named after the
    // job.
    void PrintToTheFallbackFolder()
    {
        // The output file is cleared so that the fallback folder takes effect.
        Printer::Shared().SetOutputFile({});
        Printer::Shared().SetFallbackFolder(ToQString(fallback_.Path().string()));
    }

    // Computes, then opens the dialog from the main window's Print button.
    frmPrint& Open()
    {
        CalcDistribution();
        EXPECT_TRUE(CalcFailReason.empty()) << CalcFailReason;
        main_->EnableOutputGroup(true);
        EXPECT_TRUE(main_->cmdPrint.Press());
        frmPrint& dialog = Form<frmPrint>();
        EXPECT_TRUE(dialog.Visible());
        EXPECT_TRUE(dialog.IsModal());
        return dialog;
    }

    // Prints the report alone and returns the PDF's text.
    QString PrintReport(frmPrint& dialog)
    {
        // Ticks box 0 alone and queues the answer for the box that reports where the PDF went.
        // Print must hide the dialog, and the whole PDF text is read back.
        dialog.chkPrint[0].SetValue(vbChecked);
        TestSeam::QueueMsgBoxAnswer(1);  // where the PDF went
        EXPECT_TRUE(dialog.Command1.Press());
        EXPECT_FALSE(dialog.Visible());
        return Pdf::Text(pdf_);
    }

    frmMain* main_ = nullptr;
    TempFolder folder_;
    TempFolder fallback_;
    QString pdf_;
};

TEST_F(PrintDialogTest, LoadShowsTheSimulationTheDateAndNoPrintoutTicked)
{
    frmPrint& dialog = Open();
    EXPECT_EQ(dialog.Label3.Caption(), "Test chemical");
    EXPECT_EQ(dialog.Label2.Caption(), "Small lake");
    EXPECT_EQ(dialog.Text2.Text(), "Run 1");
    EXPECT_EQ(dialog.Text1.Text(), "Lake, study");
    EXPECT_EQ(dialog.chkDate.Value(), vbChecked);
    // The caption reads "Date:  " and a non-blank date, exactly twelve spaces, then "Time:  " and
    // a non-blank time.
    EXPECT_TRUE(std::regex_match(dialog.chkDate.Caption(), std::regex("Date:  \\S.* {12}Time:  \\S.*")))
        << dialog.chkDate.Caption();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.chkPrint[i].Value(), vbUnchecked);
    EXPECT_EQ(dialog.chkPrint[0].Caption(), "Ta&bles");
    EXPECT_EQ(dialog.Label1[0].Caption(), "Print Simulation");
    EXPECT_EQ(dialog.Label1[1].Caption(), "Additional Comments");
    EXPECT_EQ(dialog.Label1[2].Caption(), "Simulation Identifier");
    EXPECT_EQ(dialog.Left(), (Screen::Width() - dialog.Width()) / 2);
    EXPECT_FALSE(Screen::IsHourglass());
}

// With no box ticked, Print shows one message box and leaves the dialog open with the focus on
// Command1, and no PDF is written. The typed identifier and the emptied comments are already
// stored in SimID and SimComments, so the texts are saved before the tick check.
TEST_F(PrintDialogTest, WithNothingTickedItAsksAndStaysButKeepsTheEditedTexts)
{
    frmPrint& dialog = Open();
    dialog.Text2.Type("Run 2");
    dialog.Text1.Type("");
    // Answers the one message box that Print raises here.
    TestSeam::QueueMsgBoxAnswer(1);
    ASSERT_TRUE(dialog.Command1.Press());
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text,
              "Please select the desired print option before continuing with printing procedure.");
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Select Print Option");
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_TRUE(dialog.Command1.HasFocus());
    EXPECT_FALSE(QFileInfo::exists(pdf_));
    EXPECT_EQ(SimID, "Run 2");
    EXPECT_EQ(SimComments, "");
    EXPECT_FALSE(Screen::IsHourglass());
}

// Cancel (Command2) only hides the dialog and drops the typed texts. On reopening, the texts come
// from the current SimID and SimComments, the labels come from EnvName and ChemName, and the ticks
// stay as they were.
TEST_F(PrintDialogTest, CancelKeepsTheSimulationTextsAndEveryOpeningShowsTheCurrentOnes)
{
    frmPrint& dialog = Open();
    dialog.Text2.Type("Edited");
    dialog.Text1.Type("Edited too");
    dialog.chkPrint[1].SetValue(vbChecked);
    ASSERT_TRUE(dialog.Command2.Press());
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(main_->cmdFile.HasFocus());
    EXPECT_EQ(SimID, "Run 1");
    EXPECT_EQ(SimComments, "Lake, study");

    // A later simulation: the dialog, only hidden, shows its texts and keeps its ticks.
    SimComments = "Second study";
    EnvName = "Large lake";
    ChemName = "Other chemical";
    frmPrint& again = Open();
    // Both references point to the same form, so Cancel did not unload it.
    EXPECT_EQ(&again, &dialog);
    EXPECT_EQ(again.Text2.Text(), "Run 1");
    EXPECT_EQ(again.Text1.Text(), "Second study");
    EXPECT_EQ(again.Label2.Caption(), "Large lake");
    EXPECT_EQ(again.Label3.Caption(), "Other chemical");
    EXPECT_EQ(again.chkPrint[1].Value(), vbChecked);
}

// The typed identifier appears in the printout and stays in SimID afterwards. Because an output
// file is named, the single message box contains the path of pdf_.
TEST_F(PrintDialogTest, TheEditedIdentifierIsPrintedAndKept)
{
    frmPrint& dialog = Open();
    dialog.Text2.Type("Edited run");
    const QString text = PrintReport(dialog);
    EXPECT_EQ(SimID, "Edited run");
    EXPECT_TRUE(text.contains("Edited run"));
    EXPECT_TRUE(main_->cmdFile.HasFocus());
    // With an output file named, the user learns where the PDF went.
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find(ToStdString(pdf_)), std::string::npos);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 64);
}

TEST_F(PrintDialogTest, TheDateLineOfTheReportAndTheChartsPageFollowsTheDateBox)
{
    // Covers the report (box 0) and the charts (box 2), each with the date box ticked and then
    // unticked. The PDF contains both "Date: " and "Time: " exactly when the box is ticked.
    for (const int box : {0, 2}) {
        SCOPED_TRACE(box);
        for (const int dated : {vbChecked, vbUnchecked}) {
            // Open reruns the calculation and presses Print on the main window each round, and
            // pdf_ is read again after that round's job.
            frmPrint& dialog = Open();
            for (int i = 0; i < 3; ++i) dialog.chkPrint[i].SetValue(i == box ? vbChecked : vbUnchecked);
            dialog.chkDate.SetValue(dated);
            TestSeam::QueueMsgBoxAnswer(1);
            ASSERT_TRUE(dialog.Command1.Press());
            const QString text = Pdf::Text(pdf_);
            EXPECT_EQ(text.contains("Date: ") && text.contains("Time: "), dated == vbChecked) << qPrintable(text);
        }
    }
}

TEST_F(PrintDialogTest, TheReportOfEachChemicalTypeReadsBackWithItsItalics)
{
    // What the report sets in italics, beside the type section's own entered values.
    const auto italics = [](const QString& type, const QStringList& section) {
        QStringList runs{"Run 1", "Lake, study", ToQString(ChemName), "Small lake", type,
                         ToQString(PlainNum(MolMass) + " g/mol"), ToQString(PlainNum(DataTemp) + " " + kDeg + "C")};
        runs << section;
        runs << QStringList{"1.00E+09", "0.0100", "2000", "1.00E+06", "1000", "10.0", "2400", "0.200", "1.00",
                            "1000",     "0.0500", "10000", "2400",    "0.0200", "1000", "2400", "0.0400", "1000 kg"};
        return runs;
    };
    // Each case gives the type text with its surrounding blanks, the setter for that type, lines
    // that only its first page shows, and its entered values.
    const struct {
        const char* type;
        void (*set)();
        QStringList pageOne;  // lines of the type section
        QStringList entered;  // its entered values
    } cases[] = {
        {" 1 ", HandSet::SetType1Solid,
         {"Water Solubility", "Melting Point", "Fugacity Ratio", "Sub-cooled Liquid Vapour Pressure",
          "Organic Carbon-Water (Koc)", "Fish-Water (Kfw)"},
         {ToQString("31.0 g/m\u00B3"), "10.4 Pa", ToQString("80.3 " + kDeg + "C"), "3.37"}},
        {" 2 ", HandSet::SetType2, {"dimensionless", "Aerosol-Water"}, {"0.0100", "10.0", "20.0", "30.0", "40.0", "1000"}},
        {" 3 ", HandSet::SetType3, {"(All amounts are dimensionless)", "Fish-Air"},
         {"100", "2400", "4800", "7200", "4050", "1.00E+07"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The setter runs on a freshly computable simulation. The three texts are set again after
        // it, so every type prints the same identifier, comments and environment name.
        SetComputableSimulation();
        c.set();
        SimID = "Run 1";
        SimComments = "Lake, study";
        EnvName = "Small lake";
        frmPrint& dialog = Open();
        PrintReport(dialog);

        // The report must span two pages. The inputs are on page 1, while the RESULTS section and
        // the page footer are only on page 2.
        ASSERT_EQ(Pdf::Pages(pdf_), 2);
        const QString one = Pdf::Text(pdf_, 1);
        const QString two = Pdf::Text(pdf_, 2);
        for (const QString& line : QStringList{"Partivo Model", "Version 3.00 - September 2004.",
                                               "Input values are in italics.", "Simulation ID:",
                                               "Additional Comments:", "CHEMICAL PARAMETERS", "Chemical Type",
                                               "ENVIRONMENTAL PARAMETERS", "Suspended Particles", "Sediment"} +
                                       c.pageOne)
            EXPECT_TRUE(one.contains(line)) << qPrintable(line);
        for (const QString& line : {"Page 2 of 2", "RESULTS", "Fugacity", "Emissions", "Z Value", "Total"})
            EXPECT_TRUE(two.contains(line)) << qPrintable(line);
        EXPECT_FALSE(one.contains("Page"));
        EXPECT_FALSE(one.contains("RESULTS"));

        // Joining the runs compares both their order and their number, so an extra or a missing
        // italic figure fails.
        EXPECT_EQ(Pdf::ItalicRuns(pdf_).join(" | "), italics(c.type, c.entered).join(" | "));
        // An Arial-metric face, upright and italic.
        const QStringList fonts = Pdf::Fonts(pdf_);
        // Exactly one embedded italic face, and every embedded face is Liberation Sans or Arial.
        EXPECT_EQ(fonts.filter("Italic").size(), 1) << qPrintable(fonts.join(' '));
        for (const QString& font : fonts)
            EXPECT_TRUE(font.contains("LiberationSans") || font.contains("Arial")) << qPrintable(font);

        // The widest table stays on the page: its last column ends inside the printable width.
        const Pdf::Word percent = Pdf::Find(pdf_, 2, "%");
        ASSERT_FALSE(percent.text.isEmpty());
        EXPECT_LT(percent.xMax, 595 - 18);
    }
}

TEST_F(PrintDialogTest, EveryTickedPrintoutIsAJobInTheOrderReportDiagramCharts)
{
    // Skipped where a default printer exists, because jobs only go to the fallback folder without
    // one.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is set up here";
    PrintToTheFallbackFolder();
    frmPrint& dialog = Open();
    for (int i = 0; i < 3; ++i) dialog.chkPrint[i].SetValue(vbChecked);
    TestSeam::QueueMsgBoxAnswer(1);
    ASSERT_TRUE(dialog.Command1.Press());
    EXPECT_FALSE(dialog.Visible());

    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    const std::string told = TestSeam::MsgBoxes()[0].text;
    // The position of each job's file name in the single message. A missing report or diagram name
    // is npos, the largest size_t, so one of the two EXPECT_LT checks fails. Only the charts name
    // therefore needs its own npos check.
    const size_t report = told.find((fallback_.Path() / "Partivo Simulation Report ").string());
    const size_t diagram = told.find((fallback_.Path() / "Partivo Diagram ").string());
    const size_t charts = told.find((fallback_.Path() / "Partivo Charts ").string());
    EXPECT_NE(charts, std::string::npos) << told;
    EXPECT_LT(report, diagram) << told;
    EXPECT_LT(diagram, charts) << told;

    std::vector<QString> pdfs;
    for (const auto& entry : std::filesystem::directory_iterator(fallback_.Path()))
        pdfs.push_back(ToQString(entry.path().string()));
    ASSERT_EQ(pdfs.size(), 3u);
    // Sorting the full paths puts "Partivo Charts" before "Partivo Diagram" before "Partivo
    // Simulation Report". So the single pages are the charts and the diagram, and the two-page
    // file is the report.
    std::sort(pdfs.begin(), pdfs.end());  // charts, diagram, report by name
    EXPECT_EQ(Pdf::Pages(pdfs[0]), 1);
    EXPECT_EQ(Pdf::Pages(pdfs[1]), 1);
    EXPECT_EQ(Pdf::Pages(pdfs[2]), 2);
    EXPECT_TRUE(Pdf::Text(pdfs[1]).contains("Test chemical"));
    EXPECT_TRUE(Pdf::Text(pdfs[2], 2).contains("Page 2 of 2"));
}

TEST_F(PrintDialogTest, AJobThatFailsIsToldAndTheDialogStays)
{
    frmPrint& dialog = Open();
    // The folder "missing" is never created, so the job cannot write its file.
    const QString bad = ToQString((folder_.Path() / "missing" / "report.pdf").string());
    Printer::Shared().SetOutputFile(bad);
    dialog.chkPrint[0].SetValue(vbChecked);
    TestSeam::QueueMsgBoxAnswer(1);
    ASSERT_TRUE(dialog.Command1.Press());
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("could not be written"), std::string::npos);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_FALSE(Screen::IsHourglass());
}

// Without a printer, a report that cannot reach the disk whole is told with the reason and leaves
// no file, cut off or temporary, in the folder of the PDF files; the dialog stays to try again.
TEST_F(PrintDialogTest, AReportPastTheFileSizeLimitIsToldAsNotWrittenAndLeavesNoFile)
{
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is set up here";
    PrintToTheFallbackFolder();
    frmPrint& dialog = Open();
    dialog.chkPrint[0].SetValue(vbChecked);
    TestSeam::QueueMsgBoxAnswer(1);
    {
        // The 2048 limit applies only inside these braces, around the print itself. The message
        // must name the report's fallback path and end with the reason. Afterwards the folder must
        // hold no file at all.
        FileSizeLimit limit(2048);
        ASSERT_TRUE(limit.Set());
        ASSERT_TRUE(dialog.Command1.Press());
    }
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    const std::string told = TestSeam::MsgBoxes()[0].text;
    const std::string start =
        "The printout could not be written to " + (fallback_.Path() / "Partivo Simulation Report ").string();
    EXPECT_EQ(told.substr(0, start.size()), start);
    EXPECT_TRUE(told.ends_with(".pdf: File too large.")) << told;
    EXPECT_TRUE(NamesIn(fallback_.Path()).empty());
    EXPECT_TRUE(dialog.Visible());
    EXPECT_FALSE(Screen::IsHourglass());
}

// The charts box is ticked and the date box unticked before Cancel. After a new simulation (with
// its message box answered), the dialog is unloaded, and the fresh one opens with the defaults:
// charts unticked, date ticked and an empty identifier.
TEST_F(PrintDialogTest, NewSimulationUnloadsTheDialog)
{
    frmPrint& dialog = Open();
    dialog.chkPrint[2].SetValue(vbChecked);
    dialog.chkDate.SetValue(vbUnchecked);
    ASSERT_TRUE(dialog.Command2.Press());
    TestSeam::QueueMsgBoxAnswer(1);
    ASSERT_TRUE(main_->cmdNewSm.Press());
    EXPECT_FALSE(IsLoaded<frmPrint>());
    frmPrint& fresh = Open();
    EXPECT_EQ(fresh.chkPrint[2].Value(), vbUnchecked);
    EXPECT_EQ(fresh.chkDate.Value(), vbChecked);
    EXPECT_EQ(fresh.Text2.Text(), "");
}

TEST_F(PrintDialogTest, HelpGreysTheTitleStripAndShowsThePrintHelp)
{
    frmPrint& dialog = Open();
    // Captures the dialog by reference so the strip colour can be read while the help form is up.
    // That colour is 0x808080, the topic is "PRINT", and after cmdClose the colour returns to
    // 0x404000 and the topic is empty.
    WhenShownModal<frmHelp3>([&](frmHelp3& help) {
        EXPECT_EQ(HelpTopic, "PRINT");
        EXPECT_EQ(dialog.Label1[0].BackColor(), 0x808080);
        EXPECT_EQ(help.Label1.Caption(), "Help  -  Print Simulation");
        help.cmdClose.Press();
    });
    ASSERT_TRUE(dialog.cmdPS_Help.Press());
    EXPECT_EQ(dialog.Label1[0].BackColor(), 0x404000);
    EXPECT_EQ(HelpTopic, "");
}

}  // namespace
