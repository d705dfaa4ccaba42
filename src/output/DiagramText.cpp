/*
 * Builds the diagram's label texts from the DeclCalcs results, passing each number through
 * FormatNum and joining lines with LF.
 */
#include "output/DiagramText.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"

namespace DiagramText {

namespace {

const std::string LF = "\n";

// Air and aerosol are per cubic metre (of air, for aerosol) and water per litre; the default case
// covers soil, sediment, suspended particles and fish, per gram.
std::string ConcentrationUnit(int compartment)
{
    using namespace DeclCalcs;
    switch (compartment) {
    case Air: return " ng/m" + CubeSign;
    case Water: return " ng/L";
    case Aerosol: return " ng/m" + CubeSign + " of air";
    default: return " ng/g";
    }
}

}  // namespace

std::string Compartment(int compartment)
{
    using namespace DeclCalcs;
    // Outside Air to Aerosol the text is empty.
    if (compartment < Air || compartment > Aerosol) return {};
    return FormatNum(AmtKg[compartment]) + " kg" + LF + FormatNum(DiagConc[compartment]) +
           ConcentrationUnit(compartment) + LF + "(" + FormatNum(AmtPct[compartment]) + " %)";
}

std::string FugacityAndMass()
{
    using namespace DeclCalcs;
    const std::string mass = LF + "Total Mass = " + FormatNum(EmisKg) + " kg";
    // Type 2 shows Fug itself and other types show FugMicro; the total-mass line follows in both.
    if (ChemType == 2) return LF + "Aquivalence = " + FormatNum(Fug) + " mol/m" + CubeSign + mass;
    return LF + "Fugacity = " + FormatNum(FugMicro) + " " + MicroSign + "Pa" + mass;
}

std::string Heading() { return DeclCalcs::ChemName + " in " + DeclCalcs::EnvName; }

std::string SimulationId() { return "Simulation Id:  " + LF + DeclCalcs::SimID; }

std::string DateLine(const std::string& date, const std::string& time)
{
    return "Date:     " + date + "     Time:     " + time;
}

}  // namespace DiagramText
