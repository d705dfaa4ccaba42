/*
 * Builds the charts' titles and data points and the printed page's identity lines from the results
 * and names held in DeclCalcs. Data points use PlainNum, so the chart can read them back as
 * numbers.
 */
#include "output/ChartText.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"

namespace ChartText {

std::string Title(Result result)
{
    switch (result) {
    case Result::Concentration: return "Concentration (g/m" + DeclCalcs::CubeSign + ")";
    case Result::Amount: return "Amount (kg)";
    // Percent leaves the switch and reaches the shared return below; any other value does too.
    case Result::Percent: break;
    }
    return "Relative Amount (%)";
}

std::string Point(Result result, int compartment)
{
    using namespace DeclCalcs;
    // Outside Air to Sediment the point is an empty text, so sub-compartments get no data point.
    if (compartment < Air || compartment > Sediment) return {};
    switch (result) {
    case Result::Concentration: return PlainNum(ConcG[compartment]);
    case Result::Amount: return PlainNum(AmtKg[compartment]);
    case Result::Percent: break;
    }
    return PlainNum(AmtPct[compartment]);
}

std::string Names() { return DeclCalcs::ChemName + "  in  " + DeclCalcs::EnvName; }

std::string IdentifierLine() { return "Simulation Identifier:  " + DeclCalcs::SimID; }

std::string CommentsLine()
{
    // Without comments the line is empty, not a bare caption.
    return DeclCalcs::SimComments.empty() ? std::string() : "Additional Information:  " + DeclCalcs::SimComments;
}

std::string DateLine(const std::string& date, const std::string& time)
{
    return "Date: " + date + ",  Time: " + time;
}

}  // namespace ChartText
