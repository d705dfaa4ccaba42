// The order in which the environment and results tables list the compartments: each main
// compartment followed by those it carries (aerosol in air; particles and fish in water), with
// their names; a carried one is indented under its carrier.
#pragma once

#include "core/DeclCalcs.h"

#include <array>
#include <string>

struct ShownCompartment {
    DeclCalcs::Compartment index;
    const char* name;
    bool carried;
};

inline constexpr std::array<ShownCompartment, DeclCalcs::kCompartments> kDisplayOrder{{
    {DeclCalcs::Air, "Air", false},
    {DeclCalcs::Aerosol, "Aerosol", true},
    {DeclCalcs::Water, "Water", false},
    {DeclCalcs::SusPart, "Suspended Particles", true},
    {DeclCalcs::Fish, "Fish", true},
    {DeclCalcs::Soil, "Soil", false},
    {DeclCalcs::Sediment, "Sediment", false},
}};

// The row label: the windows' tables indent a carried compartment by two blanks.
inline std::string RowLabel(const ShownCompartment& c, const char* indent = "  ")
{
    return (c.carried ? indent : "") + std::string(c.name);
}
