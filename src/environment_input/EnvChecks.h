// The checks of the environment dialog's entries before they are taken into the simulation:
// the full check of OK and Save, and the magnitude-only check of New Environment. Both look at
// the boxes one at a time in a fixed order and stop at the first rejected one; the steps are
// those of the shared rule ladder, magnitude before sign.
#pragma once

#include "core/ValidationRules.h"
#include "environment_input/EnvTable.h"

#include <optional>

namespace EnvChecks {

// The box a rejection is about: the name box, or one of the 16 value boxes by its place in
// the column order of table "Env" (EnvRecord::Values).
inline constexpr int kNameBox = -1;

struct Rejection {
    int box;
    ValidationRules::Rejection why;
};

// The full check: the name must not be empty; volumes and densities are positive quantities;
// lipid and organic carbon are fractions from 0 to 1. The boxes are taken as the screen shows
// them: the name, volumes, lipid, densities, organic carbon, each frame from top to bottom.
std::optional<Rejection> ErrCheck(const EnvRecord& entered);

// Only that every value lies within the magnitude window (0, or 3e-38 to 3e38 either sign),
// the boxes taken in column order; empty or unreadable texts count as 0 and pass.
std::optional<Rejection> RangeCheckEnv(const EnvRecord& entered);

}  // namespace EnvChecks
