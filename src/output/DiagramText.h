// The texts of the diagram's labels, from the results of the last Compute. Every number goes
// through FormatNum; LF breaks a label's text into lines.
#pragma once

#include <string>

namespace DiagramText {

// Amount in kg, concentration in the diagram's unit and share of the total, on three lines, for
// compartment 1 (Air) to 7 (Aerosol).
std::string Compartment(int compartment);
// The fugacity in micropascal (the aquivalence for a type-2 chemical) and the total introduced,
// below an empty first line.
std::string FugacityAndMass();
// ChemName " in " EnvName.
std::string Heading();
// The printed page's identifier, under its caption.
std::string SimulationId();
// The printed page's date line, from the date and the time as the platform writes them.
std::string DateLine(const std::string& date, const std::string& time);

}  // namespace DiagramText
