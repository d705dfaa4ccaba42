// The number rules every window shares: FormatNum for tables, diagram and report, and the plain
// conversions between numbers and text. The decimal separator is always the point, so that a value
// shown and read back is the value typed, whatever the regional settings.
#pragma once

#include <string>
#include <string_view>

// Text of a single by magnitude: scientific below 0.01 and from 100000 up, fixed decimals between.
// The shown digits are those of PlainNum's 7-digit decimal form, the last rounded half away from
// zero; a subnormal value, whose shortest form that reads back can be a single digit far from the
// value (1.4E-45 reads back from "1E-45"), takes its digits from the value correctly rounded to
// 7 digits instead. A negative value that rounds to zero shows without its minus sign. Infinity and NaN give
// "Infinity", "-Infinity" and "NaN" (as do PlainNum and PlainNumD).
std::string FormatNum(float x);

// Plain number-to-text conversion of a single: the shortest form of at most 7 significant digits
// that reads back as the same float, and where no such form exists (about two floats in three
// need 8 or 9 digits) the float correctly rounded to 7 digits; fixed notation for decimal exponents
// -4 to 6, otherwise scientific ("1E-05", "9E+09"); zero and -0 give "0".
std::string PlainNum(float x);

// The same for a double: at most 15 significant digits (the shortest that reads back, otherwise
// correctly rounded to 15), fixed for decimal exponents -4 to 14.
std::string PlainNumD(double x);

// Lenient numeric conversion: the number at the start of the text (blanks ignored anywhere,
// &H and &O integers read as non-negative values, E or D exponent); 0 when the text does not
// start with a number. A non-zero magnitude below the smallest double reads as 0 with the
// number's sign (-0 for a negative one), as the floating-point rounding gives it, and sets
// `underflow`. `overflow` is set when the number lies beyond the double range (value is then 0).
struct LenientResult {
    double value = 0.0;
    bool overflow = false;
    bool underflow = false;
};
LenientResult LenientConvert(std::string_view text);

// The value of LenientConvert, 0 on overflow.
double Val(std::string_view text);

// Numeric test: the text, without leading and trailing blanks, is one plain number that the
// lenient conversion reads whole (sign, digits with at most one point, optional E/D exponent).
// Blanks inside the number make it non-numeric. The test is about form only: "1e400" passes, and
// LenientConvert then reports the overflow.
bool IsNumeric(std::string_view text);
