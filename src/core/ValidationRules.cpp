/*
 * Checks a typed value against a ladder of steps in order, stopping at the first that fails and
 * returning that step's rejection. The Sets ladders fix each field's steps and their order. The
 * chemical ladders test the sign before the magnitude, so "-1e-400" is rejected as negative under
 * ChemPositive but as out of bounds under Positive.
 */
#include "core/ValidationRules.h"

#include "core/ErrMsgs.h"
#include "core/NumberRules.h"

#include <cmath>

namespace ValidationRules {

namespace Sets {
using S = Step;
const Ladder Positive{S::Empty, S::NonNumeric, S::Conversion, S::Magnitude, S::Negative, S::Zero};
const Ladder Fraction{S::Empty, S::NonNumeric, S::Conversion, S::Magnitude, S::Fraction};
const Ladder ChemPositive{S::Empty, S::NonNumeric, S::Negative, S::Conversion, S::Magnitude, S::Zero};
const Ladder ChemNonNegative{S::Empty, S::NonNumeric, S::Negative, S::Conversion, S::Magnitude};
const Ladder ChemSigned{S::Empty, S::NonNumeric, S::Conversion, S::Magnitude};
const Ladder ChemLogKow{S::Empty, S::NonNumeric, S::Conversion, S::Magnitude, S::LogKow};
const Ladder Magnitude{S::Conversion, S::Magnitude};
}  // namespace Sets

namespace {

// Nonzero magnitudes above 3e38 or below 3e-38 are rejected, so 1e-39 fails while 0 passes.
constexpr double kLargest = 3e38;
constexpr double kSmallest = 3e-38;

bool OutsideWindow(double v)
{
    const double magnitude = std::fabs(v);
    return v != 0 && (magnitude > kLargest || magnitude < kSmallest);
}

Rejection Describe(Step step)
{
    using namespace ErrMsgs;
    switch (step) {
    // Empty is the only step whose rejection carries false in its second member.
    case Step::Empty: return {step, false, TtlIncomplete, MsgIncomplete};
    case Step::NonNumeric: return {step, true, TtlNonNumeric, MsgNonNumeric};
    case Step::Negative: return {step, true, TtlNegative, MsgNegative};
    case Step::Conversion:
    // Overflow and an out-of-window value give the user the same title and message.
    case Step::Magnitude: return {step, true, TtlBounds, MsgExponent};
    case Step::Zero: return {step, true, TtlZero, MsgZero};
    case Step::Fraction: return {step, true, TtlBounds, MsgOC};
    case Step::LogKow: return {step, true, TtlBounds, MsgLogKow};
    }
    return {step, true, TtlBounds, MsgExponent};
}

}  // namespace

bool Fails(std::string_view text, Step step)
{
    // Val is 0 on overflow, so an overflowing text is neither negative nor outside a range here;
    // the conversion step is what reports it. A number too small for a double reads as 0 but is
    // not 0: it keeps its sign for the sign test and lies outside the window.
    switch (step) {
    case Step::Empty: return text.empty();
    case Step::NonNumeric: return !IsNumeric(text);
    case Step::Negative: {
        const LenientResult r = LenientConvert(text);
        // An underflowed "-1e-400" reads as -0, which is not below 0, so the sign bit catches it.
        return r.value < 0 || (r.underflow && std::signbit(r.value));
    }
    case Step::Conversion: return LenientConvert(text).overflow;
    case Step::Magnitude: {
        const LenientResult r = LenientConvert(text);
        return r.underflow || OutsideWindow(r.value);
    }
    // Val is also 0 on overflow, but every ladder with Zero tests Conversion first.
    case Step::Zero: return Val(text) == 0;
    case Step::Fraction: {
        const double v = Val(text);
        // Both 0 and 1 are accepted.
        return v < 0 || v > 1;
    }
    case Step::LogKow: {
        const double v = Val(text);
        // The bounds -3 and 12 are accepted.
        return v < -3 || v > 12;
    }
    }
    return false;
}

std::optional<Rejection> Check(std::string_view text, const Ladder& ladder, double* valTemp)
{
    for (Step step : ladder) {
        // valTemp is set before the Conversion test, so the caller gets Val even when this or a
        // later step fails (0 on overflow); it stays untouched when an earlier step fails.
        if (step == Step::Conversion && valTemp) *valTemp = Val(text);
        if (Fails(text, step)) return Describe(step);
    }
    return std::nullopt;
}

}  // namespace ValidationRules
