// The equilibrium calculation: Z values, the common fugacity, and per compartment the
// concentrations, amounts and shares, from the shared simulation state.
#pragma once

#include <string>

namespace DeclCalcs {

// Empty after a successful CalcDistribution; otherwise the reason it computed nothing usable,
// in one or two sentences for the Compute button to show.
extern std::string CalcFailReason;

// Checks the inputs first (chemical type 1, 2 or 3, and every value a divisor or the chosen type
// needs), computes, then checks that every result is finite and the VZ sum above 0. On a failure
// it sets CalcFailReason and leaves every variable as it was before the call.
void CalcDistribution();
// The Z values of each chemical type; called only by CalcDistribution, they check nothing.
void CalcZType1();
void CalcZType2();
void CalcZType3();

}  // namespace DeclCalcs
