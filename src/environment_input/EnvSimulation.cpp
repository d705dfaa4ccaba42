/*
 * Carries the environment between the dialog's texts and the simulation's DeclCalcs variables.
 * Capture takes a snapshot of them so that Restore can undo what a dialog wrote. Variable is the
 * one map from a value index to its variable, and both Assign and Shown use it, so they follow the
 * same column order.
 */
#include "environment_input/EnvSimulation.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"

#include <algorithm>

SimEnvironment SimEnvironment::Capture()
{
    SimEnvironment s;
    s.EnvName = DeclCalcs::EnvName;
    std::copy_n(DeclCalcs::Vol, 8, s.Vol);
    std::copy_n(DeclCalcs::Den, 8, s.Den);
    std::copy_n(DeclCalcs::OC, 8, s.OC);
    s.Lipid = DeclCalcs::Lipid;
    return s;
}

void SimEnvironment::Restore() const
{
    // The air density belongs to the chemical step; everything the dialog writes goes back.
    DeclCalcs::EnvName = EnvName;
    std::copy_n(Vol + 1, 7, DeclCalcs::Vol + 1);
    std::copy_n(Den + 2, 6, DeclCalcs::Den + 2);
    std::copy_n(OC + 3, 3, DeclCalcs::OC + 3);
    DeclCalcs::Lipid = Lipid;
}

namespace EnvSimulation {

float& Variable(size_t value)
{
    using namespace DeclCalcs;
    // Indexes 0..6 go to Vol[1..7], 7..11 to Den[3..7] and 12..14 to OC[3..5]. For example, value
    // 9 (DenSusSed) gives Den[9 - 4] = Den[5], and any index from 15 up gives Lipid.
    if (value < 7) return Vol[value + 1];   // VolAir .. VolAerosol
    if (value < 12) return Den[value - 4];  // DenSoil .. DenAerosol: Den(3) .. Den(7)
    if (value < 15) return OC[value - 9];   // OCSoil, OCSed, OCSusSed: OC(3) .. OC(5)
    return Lipid;
}

void Assign(const EnvRecord& entered, std::string_view waterDensity)
{
    DeclCalcs::EnvName = entered.EnvName;
    DeclCalcs::Den[DeclCalcs::Water] = static_cast<float>(Val(waterDensity));
    for (size_t i = 0; i < entered.Values.size(); ++i) Variable(i) = static_cast<float>(Val(entered.Values[i]));
}

EnvRecord Shown()
{
    EnvRecord r;
    r.EnvName = DeclCalcs::EnvName;
    for (size_t i = 0; i < r.Values.size(); ++i) r.Values[i] = PlainNum(Variable(i));
    return r;
}

}  // namespace EnvSimulation
