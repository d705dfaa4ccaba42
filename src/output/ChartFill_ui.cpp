/*
 * Fills a chart with one result of the four main compartments: SetChartFonts first, then the
 * labels, then the title from ChartText, and last the values. Before each label or value it
 * selects the column (percentage chart) or the row (other results) that the label or value is for.
 */
#include "output/ChartFill_ui.h"

namespace {

// Compartments count from 1 and the name array from 0, so 3 gives "Soil"; callers pass only 1 to
// 4.
std::string Name(int compartment) { return ChartText::kCompartments[static_cast<size_t>(compartment - 1)]; }

}  // namespace

void SetChartFonts(ChartControl& chart)
{
    const Font times{"Times New Roman", 14, false, false};
    chart.SetTitleFont(times);
    chart.SetValueAxisTitleFont(times);
    chart.SetValueAxisTitleVisible(true);
}

void FillPercentChart(ChartControl& chart)
{
    using ChartText::Result;
    SetChartFonts(chart);
    chart.SetShowLegend(true);
    for (int i = 1; i <= 4; ++i) {
        chart.SetColumn(i);
        chart.SetColumnLabel(Name(i));
    }
    chart.SetTitleText(ChartText::Title(Result::Percent));
    // The labels are set in the first pass and the values in this second one, each pass selecting
    // columns 1 to 4 in turn.
    for (int i = 1; i <= 4; ++i) {
        chart.SetColumn(i);
        chart.SetRowLabel("");
        chart.SetData(ChartText::Point(Result::Percent, i));
    }
}

void FillCompartmentChart(ChartControl& chart, ChartText::Result result)
{
    SetChartFonts(chart);
    chart.SetShowLegend(false);
    for (int i = 1; i <= 4; ++i) {
        chart.SetRow(i);
        chart.SetRowLabel(Name(i));
    }
    chart.SetTitleText(ChartText::Title(result));
    for (int i = 1; i <= 4; ++i) {
        chart.SetRow(i);
        chart.SetData(ChartText::Point(result, i));
    }
}
