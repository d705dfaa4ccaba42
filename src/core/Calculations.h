// The equilibrium calculation: Z values, the common fugacity, and per compartment the
// concentrations, amounts and shares, from the shared simulation state.
#pragma once

#include <cfloat>
#include <string>

namespace DeclCalcs {

// Empty after a successful CalcDistribution; otherwise the reason it computed nothing usable,
// in one or two sentences for the Compute button to show.
extern std::string CalcFailReason;

// How far the total share may lie from 100 % in a result that is shown: seven shares, each a few
// single-precision roundings from its inputs, summed in single precision, stay far inside 64
// roundings of 100 (ordinary inputs stay within 5).
inline constexpr float kShareTolerance = 100.0f * 64 * FLT_EPSILON;

// Checks the inputs first (chemical type 1, 2 or 3, and every value a divisor or the chosen type
// needs), computes, then checks that every result is finite and none subnormal (non-zero but
// below FLT_MIN in magnitude), the VZ sum above 0, no divisor 0, and the total share 100 % within
// kShareTolerance. On a failure it sets CalcFailReason and leaves every variable as it was
// before the call.
void CalcDistribution();
// The Z values of each chemical type; called only by CalcDistribution, they check nothing.
void CalcZType1();
void CalcZType2();
void CalcZType3();

}  // namespace DeclCalcs
