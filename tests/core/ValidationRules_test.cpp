// The shared rule ladder: each check set's steps and their order, told by the first failing step.
#include "core/ValidationRules.h"

#include "core/ErrMsgs.h"

#include <gtest/gtest.h>

namespace {

using ValidationRules::Check;
using ValidationRules::Ladder;
using ValidationRules::Step;
namespace Sets = ValidationRules::Sets;

// One table row: the text to check, the check set it goes through, and the step expected to reject
// it.
struct Case {
    const char* text;
    const Ladder* ladder;
    std::optional<Step> rejectedBy;  // nothing: accepted
};

class ValidationRulesTest : public ::testing::Test {
protected:
    // Rejections carry titles and texts taken from the ErrMsgs globals, so the messages are loaded
    // before every test.
    void SetUp() override { ErrMsgs::LoadMessages(); }
};

// Check returns nothing when the text is accepted, or a rejection naming the first step that
// failed. Positive and Fraction test magnitude before sign, and the chemical sets test sign first:
// -1e-39 fails Magnitude in Positive but Negative in ChemPositive. The magnitude window rejects
// 1e-39 and 3.1e38 but accepts 3e-38 and 3e38. A text that underflows a double, such as 1e-400,
// fails Magnitude rather than Zero, while 0e-400 is a true zero.
TEST_F(ValidationRulesTest, EachSetRejectsAtItsFirstFailingStepInItsOwnOrder)
{
    const Case cases[] = {
        // Magnitude before sign (emission, environment).
        {"", &Sets::Positive, Step::Empty},
        {"abc", &Sets::Positive, Step::NonNumeric},
        {"1,000", &Sets::Positive, Step::NonNumeric},
        {"1e400", &Sets::Positive, Step::Conversion},
        {"-1e400", &Sets::Positive, Step::Conversion},
        {"-1e-39", &Sets::Positive, Step::Magnitude},
        {"1e-39", &Sets::Positive, Step::Magnitude},
        {"3.1e38", &Sets::Positive, Step::Magnitude},
        {"-5", &Sets::Positive, Step::Negative},
        {"0", &Sets::Positive, Step::Zero},
        {"3e38", &Sets::Positive, std::nullopt},
        {"3e-38", &Sets::Positive, std::nullopt},
        // a number too small for a double is not 0: outside the window, its sign kept
        {"1e-400", &Sets::Positive, Step::Magnitude},
        {"-1e-400", &Sets::Positive, Step::Magnitude},
        {"1e-400", &Sets::Fraction, Step::Magnitude},
        {"0e-400", &Sets::Positive, Step::Zero},
        {"1.5", &Sets::Fraction, Step::Fraction},
        {"-0.2", &Sets::Fraction, Step::Fraction},
        {"0", &Sets::Fraction, std::nullopt},
        {"1", &Sets::Fraction, std::nullopt},
        // Sign before magnitude (chemical).
        {"-1e-39", &Sets::ChemPositive, Step::Negative},
        {"-1e-39", &Sets::ChemNonNegative, Step::Negative},
        {"-1e-39", &Sets::ChemSigned, Step::Magnitude},
        {"-1e400", &Sets::ChemPositive, Step::Conversion},
        {"1e-39", &Sets::ChemPositive, Step::Magnitude},
        {"0", &Sets::ChemPositive, Step::Zero},
        {"0", &Sets::ChemNonNegative, std::nullopt},
        {"1e-400", &Sets::ChemPositive, Step::Magnitude},
        {"1e-400", &Sets::ChemNonNegative, Step::Magnitude},
        {"-1e-400", &Sets::ChemNonNegative, Step::Negative},
        {"-0", &Sets::ChemNonNegative, std::nullopt},
        {"-20", &Sets::ChemSigned, std::nullopt},
        {"12", &Sets::ChemLogKow, std::nullopt},
        {"-3", &Sets::ChemLogKow, std::nullopt},
        {"12.5", &Sets::ChemLogKow, Step::LogKow},
        {"-3.5", &Sets::ChemLogKow, Step::LogKow},
        {"1e-39", &Sets::ChemLogKow, Step::Magnitude},
        // Magnitude only: empty, letters, zero and negatives pass.
        {"", &Sets::Magnitude, std::nullopt},
        {"abc", &Sets::Magnitude, std::nullopt},
        {"-5", &Sets::Magnitude, std::nullopt},
        {"1e-39", &Sets::Magnitude, Step::Magnitude},
        {"1e-400", &Sets::Magnitude, Step::Magnitude},
        {"1e999", &Sets::Magnitude, Step::Conversion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = Check(c.text, *c.ladder);
        // ASSERT stops the row before r is dereferenced when acceptance and rejection disagree.
        ASSERT_EQ(r.has_value(), c.rejectedBy.has_value());
        if (r) EXPECT_EQ(r->step, *c.rejectedBy);
    }
}

// Each rejection also says whether the box is emptied, with its title and its text. Among these
// rows, only the empty text leaves the box as it is.
TEST_F(ValidationRulesTest, RejectionsCarryTheirMessageAndWhetherTheBoxIsEmptied)
{
    using namespace ErrMsgs;
    struct Told {
        const char* text;
        const Ladder* ladder;
        bool clear;
        // The expected strings are held as pointers to the ErrMsgs globals and compared through
        // them, after SetUp has loaded the messages.
        const std::string* title;
        const std::string* message;
    };
    const Told cases[] = {
        {"", &Sets::ChemPositive, false, &TtlIncomplete, &MsgIncomplete},
        {"x", &Sets::ChemPositive, true, &TtlNonNumeric, &MsgNonNumeric},
        {"-1", &Sets::ChemPositive, true, &TtlNegative, &MsgNegative},
        {"1e400", &Sets::ChemPositive, true, &TtlBounds, &MsgExponent},
        {"0", &Sets::ChemPositive, true, &TtlZero, &MsgZero},
        {"2", &Sets::Fraction, true, &TtlBounds, &MsgOC},
        {"13", &Sets::ChemLogKow, true, &TtlBounds, &MsgLogKow},
    };
    for (const Told& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = Check(c.text, *c.ladder);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->clear, c.clear);
        EXPECT_EQ(r->title, *c.title);
        EXPECT_EQ(r->text, *c.message);
    }
}

// The optional third argument receives the converted value. It stays untouched when Check stops
// before the conversion step.
TEST_F(ValidationRulesTest, TheScratchValueHoldsTheLastConvertedValue)
{
    double valTemp = -1;
    EXPECT_FALSE(Check("2.5", Sets::Positive, &valTemp));
    EXPECT_EQ(valTemp, 2.5);
    valTemp = -1;
    // Check's result is true when the text is rejected, so a rejection reads as true.
    EXPECT_TRUE(Check("abc", Sets::Positive, &valTemp));  // stopped before the conversion
    EXPECT_EQ(valTemp, -1);
    EXPECT_TRUE(Check("1e999", Sets::Positive, &valTemp));
    // An overflowing text still writes the converted value, which is 0 here.
    EXPECT_EQ(valTemp, 0);
}

}  // namespace
