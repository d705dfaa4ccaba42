// The equilibrium calculation: Z values, the common fugacity, and per compartment the
// concentrations, amounts and shares, from the shared simulation state.
#pragma once

#include <string>

namespace DeclCalcs {

// Empty after a successful CalcDistribution; otherwise the reason it computed nothing usable,
// for the Compute button to show.
extern std::string CalcFailReason;

void CalcDistribution();
void CalcZType1();
void CalcZType2();
void CalcZType3();

}  // namespace DeclCalcs
