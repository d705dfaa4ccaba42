// How the environment dialog's texts meet the simulation's environment variables (DeclCalcs
// EnvName, Vol, Den, OC, Lipid), in the column order of table "Env".
#pragma once

#include "environment_input/EnvTable.h"

#include <string_view>

// The environment variables as they stand, to be put back by a Cancel.
struct SimEnvironment {
    std::string EnvName;
    float Vol[8] = {};
    float Den[8] = {};
    float OC[8] = {};
    float Lipid = 0;

    static SimEnvironment Capture();
    void Restore() const;
};

namespace EnvSimulation {

// Where each of the 16 values of an EnvRecord goes: the element of Vol, Den or OC, or Lipid.
float& Variable(size_t value);

// The entered texts into the simulation: the name as it stands, each value by the lenient
// conversion to the nearest single, the water density from its label's text. The air density
// and element 0 of the arrays are left alone.
void Assign(const EnvRecord& entered, std::string_view waterDensity);

// The simulation's environment as texts: the name, each value by the plain conversion.
EnvRecord Shown();

}  // namespace EnvSimulation
