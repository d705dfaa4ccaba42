// The chart control: its data grid as the code fills it through the current row and column, and
// the bars, legend and fonts it draws from it.
#include "platform/ChartControl.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

namespace {

// A grid made 2 by 2 labels its rows R and its columns C, each with its one-based number. Resize
// keeps every value and label whose row and column still fit, and fills new cells with 0 and new
// rows with their default label.
TEST(ChartGrid, ANewShapeKeepsWhatFitsAndLabelsNewRowsAndColumns)
{
    ChartGrid grid(2, 2);
    EXPECT_EQ(grid.RowLabel(1), "R1");
    EXPECT_EQ(grid.ColumnLabel(2), "C2");
    grid.SetValue(1, 1, 1.5);
    grid.SetValue(2, 2, 2.5);
    grid.SetRowLabel(1, "Air");
    grid.Resize(3, 1);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColumnCount(), 1);
    EXPECT_EQ(grid.Value(1, 1), 1.5);
    EXPECT_EQ(grid.Value(3, 1), 0.0);
    EXPECT_EQ(grid.RowLabel(1), "Air");
    EXPECT_EQ(grid.RowLabel(3), "R3");
    grid.Resize(3, 2);
    EXPECT_EQ(grid.Value(2, 2), 0.0) << "a column dropped and made again starts empty";

    // Outside the grid: nothing is written, and reading gives empty and 0.
    grid.SetValue(4, 1, 9);
    grid.SetRowLabel(0, "x");
    EXPECT_EQ(grid.Value(4, 1), 0.0);
    EXPECT_EQ(grid.RowLabel(0), "");
    // Resize(0, -1) asks for fewer than one row and one column, yet the grid is expected to end
    // with one of each.
    grid.Resize(0, -1);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.ColumnCount(), 1);
}

// SetData takes text and stores a number in the current row at column 1. Text that is no number,
// such as "abc", becomes 0, while Data still gives back the text as written.
TEST(ChartControl, DataGivenAsTextIsReadBackAsNumbers)
{
    ChartControl chart;
    chart.SetRowCount(6);
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"88.58361", 88.58361}, {"1.633763E-05", 1.633763e-05}, {"9E+09", 9e9}, {"-2.5", -2.5}, {"0", 0}, {"abc", 0},
    };
    // Rows are one-based, so row r takes case r - 1.
    for (int r = 1; r <= 6; ++r) {
        chart.SetRow(r);
        chart.SetData(cases[r - 1].text);
    }
    for (int r = 1; r <= 6; ++r) EXPECT_DOUBLE_EQ(chart.Grid().Value(r, 1), cases[r - 1].value) << cases[r - 1].text;
    chart.SetRow(2);
    EXPECT_EQ(chart.Data(), "1.633763E-05");
}

TEST(ChartControl, TheCurrentRowAndColumnStayInsideTheGrid)
{
    ChartControl chart;
    chart.SetRowCount(4);
    chart.SetRow(3);
    // Row 5 lies past the four rows and column 0 before the first, so the expected position stays
    // at row 3 and column 1.
    chart.SetRow(5);
    chart.SetColumn(0);
    EXPECT_EQ(chart.Row(), 3);
    EXPECT_EQ(chart.Column(), 1);
    chart.SetRowLabel("Soil");
    chart.SetData("7");
    EXPECT_EQ(chart.Grid().RowLabel(3), "Soil");
    EXPECT_EQ(chart.Grid().Value(3, 1), 7.0);
    // Shrinking the grid to two rows moves the current row from 3 down to 2, the last row left.
    chart.SetRowCount(2);
    EXPECT_EQ(chart.Row(), 2) << "a smaller grid moves the current row inside it";
}

// With one row, each of the four columns becomes its own bar set, named by its column label and
// holding one bar: 10, 20, 30 and 40 in turn.
TEST(ChartControl, OneRowOfFourColumnsDrawsFourSeriesNamedInTheLegend)
{
    ChartControl chart;
    chart.SetColumnCount(4);
    const char* names[] = {"Air", "Water", "Soil", "Sediment"};
    for (int c = 1; c <= 4; ++c) {
        chart.SetColumn(c);
        chart.SetColumnLabel(names[c - 1]);
        chart.SetRowLabel("");
        chart.SetData(std::to_string(10 * c));
    }
    chart.SetShowLegend(true);
    ASSERT_EQ(chart.Bars()->count(), 4);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(chart.Bars()->barSets()[c]->label(), names[c]);
        ASSERT_EQ(chart.Bars()->barSets()[c]->count(), 1);
        EXPECT_EQ(chart.Bars()->barSets()[c]->at(0), 10.0 * (c + 1));
    }
    EXPECT_TRUE(chart.chart()->legend()->isVisible());
    // The value axis must reach from 0 or below up to at least the tallest bar, 40.
    EXPECT_GE(chart.ValueAxis()->max(), 40.0);
    EXPECT_LE(chart.ValueAxis()->min(), 0.0);
}

// With one column, the four rows become four bars of a single set, and the row labels become the
// category axis.
TEST(ChartControl, FourRowsOfOneColumnDrawOneSeriesOverTheRowLabels)
{
    ChartControl chart;
    chart.SetRowCount(4);
    const char* names[] = {"Air", "Water", "Soil", "Sediment"};
    for (int r = 1; r <= 4; ++r) {
        chart.SetRow(r);
        chart.SetRowLabel(names[r - 1]);
        chart.SetData(r == 1 ? "1.633763E-05" : "0.03267526");
    }
    chart.SetShowLegend(false);
    ASSERT_EQ(chart.Bars()->count(), 1);
    EXPECT_EQ(chart.Bars()->barSets()[0]->count(), 4);
    EXPECT_EQ(chart.CategoryAxis()->categories(), QStringList({"Air", "Water", "Soil", "Sediment"}));
    EXPECT_FALSE(chart.chart()->legend()->isVisible());
    // Small values get an axis of their own size, not one from 0 to 1.
    EXPECT_GE(chart.ValueAxis()->max(), 0.03267526);
    // The largest value is about 0.033, so an upper bound below 0.1 shows the axis was sized to
    // the data.
    EXPECT_LT(chart.ValueAxis()->max(), 0.1);
}

// Title, fonts and axis-title visibility set before SetData must survive the redraw it causes.
TEST(ChartControl, TitleAndValueAxisTitleTakeTheirFontsAndStayAcrossNewData)
{
    ChartControl chart;
    const Font times{"Times New Roman", 14, false, false};
    chart.SetTitleFont(times);
    chart.SetTitleText("Amount (kg)");
    chart.SetValueAxisTitleFont(times);
    chart.SetValueAxisTitleVisible(true);
    chart.SetData("3");  // draws the series and axes anew
    EXPECT_EQ(chart.chart()->title(), "Amount (kg)");
    EXPECT_EQ(chart.chart()->titleFont().pointSizeF(), 14.0);
    EXPECT_EQ(chart.chart()->titleFont().family(), "Times New Roman");
    EXPECT_TRUE(chart.ValueAxis()->isTitleVisible());
    EXPECT_EQ(chart.ValueAxis()->titleFont().pointSizeF(), 14.0);
    // The axis title is shown, but no text was ever set for it, so it stays empty.
    EXPECT_EQ(chart.ValueAxis()->titleText(), "");
}

}  // namespace
