// Filling a chart with one result of the four main compartments: what the charts window and the
// printable charts page do alike, each time a chart is filled.
#pragma once

#include "output/ChartText.h"
#include "platform/ChartControl.h"

// Title and value-axis title in 14-point Times New Roman, the axis title shown.
void SetChartFonts(ChartControl& chart);
// The percentage chart (one row, a column per compartment): fonts, legend shown, the column
// labels, the title, and in each column the current row's label emptied and its share set.
void FillPercentChart(ChartControl& chart);
// The concentration or amount chart (a row per compartment, one column): fonts, legend hidden,
// the row labels, the title and each row's value.
void FillCompartmentChart(ChartControl& chart, ChartText::Result result);
