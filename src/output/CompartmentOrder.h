// The order in which the environment and results tables list the compartments: each main
// compartment followed by those it carries (aerosol in air; particles and fish in water), with
// their labels, the carried ones indented by two blanks.
#pragma once

#include "core/DeclCalcs.h"

#include <array>

struct ShownCompartment {
    DeclCalcs::Compartment index;
    const char* label;
};

inline constexpr std::array<ShownCompartment, DeclCalcs::kCompartments> kDisplayOrder{{
    {DeclCalcs::Air, "Air"},
    {DeclCalcs::Aerosol, "  Aerosol"},
    {DeclCalcs::Water, "Water"},
    {DeclCalcs::SusPart, "  Suspended Particles"},
    {DeclCalcs::Fish, "  Fish"},
    {DeclCalcs::Soil, "Soil"},
    {DeclCalcs::Sediment, "Sediment"},
}};
