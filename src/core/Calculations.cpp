#include "core/Calculations.h"

#include "core/DeclCalcs.h"

namespace DeclCalcs {

std::string CalcFailReason;

void CalcDistribution() { CalcFailReason = "not built yet"; }
void CalcZType1() {}
void CalcZType2() {}
void CalcZType3() {}

}  // namespace DeclCalcs
