#include "core/NumberRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr double kInfD = std::numeric_limits<double>::infinity();

float Below(float x) { return std::nextafter(x, -kInfF); }

struct FloatCase {
    float value;
    const char* text;
};

struct DoubleCase {
    double value;
    const char* text;
};

TEST(PlainNum, SevenDigitsShortestFormAndNotation)
{
    const std::vector<FloatCase> cases = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {2.5f, "2.5"},
        {-2.5f, "-2.5"},
        {0.5f, "0.5"},
        {100.0f, "100"},
        // shortest decimal that reads back as the same float
        {0.1f, "0.1"},
        {9e9f, "9E+09"},  // the float is 8999999488
        {1.0f / 3.0f, "0.3333333"},
        {80.3f, "80.3"},
        // no 7-digit decimal reads back as 16777216: correctly rounded instead
        {16777216.0f, "1.677722E+07"},
        {3.4028235e38f, "3.402823E+38"},
        // fixed notation for exponents -4 to 6
        {0.0001f, "0.0001"},
        {-0.00012345f, "-0.00012345"},
        {1e-5f, "1E-05"},
        {9999999.0f, "9999999"},
        {1234567.0f, "1234567"},
        {-1234.5f, "-1234.5"},
        {1e7f, "1E+07"},
        {-1.5e7f, "-1.5E+07"},
        // exponent digits: two at least, none added beyond
        {1e-40f, "1E-40"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainNum(c.value), c.text) << c.text;
}

TEST(PlainNum, DoubleKeepsFifteenDigitsAndRoundsBeforeChoosingNotation)
{
    const std::vector<DoubleCase> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {80.3f + 273.15, "353.450003051758"},  // the tail a widened float brings
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {1e100, "1E+100"},
        {-2.5e-300, "-2.5E-300"},
        {5e-324, "5E-324"},
        // 16 digits that round to a power of ten: the exponent follows the rounding
        {std::nextafter(1e15, 0.0), "1E+15"},
        {std::nextafter(1e-4, 0.0), "0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainNumD(c.value), c.text) << c.text;
}

TEST(PlainNum, ShownTextReadsBackAsTheSameValue)
{
    // Whenever a decimal of at most 7 digits reads back as the float (not so for 1/3 or 16777216).
    for (float f : {0.1f, 9e9f, 3e-38f, 3e38f, 123.456f, -7.77e-7f, Below(0.01f), 1e-45f})
        EXPECT_EQ(static_cast<float>(Val(PlainNum(f))), f) << PlainNum(f);
}

TEST(NumberRules, NotANumberNeverCrashes)
{
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(PlainNum(kInfF), "Infinity");
    EXPECT_EQ(PlainNum(-kInfF), "-Infinity");
    EXPECT_EQ(PlainNum(nanF), "NaN");
    EXPECT_EQ(PlainNumD(-kInfD), "-Infinity");
    EXPECT_EQ(PlainNumD(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatNum(kInfF), "Infinity");
    EXPECT_EQ(FormatNum(-kInfF), "-Infinity");
    EXPECT_EQ(FormatNum(nanF), "NaN");
}

TEST(FormatNum, RangeBoundariesAndRounding)
{
    const std::vector<FloatCase> cases = {
        // range 1 / 2 boundary
        {-100001.0f, "-1.00E+05"},
        {-100000.0f, "-100000"},
        {-1.5e7f, "-1.50E+07"},
        // range 2 / 3 boundary
        {-100.0f, "-100"},
        {-99.99f, "-99.99"},
        {-12345.5f, "-12346"},
        {-1.005f, "-1.01"},
        // a small negative value rounds to a plain zero
        {-0.001f, "0.00"},
        {0.0f, "0"},
        {-0.0f, "0"},
        // the thresholds 0.01 and 0.1 are the floats nearest them
        {0.01f, "0.0100"},
        {Below(0.01f), "1.00E-02"},
        {0.1f, "0.100"},
        {Below(0.1f), "0.1000"},
        {0.005f, "5.00E-03"},
        {0.00012345f, "1.23E-04"},
        {1e-40f, "1.00E-40"},
        {0.0125f, "0.0125"},
        {1.0f, "1.00"},
        {10.0f, "10.0"},
        {100.0f, "100"},
        // halves go away from zero on the 7-digit decimal form (1.005f is 1.00499999...)
        {1.005f, "1.01"},
        {5.555f, "5.56"},
        {12345.5f, "12346"},
        {125500.0f, "1.26E+05"},
        // rounding carries into the look of the next range
        {0.999999f, "1.000"},
        {9.9999f, "10.00"},
        {99.99f, "100.0"},
        {Below(100000.0f), "100000"},
        {0.009995f, "1.00E-02"},
        {9.996e9f, "1.00E+10"},
        // range 11
        {100000.0f, "1.00E+05"},
        {9e9f, "9.00E+09"},
        {3.4028235e38f, "3.40E+38"},
        {16777216.0f, "1.68E+07"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNum(c.value), c.text) << c.text;
}

// A subnormal float reads back from a form far shorter than its value ("1E-45" for 1.4E-45), so
// its shown digits come from the value itself.
TEST(FormatNum, SubnormalsAreCorrectlyRounded)
{
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float largestSubnormal = Below(std::numeric_limits<float>::min());
    const std::vector<FloatCase> cases = {
        {tiny, "1.40E-45"},
        {2 * tiny, "2.80E-45"},
        {3 * tiny, "4.20E-45"},
        {7 * tiny, "9.81E-45"},
        {39 * tiny, "5.47E-44"},
        {largestSubnormal, "1.18E-38"},
        {std::numeric_limits<float>::min(), "1.18E-38"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNum(c.value), c.text) << c.text;

    // Every shown mantissa lies within half a unit of its last digit of the value (a little more
    // for the rounding of the 7-digit form first), across the subnormal range.
    for (uint32_t bits = 1; bits < (1u << 23); bits += bits < 4096 ? 1 : 997) {
        float x;
        std::memcpy(&x, &bits, sizeof x);
        const std::string text = FormatNum(x);
        const double shown = std::strtod(text.c_str(), nullptr);
        const double unit = std::pow(10.0, std::floor(std::log10(shown)) - 2);
        ASSERT_LE(std::fabs(shown - x), 0.5001 * unit) << text << " for " << bits << " x denorm_min";
    }
}

struct TextCase {
    const char* text;
    bool numeric;
    double value;
    bool overflow;
};

TEST(LenientConvertAndIsNumeric, Table)
{
    const std::vector<TextCase> cases = {
        // plain numbers: numeric and read whole
        {"1e3", true, 1000, false},
        {"-2.5", true, -2.5, false},
        {"+2.5", true, 2.5, false},
        {".5", true, 0.5, false},
        {"5.", true, 5, false},
        {"  7 ", true, 7, false},
        {"\t7\t", true, 7, false},
        {"1D3", true, 1000, false},
        {"1d-3", true, 0.001, false},
        {"-.5E+1", true, -5, false},
        {"007", true, 7, false},
        // texts the lenient conversion reads only partly, or as 0: never numeric
        {"", false, 0, false},
        {"   ", false, 0, false},
        {".", false, 0, false},
        {"-", false, 0, false},
        {"1,000", false, 1, false},
        {"5-", false, 5, false},
        {"(5)", false, 0, false},
        {"$5", false, 0, false},
        {"1.2.3", false, 1.2, false},
        {"1e", false, 1, false},
        {"1e+", false, 1, false},
        {"abc", false, 0, false},
        {"12abc", false, 12, false},
        {"--5", false, 0, false},
        {"Infinity", false, 0, false},
        // blanks inside are ignored by the conversion but make the text non-numeric
        {"1 000", false, 1000, false},
        {"- 5", false, -5, false},
        {"1\n2", false, 12, false},
        {"1 e 3", false, 1000, false},
        // &H and &O integers
        {"&H10", false, 16, false},
        {"&hff", false, 255, false},
        {"&O17", false, 15, false},
        {"&H", false, 0, false},
        {"&HG", false, 0, false},
        {"&", false, 0, false},
        {"&H1F zz", false, 31, false},
        // beyond the double range: numeric in form, overflow reported
        {"1e400", true, 0, true},
        {"-1e400", true, 0, true},
        {"1.8e308", true, 0, true},
        {"1e308", true, 1e308, false},
        {"1e-400", true, 0, false},
        {"0e99999999999999999999", true, 0, false},
        {"1e99999999999999999999", true, 0, true},
        {"3e38", true, 3e38, false},
        {"3e-38", true, 3e-38, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text [") + c.text + "]");
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        const LenientResult r = LenientConvert(c.text);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.overflow, c.overflow);
        EXPECT_EQ(Val(c.text), c.value);
    }
}

TEST(LenientConvert, ANumberTooSmallForADoubleIsToldFromZero)
{
    struct Case {
        const char* text;
        double value;
        bool underflow;
    };
    const Case cases[] = {
        {"1e-400", 0.0, true},
        {"-1e-400", -0.0, true},
        {"1e-99999999999", 0.0, true},
        {"2e-324", 0.0, true},  // below half the smallest subnormal double
        {"3e-324", 4.9406564584124654e-324, false},
        {"1e-320", 1e-320, false},
        {"0e-400", 0.0, false},
        {"-0", 0.0, false},
        {"0", 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LenientResult r = LenientConvert(c.text);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(std::signbit(r.value), std::signbit(c.value));
        EXPECT_EQ(r.underflow, c.underflow);
        EXPECT_FALSE(r.overflow);
    }
}

TEST(LenientConvert, LongTextsAreReadCorrectly)
{
    // 400 nines overflow; 300 hex digits overflow; a long fraction that is exactly 0.1 does not.
    EXPECT_TRUE(LenientConvert(std::string(400, '9')).overflow);
    EXPECT_TRUE(LenientConvert("&H" + std::string(300, 'F')).overflow);
    EXPECT_EQ(Val("0." + std::string(500, '0') + "1e500"), 0.1);
    EXPECT_EQ(Val("&H" + std::string(16, 'F')), 18446744073709551615.0);
    EXPECT_EQ(Val("&O" + std::string(22, '7')), 73786976294838206463.0);
    // the decimal form is correctly rounded, not accumulated digit by digit
    EXPECT_EQ(Val("0.30000000000000004"), 0.30000000000000004);
    EXPECT_EQ(Val("2.2250738585072014e-308"), 2.2250738585072014e-308);
}

}  // namespace
