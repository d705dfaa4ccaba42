// The rule ladder that every numeric input box of the program is checked against: a box's text goes
// through the steps of its check set in the set's own order, and the first failing step rejects it.
// The dialogs share the steps; each keeps its own order (the chemical checks test the sign before the
// magnitude, the emission and environment checks the magnitude before the sign).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ValidationRules {

enum class Step {
    Empty,       // no characters at all: "Incomplete Field", the box keeps its text
    NonNumeric,  // the numeric test fails: "Non-numeric"
    Negative,    // the number (0 when it overflows) is below 0: "Negative Value Detected"
    Conversion,  // the number lies beyond the double range: "Outside Reasonable Bounds", exponent text
    Magnitude,   // not 0 and |number| outside 3e-38 to 3e38, a number too small for a double included:
                 // "Outside Reasonable Bounds", exponent text
    Zero,        // the value is 0: "Zero Not Permitted"
    Fraction,    // outside 0 to 1: "Outside Reasonable Bounds", organic-carbon text
    LogKow,      // outside -3 to 12: "Outside Reasonable Bounds", log Kow text
};

using Ladder = std::vector<Step>;

// The check sets.
namespace Sets {
// Emission and environment: magnitude before sign.
extern const Ladder Positive;        // empty, non-numeric, conversion, magnitude, negative, zero
extern const Ladder Fraction;        // empty, non-numeric, conversion, magnitude, fraction
// Chemical: sign before magnitude.
extern const Ladder ChemPositive;     // empty, non-numeric, negative, conversion, magnitude, zero
extern const Ladder ChemNonNegative;  // empty, non-numeric, negative, conversion, magnitude
extern const Ladder ChemSigned;       // empty, non-numeric, conversion, magnitude
extern const Ladder ChemLogKow;       // the signed set, then the log Kow range
// Magnitude only (the pre-checks of Delete, New Chemical and New Environment): conversion, magnitude.
extern const Ladder Magnitude;
}  // namespace Sets

struct Rejection {
    Step step;
    bool clear;         // the box is emptied
    std::string title;  // from the message table
    std::string text;
};

// Runs the ladder on the text; nothing when every step passes. `valTemp`, when given, receives the
// converted value once the conversion step has run (the shared scratch value of the validations).
std::optional<Rejection> Check(std::string_view text, const Ladder& ladder, double* valTemp = nullptr);

// Whether a single step rejects the text (the message table is not needed for this).
bool Fails(std::string_view text, Step step);

}  // namespace ValidationRules
