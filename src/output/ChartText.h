// What the charts show, from the results of the last Compute: the four main compartments, the
// chart titles and the data points. Data points are the plain conversion of each value (not
// FormatNum), which the chart reads back as a number.
#pragma once

#include <array>
#include <string>

namespace ChartText {

// The charted compartments 1 to 4 in order; the sub-compartments are not charted.
constexpr std::array<const char*, 4> kCompartments{"Air", "Water", "Soil", "Sediment"};

enum class Result { Concentration = 1, Amount = 2, Percent = 3 };

// "Concentration (g/m³)", "Amount (kg)" or "Relative Amount (%)".
std::string Title(Result result);
// Data point of compartment 1 to 4: ConcG, AmtKg or AmtPct in the plain conversion.
std::string Point(Result result, int compartment);

// ChemName "  in  " EnvName.
std::string Names();
// The printed page's identity lines; the comments line is empty without comments.
std::string IdentifierLine();
std::string CommentsLine();
std::string DateLine(const std::string& date, const std::string& time);

}  // namespace ChartText
