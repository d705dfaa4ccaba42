#include "core/NumberRules.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

// A finite value as decimal digits: value = d0.d1d2... x 10^exp. `digits` has no leading or
// trailing zeros; it is empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exp = 0;
};

// Reads the scientific text that std::to_chars writes ("-1.2345e+07").
Decimal ParseScientific(const char* first, const char* last)
{
    Decimal d;
    const char* p = first;
    if (p != last && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    if (p != last) {
        ++p;  // 'e'
        bool expNegative = false;
        if (p != last && (*p == '+' || *p == '-')) expNegative = (*p++ == '-');
        int e = 0;
        std::from_chars(p, last, e);
        d.exp = expNegative ? -e : e;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
    return d;
}

// x correctly rounded to `digits` significant digits (trailing zeros dropped). The exponent is
// that of the rounded form, so a value rounding up to the next power of ten gets the larger one.
template <typename T>
Decimal RoundedDecimal(T x, int digits)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1);
    return ParseScientific(buf, r.ptr);
}

// The shortest decimal of at most maxDigits significant digits that reads back as x; when none
// does, x correctly rounded to maxDigits digits.
template <typename T>
Decimal ToDecimal(T x, int maxDigits)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    Decimal d = ParseScientific(buf, r.ptr);
    if (static_cast<int>(d.digits.size()) > maxDigits) d = RoundedDecimal(x, maxDigits);
    return d;
}

// Our own words for values that are not numbers; never a crash.
template <typename T>
std::string NonFiniteText(T x)
{
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Infinity" : "Infinity";
}

std::string ExponentText(int e)
{
    std::string s(1, e < 0 ? '-' : '+');
    const std::string digits = std::to_string(e < 0 ? -e : e);
    if (digits.size() < 2) s += '0';
    return s + digits;
}

// Plain layout: fixed notation for decimal exponents -4..fixedMax, otherwise d.dddE+NN.
std::string PlainText(const Decimal& d, int fixedMax)
{
    if (d.digits.empty()) return "0";
    std::string s = d.negative ? "-" : "";
    const std::string& digits = d.digits;
    const int e = d.exp;
    if (e >= -4 && e <= fixedMax) {
        if (e < 0) return s + "0." + std::string(static_cast<size_t>(-e - 1), '0') + digits;
        const size_t intLen = static_cast<size_t>(e) + 1;
        if (digits.size() <= intLen) return s + digits + std::string(intLen - digits.size(), '0');
        return s + digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
    s += digits[0];
    if (digits.size() > 1) s += "." + digits.substr(1);
    return s + "E" + ExponentText(e);
}

// Adds one to a string of decimal digits; returns true when it carried out of the first digit
// (all nines), leaving the string as zeros.
bool IncrementDigits(std::string& digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// FormatNum's fixed formats: `decimals` places, the last one rounded half away from zero on the
// decimal form.
std::string FixedText(const Decimal& d, int decimals)
{
    const int hi = d.exp > 0 ? d.exp : 0;  // highest place written
    // out[k] holds the digit of place hi - k, down to place -decimals.
    std::string out(static_cast<size_t>(hi + decimals + 1), '0');
    for (size_t i = 0; i < d.digits.size(); ++i) {
        const int place = d.exp - static_cast<int>(i);
        if (place >= -decimals && place <= hi) out[static_cast<size_t>(hi - place)] = d.digits[i];
    }
    const int roundIndex = d.exp + decimals + 1;  // index in digits of place -decimals-1
    if (roundIndex >= 0 && roundIndex < static_cast<int>(d.digits.size()) &&
        d.digits[static_cast<size_t>(roundIndex)] >= '5') {
        if (IncrementDigits(out)) out.insert(out.begin(), '1');
    }
    const size_t fracStart = out.size() - static_cast<size_t>(decimals);
    std::string intPart = out.substr(0, fracStart);
    const size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
    std::string text = intPart;
    if (decimals > 0) text += "." + out.substr(fracStart);
    // A negative value that rounds to zero shows as plain zero: "-0.00" would suggest a value
    // that is not there.
    const bool allZero = out.find_first_not_of('0') == std::string::npos;
    return (d.negative && !allZero ? "-" : "") + text;
}

// FormatNum's scientific format: d.ddE+NN, the mantissa rounded half away from zero, 10.00
// becoming 1.00 with the next exponent.
std::string ScientificText(const Decimal& d)
{
    std::string m = d.digits.substr(0, 3);
    m.resize(3, '0');
    int e = d.exp;
    if (d.digits.size() > 3 && d.digits[3] >= '5' && IncrementDigits(m)) {
        m = "100";
        ++e;
    }
    return (d.negative ? "-" : "") + m.substr(0, 1) + "." + m.substr(1) + "E" + ExponentText(e);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the value of hexadecimal digits, correctly rounded to a double.
LenientResult FromHexDigits(const std::string& hex)
{
    LenientResult r;
    const size_t first = hex.find_first_not_of('0');
    if (first == std::string::npos) return r;
    double v = 0.0;
    const auto res = std::from_chars(hex.data() + first, hex.data() + hex.size(), v, std::chars_format::hex);
    if (res.ec == std::errc::result_out_of_range)
        r.overflow = true;
    else
        r.value = v;
    return r;
}

// &H and &O integers (after the '&' and the letter), read as non-negative values.
LenientResult ReadRadixInteger(std::string_view s, bool octal)
{
    std::string hex;
    if (!octal) {
        for (char c : s) {
            if (HexValue(c) < 0) break;
            hex += c;
        }
        return FromHexDigits(hex);
    }
    // Octal digits are three bits each; regroup them by four.
    std::string bits;
    for (char c : s) {
        if (c < '0' || c > '7') break;
        const int v = c - '0';
        bits += (v & 4) ? '1' : '0';
        bits += (v & 2) ? '1' : '0';
        bits += (v & 1) ? '1' : '0';
    }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    static const char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < bits.size(); i += 4) {
        int v = 0;
        for (size_t j = i; j < i + 4; ++j) v = v * 2 + (bits[j] - '0');
        hex += kHex[v];
    }
    return FromHexDigits(hex);
}

// Length of the plain number at the start of s: optional sign, digits with at most one point
// (at least one digit), then an exponent (E or D, optional sign, digits) when one is complete.
// 0 when s does not start with a number.
size_t PlainNumberLength(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Value of a plain number as PlainNumberLength delimits it.
LenientResult ReadPlainNumber(std::string_view s)
{
    LenientResult r;
    size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = (s[i++] == '-');
    std::string all;  // every mantissa digit, the point left out
    long long pointPos = 0;
    while (i < s.size() && IsDigit(s[i])) all += s[i++];
    pointPos = static_cast<long long>(all.size());
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) all += s[i++];
    }
    long long exponent = 0;
    if (i < s.size()) {  // what is left is a complete exponent
        ++i;
        bool expNegative = false;
        if (s[i] == '+' || s[i] == '-') expNegative = (s[i++] == '-');
        for (; i < s.size(); ++i)
            if (exponent < 1000000000) exponent = exponent * 10 + (s[i] - '0');
        if (expNegative) exponent = -exponent;
    }
    const size_t lead = all.find_first_not_of('0');
    if (lead == std::string::npos) return r;  // zero, whatever the exponent
    std::string sig = all.substr(lead);
    while (sig.back() == '0') sig.pop_back();
    // value = 0.sig x 10^k
    const long long k = pointPos - static_cast<long long>(lead) + exponent;
    if (k > 400) {
        r.overflow = true;
        return r;
    }
    const auto tooSmall = [&] {
        r.underflow = true;
        r.value = negative ? -0.0 : 0.0;
        return r;
    };
    if (k < -400) return tooSmall();  // far below the smallest double
    const std::string text = "0." + sig + "e" + std::to_string(k);
    double v = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (k > 0) {
            r.overflow = true;
            return r;
        }
        return tooSmall();
    }
    if (v == 0) return tooSmall();
    r.value = negative ? -v : v;
    return r;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string PlainNum(float x)
{
    if (!std::isfinite(x)) return NonFiniteText(x);
    return PlainText(ToDecimal(x, 7), 6);
}

std::string PlainNumD(double x)
{
    if (!std::isfinite(x)) return NonFiniteText(x);
    return PlainText(ToDecimal(x, 15), 14);
}

std::string FormatNum(float x)
{
    if (!std::isfinite(x)) return NonFiniteText(x);
    // The range is chosen from the unrounded value, compared at single precision.
    int decimals = -1;  // -1: scientific
    if (x < -100000.0f)
        decimals = -1;
    else if (x <= -100.0f)
        decimals = 0;
    else if (x < 0.0f)
        decimals = 2;
    else if (x == 0.0f)
        return "0";
    else if (x < 0.01f)
        decimals = -1;
    else if (x < 0.1f)
        decimals = 4;
    else if (x < 1.0f)
        decimals = 3;
    else if (x < 10.0f)
        decimals = 2;
    else if (x < 100.0f)
        decimals = 1;
    else if (x < 100000.0f)
        decimals = 0;
    // A subnormal float holds fewer digits than 7, so a short form reads back as it although far
    // from its value; its digits are taken from the value itself.
    const Decimal d = std::fpclassify(x) == FP_SUBNORMAL ? RoundedDecimal(x, 7) : ToDecimal(x, 7);
    return decimals < 0 ? ScientificText(d) : FixedText(d, decimals);
}

LenientResult LenientConvert(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return ReadRadixInteger(std::string_view(s).substr(2), false);
        if (s[1] == 'O' || s[1] == 'o') return ReadRadixInteger(std::string_view(s).substr(2), true);
        return {};
    }
    const size_t len = PlainNumberLength(s);
    if (len == 0) return {};
    return ReadPlainNumber(std::string_view(s).substr(0, len));
}

double Val(std::string_view text) { return LenientConvert(text).value; }

bool IsNumeric(std::string_view text)
{
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    const std::string_view core = text.substr(b, e - b);
    // Blanks inside ("1 000", "- 5") make the text non-numeric although the lenient conversion
    // would read past them: "2 5" could be a mistyped 2.5 as well as 25, and a rejected box costs
    // a retype where a misread one silently changes the value.
    return !core.empty() && PlainNumberLength(core) == core.size();
}
