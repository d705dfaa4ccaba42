// The environment checks: which box is rejected first, with which title and text, and whether
// the box is emptied.
#include "environment_input/EnvChecks.h"

#include <gtest/gtest.h>

#include "core/ErrMsgs.h"

namespace {

using namespace ErrMsgs;

// Places in EnvRecord::Values.
enum : int { VolAir, VolWater, VolSoil, VolSed, VolSusSed, VolFish, VolAerosol, DenSoil, DenSed, DenSusSed, DenFish,
             DenAerosol, OCSoil, OCSed, OCSusSed, Lipid };

// A record that ErrCheck passes, as the "all valid" case expects; every case starts from it, so
// only that case's own edits can cause a rejection.
EnvRecord Valid()
{
    return {"Default", {"1e14", "2e11", "9e9", "1e8", "1e6", "2e5", "2000", "2400", "2400", "2400", "1000", "2000",
                        "0.02", "0.04", "0.2", "0.05"}};
}

// One change to the record: box is a place in Values from the enum above, or EnvChecks::kNameBox
// for the name.
struct Edit {
    int box;
    const char* text;
};

// The expected outcome of one case. When rejected is false, the remaining fields are not read.
// Title and text point at the ErrMsgs strings and are dereferenced only for a rejection. Cleared
// defaults to true, and the cases with empty boxes set it false.
struct Case {
    const char* what;
    std::vector<Edit> edits;
    bool rejected;
    int box = 0;
    const std::string* title = nullptr;
    const std::string* text = nullptr;
    bool cleared = true;
};

// Edits apply in order over a fresh valid record, so a later edit of the same box wins.
EnvRecord Apply(const std::vector<Edit>& edits)
{
    EnvRecord r = Valid();
    for (const Edit& e : edits) {
        if (e.box == EnvChecks::kNameBox) {
            r.EnvName = e.text;
        } else {
            r.Values[static_cast<size_t>(e.box)] = e.text;
        }
    }
    return r;
}

void Expect(const Case& c, const std::optional<EnvChecks::Rejection>& r)
{
    SCOPED_TRACE(c.what);
    ASSERT_EQ(r.has_value(), c.rejected);
    // Returns before the dereferences below, since a case without a rejection leaves title and
    // text null; the ASSERT above also leaves only this call, so the next case still runs.
    if (!r) return;
    EXPECT_EQ(r->box, c.box);
    EXPECT_EQ(r->why.title, *c.title);
    EXPECT_EQ(r->why.text, *c.text);
    EXPECT_EQ(r->why.clear, c.cleared);
}

class EnvChecksTest : public ::testing::Test {
protected:
    // Runs before every test, ahead of any comparison with the ErrMsgs titles and texts.
    void SetUp() override { LoadMessages(); }
};

TEST_F(EnvChecksTest, ErrCheckTakesTheBoxesAsTheScreenShowsThem)
{
    const int name = EnvChecks::kNameBox;
    std::vector<Edit> allEmpty{{name, ""}};
    for (int i = 0; i < 16; ++i) allEmpty.push_back({i, ""});
    // Together the cases fix the order of the checks. The name comes before the boxes. An empty
    // volume beats a bad lipid. Lipid is reported ahead of aerosol density, fish density -1 ahead
    // of soil density 0, suspended organic carbon ahead of soil, and soil ahead of sediment.
    // Bounds come before sign, so -1e-39 gets the bounds text and lipid -0.2 the fraction text.
    const std::vector<Case> cases = {
        {"all valid", {}, false},
        {"empty name before empty boxes", allEmpty, true, name, &TtlIncomplete, &MsgIncomplete, false},
        {"a name of blanks", {{name, "   "}}, false},
        {"air and soil empty: air", {{VolAir, ""}, {VolSoil, ""}}, true, VolAir, &TtlIncomplete, &MsgIncomplete, false},
        {"aerosol letters", {{VolAerosol, "abc"}}, true, VolAerosol, &TtlNonNumeric, &MsgNonNumeric},
        {"water zero", {{VolWater, "0"}}, true, VolWater, &TtlZero, &MsgZero},
        {"fish negative", {{VolFish, "-5"}}, true, VolFish, &TtlNegative, &MsgNegative},
        {"soil 1e-39", {{VolSoil, "1e-39"}}, true, VolSoil, &TtlBounds, &MsgExponent},
        {"soil -1e-39: magnitude before sign", {{VolSoil, "-1e-39"}}, true, VolSoil, &TtlBounds, &MsgExponent},
        {"3e-38 and 3e38 pass", {{VolSed, "3e-38"}, {VolSusSed, "3e38"}, {DenFish, "3e38"}}, false},
        {"3.1e38", {{VolSed, "3.1e38"}}, true, VolSed, &TtlBounds, &MsgExponent},
        {"beyond the double range", {{DenSoil, "1e999"}}, true, DenSoil, &TtlBounds, &MsgExponent},
        {"lipid 0 and 1 pass, organic carbon 1", {{Lipid, "0"}, {OCSoil, "1"}, {OCSed, "0"}}, false},
        {"lipid 1.5", {{Lipid, "1.5"}}, true, Lipid, &TtlBounds, &MsgOC},
        {"lipid -0.2 gets the fraction text", {{Lipid, "-0.2"}}, true, Lipid, &TtlBounds, &MsgOC},
        {"lipid before aerosol density", {{Lipid, "2"}, {DenAerosol, "x"}}, true, Lipid, &TtlBounds, &MsgOC},
        {"densities top to bottom", {{DenSoil, "0"}, {DenFish, "-1"}}, true, DenFish, &TtlNegative, &MsgNegative},
        {"suspended organic carbon before soil", {{OCSoil, "5"}, {OCSusSed, "x"}}, true, OCSusSed, &TtlNonNumeric,
         &MsgNonNumeric},
        {"soil organic carbon before sediment", {{OCSed, "5"}, {OCSoil, "-1"}}, true, OCSoil, &TtlBounds, &MsgOC},
        {"volumes before lipid", {{Lipid, "9"}, {VolSed, ""}}, true, VolSed, &TtlIncomplete, &MsgIncomplete, false},
        {"the strict numeric test", {{VolAir, "1,000"}}, true, VolAir, &TtlNonNumeric, &MsgNonNumeric},
    };
    for (const Case& c : cases) Expect(c, EnvChecks::ErrCheck(Apply(c.edits)));
}

// Unlike ErrCheck, only a magnitude out of bounds is refused; the last two cases show the earlier
// place in Values reported first.
TEST_F(EnvChecksTest, RangeCheckLooksOnlyAtTheMagnitudeInColumnOrder)
{
    const std::vector<Case> cases = {
        {"empty, letters, zero, negative and a lipid of 5 pass",
         {{VolAir, ""}, {VolWater, "abc"}, {VolSoil, "0"}, {VolSed, "-5"}, {Lipid, "5"}, {EnvChecks::kNameBox, ""}},
         false},
        {"fish density 1e-39", {{DenFish, "1e-39"}}, true, DenFish, &TtlBounds, &MsgExponent},
        {"soil organic carbon before lipid", {{Lipid, "1e39"}, {OCSoil, "-1e39"}}, true, OCSoil, &TtlBounds,
         &MsgExponent},
        {"beyond the double range", {{VolAerosol, "1e400"}}, true, VolAerosol, &TtlBounds, &MsgExponent},
        {"aerosol volume before soil density", {{DenSoil, "1e-40"}, {VolAerosol, "4e38"}}, true, VolAerosol,
         &TtlBounds, &MsgExponent},
    };
    for (const Case& c : cases) Expect(c, EnvChecks::RangeCheckEnv(Apply(c.edits)));
}

// ValTemp still equals the rejected water value, so no conversion after it overwrote the scratch
// value.
TEST_F(EnvChecksTest, TheScratchValueHoldsTheLastConversion)
{
    EnvRecord r = Valid();
    r.Values[VolWater] = "-7";
    ASSERT_TRUE(EnvChecks::ErrCheck(r));
    EXPECT_EQ(ValTemp, -7.0);
}

}  // namespace
