// The charts window and the printable charts page: each chart's data grid for the three results,
// the switching between them, help, the main window's Charts button, and the printed page read
// back from its PDF. Expected values are the plain conversions of the results, worked out by hand.
#include "output/OutputFixture.h"

#include "core/DialogLook.h"
#include "core/frmHelp2.h"
#include "output/frmChartPrint.h"
#include "output/frmCharts.h"
#include "platform/Clock.h"

#include <QBarSeries>
#include <QChart>
#include <QLegend>

#include <algorithm>
#include <array>

namespace {

namespace Pdf = PdfReadBack;

using Values = std::array<double, 4>;
struct Expected {
    int chemType;
    Values percent, concentration, amount;
};

const Expected kType2{2,
                      {88.58361, 8.85836, 2.126007, 0.4252013},
                      {0.0008858361, 0.08858361, 2.126007, 4.252013},
                      {885.8361, 88.5836, 21.26007, 4.252013}};
// Here the amounts add up to about 50 kg, so each percent is twice the amount (16.33763 kg gives
// 32.67525 %). The concentrations use the same divisors as kType2, so 16337.63 g over 1e9 gives
// 1.633763E-05.
const Expected kType3{3,
                      {32.67525, 65.35051, 1.633763, 0.3267525},
                      {1.633763E-05, 0.03267526, 0.08168814, 0.1633763},
                      {16.33763, 32.67525, 0.8168814, 0.1633763}};

// Order of the rows of the compartment charts and of the columns of the percent chart; the chart
// grids count from 1, so label i is kNames[i - 1].
const std::array<std::string, 4> kNames{"Air", "Water", "Soil", "Sediment"};

// A chart of four rows over the compartments, one column, no legend.
void ExpectCompartmentChart(const ChartControl& chart, const std::string& title, const Values& values)
{
    const ChartGrid& grid = chart.Grid();
    ASSERT_EQ(grid.RowCount(), 4);
    ASSERT_EQ(grid.ColumnCount(), 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(grid.RowLabel(i), kNames[i - 1]);
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so each grid value must
        // equal the expected figure, not just round to it.
        EXPECT_DOUBLE_EQ(grid.Value(i, 1), values[i - 1]) << title << " row " << i;
    }
    EXPECT_EQ(chart.TitleText(), title);
    EXPECT_FALSE(chart.ShowLegend());
    // The legend is checked both through the control's own flag and on the Qt chart under it, so a
    // flag that never reaches the chart fails.
    EXPECT_FALSE(chart.chart()->legend()->isVisible());
}

// The chart of one row and a column per compartment, with its legend.
void ExpectPercentChart(const ChartControl& chart, const Values& values)
{
    const ChartGrid& grid = chart.Grid();
    ASSERT_EQ(grid.RowCount(), 1);
    ASSERT_EQ(grid.ColumnCount(), 4);
    // The single row carries no label; the compartments are named by the columns instead.
    EXPECT_EQ(grid.RowLabel(1), "");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(grid.ColumnLabel(i), kNames[i - 1]);
        EXPECT_DOUBLE_EQ(grid.Value(1, i), values[i - 1]) << "column " << i;
    }
    EXPECT_EQ(chart.TitleText(), "Relative Amount (%)");
    EXPECT_TRUE(chart.ShowLegend());
    EXPECT_TRUE(chart.chart()->legend()->isVisible());
}

// The title and the value-axis title are each checked for the same font name and point size, and
// the axis title must be shown.
void ExpectChartFonts(const ChartControl& chart)
{
    for (const Font& f : {chart.TitleFont(), chart.ValueAxisTitleFont()}) {
        EXPECT_EQ(f.name, "Times New Roman");
        EXPECT_EQ(f.size, 14);
    }
    EXPECT_TRUE(chart.ValueAxisTitleVisible());
}

class ChartsTest : public OutputTest {};

TEST_F(ChartsTest, OpensOnPercentThenShowsEachResultInItsChart)
{
    // Each result set gets its own computation and window; the window is unloaded and flushed at
    // the end of the pass, so the second pass does not reuse it.
    for (const Expected& e : {kType2, kType3}) {
        SCOPED_TRACE(e.chemType);
        Compute(e.chemType);
        frmCharts& f = Form<frmCharts>();
        f.Show(ShowStyle::Modal);
        EXPECT_EQ(f.Label1.Caption(), "Test chemical  in  Test lake");
        EXPECT_EQ(f.lblTitle.Caption(), "Charts");

        // The window opens on option 3, the percent chart in ChartQm[1], with the other chart
        // hidden.
        EXPECT_TRUE(f.OptResult[3].Value());
        EXPECT_TRUE(f.ChartQm[1].Visible());
        EXPECT_FALSE(f.ChartQm[0].Visible());
        ExpectPercentChart(f.ChartQm[1].Get(), e.percent);
        ExpectChartFonts(f.ChartQm[1].Get());

        // The one chart of concentration and amount is refilled at every switch.
        for (int pick : {1, 2, 1}) {
            // Options 1 and 2 share ChartQm[0]; going back to 1 after 2 checks that the
            // concentrations replace the amounts rather than stay behind them.
            f.OptResult[pick].SetValue(true);
            EXPECT_TRUE(f.ChartQm[0].Visible());
            EXPECT_FALSE(f.ChartQm[1].Visible());
            if (pick == 1)
                ExpectCompartmentChart(f.ChartQm[0].Get(), "Concentration (g/m\u00B3)", e.concentration);
            else
                ExpectCompartmentChart(f.ChartQm[0].Get(), "Amount (kg)", e.amount);
            ExpectChartFonts(f.ChartQm[0].Get());
        }
        // Back on percent, the two charts swap visibility again.
        f.OptResult[3].SetValue(true);
        EXPECT_TRUE(f.ChartQm[1].Visible());
        EXPECT_FALSE(f.ChartQm[0].Visible());

        f.SendKey(Qt::Key_Return);  // OK
        EXPECT_FALSE(IsLoaded<frmCharts>());
        FlushUnloaded();
    }
}

TEST_F(ChartsTest, TheMainWindowsChartsButtonOpensTheWindowAndOkLeavesTheFocusAlone)
{
    frmMain& main = StartProgram();
    Compute(2);
    // The Charts button is pressed only after the output group is enabled.
    main.EnableOutputGroup(true);
    // The callback runs while the window is up modally and closes it with OK, so the Press below
    // can return.
    WhenShownModal<frmCharts>([](frmCharts& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(Screen::IsHourglass());
        f.cmd_OK.Press();
    });
    ASSERT_TRUE(main.cmdCharts.Press());
    // The click showed exactly one modal window, the charts window.
    ASSERT_EQ(TestSeam::ModalShown(), std::vector<std::string>{"frmCharts"});
    EXPECT_FALSE(IsLoaded<frmCharts>());
    EXPECT_TRUE(main.cmdCharts.HasFocus()) << "the focus stays where the click put it";
}

TEST_F(ChartsTest, HelpGreysTheTitleStripWhileTheChartsHelpIsUp)
{
    Compute(2);
    frmCharts& f = Form<frmCharts>();
    f.Show(ShowStyle::Modal);
    // While help is up, the charts title strip is grey, the focus stays on OK and the help topic
    // is CHARTS; Command1 closes the viewer.
    WhenShownModal<frmHelp2>([&f](frmHelp2& help) {
        EXPECT_EQ(f.lblTitle.BackColor(), kTitleGreyColour);
        EXPECT_TRUE(f.cmd_OK.HasFocus());
        EXPECT_EQ(DeclCalcs::HelpTopic, "CHARTS");
        EXPECT_EQ(help.Label1.Caption(), "Help  -  Charts");
        help.Command1.Press();
    });
    f.cmd_Help.Press();
    EXPECT_EQ(TestSeam::ModalShown().back(), "frmHelp2");
    // Once the viewer closes, the strip has its title colour back and the topic is cleared.
    EXPECT_EQ(f.lblTitle.BackColor(), kTitleColour);
    EXPECT_EQ(DeclCalcs::HelpTopic, "");
}

class ChartPrintTest : public OutputTest {
protected:
    // What the print dialog does for its Charts box: load the page (which prints it), unload
    // it, end the job.
    void PrintCharts()
    {
        Form<frmChartPrint>();
        Unload<frmChartPrint>();
        ASSERT_TRUE(Printer::Shared().EndDoc());
    }
    void TearDown() override
    {
        // DateShown is a static hook that one test replaces; resetting it here keeps that
        // replacement out of later tests.
        frmChartPrint::DateShown = nullptr;
        OutputTest::TearDown();
    }
};

TEST_F(ChartPrintTest, FillsItsThreeChartsAndPrintsItselfWhileItLoads)
{
    Compute(3);
    DeclCalcs::SimID = "Lake run 7";
    frmChartPrint& page = Form<frmChartPrint>();
    // The page is only loaded, never shown: no modal window appears, yet the printer has already
    // reached its first page.
    EXPECT_FALSE(page.Visible());
    EXPECT_FALSE(page.Window()->isVisible());
    EXPECT_TRUE(TestSeam::ModalShown().empty());
    EXPECT_EQ(Printer::Shared().Page(), 1) << "the load printed the page";

    // The page holds the percent chart in ChartPv[3] and the other two results in ChartQm[1] and
    // ChartQm[2], with the same data as the charts window.
    ExpectPercentChart(page.ChartPv[3].Get(), kType3.percent);
    ExpectCompartmentChart(page.ChartQm[1].Get(), "Concentration (g/m\u00B3)", kType3.concentration);
    ExpectCompartmentChart(page.ChartQm[2].Get(), "Amount (kg)", kType3.amount);
    for (const ChartControl* c : {&page.ChartPv[3].Get(), &page.ChartQm[1].Get(), &page.ChartQm[2].Get()})
        ExpectChartFonts(*c);
    EXPECT_TRUE(page.ChartPv[3].Visible());
    EXPECT_EQ(page.Label1.Caption(), "Test chemical  in  Test lake");
    EXPECT_EQ(page.Label19[0].Caption(), "Partivo");
    EXPECT_EQ(page.Label19[1].Caption(), DeclCalcs::VersionText);
    EXPECT_EQ(page.lblPrint[0].Caption(), "Simulation Identifier:  Lake run 7");
    // No comments are set in this test, so the second print line stays empty.
    EXPECT_EQ(page.lblPrint[1].Caption(), "");
    Unload<frmChartPrint>();
    ASSERT_TRUE(Printer::Shared().EndDoc());
}

TEST_F(ChartPrintTest, ThePrintedPageReadsBackWithItsChartsAndIdentity)
{
    Compute(2);
    DeclCalcs::SimID = "Lake run 7";
    DeclCalcs::SimComments = "Second try";
    // The date is taken before printing, and only the text up to "Time: " is matched later, since
    // the time can move on while the page prints.
    const std::string date = Clock::DateText();
    PrintCharts();

    ASSERT_EQ(Pdf::Pages(pdf_), 1);
    // The text as read back has its runs of blanks made single.
    const QString text = Pdf::Text(pdf_).simplified();
    // The expected texts are made single-spaced the same way, so their double blanks still match.
    for (const char* expected :
         {"Partivo", "Simulation Identifier:  Lake run 7", "Additional Information:  Second try", "Test chemical  in  Test lake",
          "Relative Amount (%)", "Concentration (g/m\u00B3)", "Amount (kg)", "Air", "Water", "Soil", "Sediment"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected).simplified())) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(ToQString(DeclCalcs::VersionText)));
    EXPECT_TRUE(text.contains(ToQString("Date: " + date + ", Time: "))) << text.toStdString();

    // Everything lies inside the page, the charts below the identity lines.
    const auto words = WordsOnThePage();
    // Every compartment is named once in the legend and once under each of the other two charts.
    for (const std::string& name : kNames) {
        const auto n = std::count_if(words.begin(), words.end(), [&](const Pdf::Word& w) { return w.text == ToQString(name); });
        EXPECT_EQ(n, 3) << name;
    }
    // With y growing down the page, each yMax lying above the next yMin puts the identifier line
    // above the percent chart, and the percent chart above the concentration chart.
    EXPECT_LT(Pdf::Find(pdf_, 1, "Identifier:").yMax, Pdf::Find(pdf_, 1, "Relative").yMin);
    EXPECT_LT(Pdf::Find(pdf_, 1, "Relative").yMax, Pdf::Find(pdf_, 1, "Concentration").yMin);
}

TEST_F(ChartPrintTest, TheCommentsAndDateLinesAppearOnlyWhenThereIsSomethingToShow)
{
    Compute(2);
    // The hook reports that no date is shown and no comments are set, so both optional lines must
    // be absent.
    frmChartPrint::DateShown = [] { return false; };
    PrintCharts();
    const QString text = Pdf::Text(pdf_);
    EXPECT_TRUE(text.contains("Simulation Identifier:")) << "shown also for an empty identifier";
    EXPECT_FALSE(text.contains("Additional Information"));
    EXPECT_FALSE(text.contains("Date:"));
    EXPECT_FALSE(text.contains("Time:"));
}

}  // namespace
