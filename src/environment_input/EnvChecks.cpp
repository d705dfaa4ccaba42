#include "environment_input/EnvChecks.h"

#include "core/ErrMsgs.h"

namespace EnvChecks {

namespace {

using ValidationRules::Ladder;
namespace Sets = ValidationRules::Sets;

struct Box {
    int value;  // place in EnvRecord::Values
    const Ladder* ladder;
};

// Volumes top to bottom (Air, Aerosol, Water, Suspended Particles, Fish, Soil, Sediment), the
// lipid fraction, densities top to bottom (Aerosol, Suspended Particles, Fish, Soil, Sediment),
// organic carbon top to bottom (Suspended Particles, Soil, Sediment).
const Box kScreenOrder[] = {
    {0, &Sets::Positive},  {6, &Sets::Positive},  {1, &Sets::Positive},  {4, &Sets::Positive},
    {5, &Sets::Positive},  {2, &Sets::Positive},  {3, &Sets::Positive},  {15, &Sets::Fraction},
    {11, &Sets::Positive}, {9, &Sets::Positive},  {10, &Sets::Positive}, {7, &Sets::Positive},
    {8, &Sets::Positive},  {14, &Sets::Fraction}, {12, &Sets::Fraction}, {13, &Sets::Fraction},
};

std::optional<Rejection> CheckBox(const EnvRecord& entered, int value, const Ladder& ladder)
{
    auto why = ValidationRules::Check(entered.Values[static_cast<size_t>(value)], ladder, &ErrMsgs::ValTemp);
    if (!why) return std::nullopt;
    return Rejection{value, std::move(*why)};
}

}  // namespace

std::optional<Rejection> ErrCheck(const EnvRecord& entered)
{
    // The name is only required; blanks are a name.
    if (entered.EnvName.empty())
        return Rejection{kNameBox, {ValidationRules::Step::Empty, false, ErrMsgs::TtlIncomplete, ErrMsgs::MsgIncomplete}};
    for (const Box& box : kScreenOrder) {
        if (auto r = CheckBox(entered, box.value, *box.ladder)) return r;
    }
    return std::nullopt;
}

std::optional<Rejection> RangeCheckEnv(const EnvRecord& entered)
{
    for (int value = 0; value < static_cast<int>(entered.Values.size()); ++value) {
        if (auto r = CheckBox(entered, value, Sets::Magnitude)) return r;
    }
    return std::nullopt;
}

}  // namespace EnvChecks
