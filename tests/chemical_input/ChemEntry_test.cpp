// The chemical dialog's rules without the window: which box the full validation and the magnitude
// pre-check reject, in which order, with which message, and the copy into the simulation.
#include "chemical_input/ChemEntry.h"

#include "core/DeclCalcs.h"
#include "core/ErrMsgs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ChemEntry::Box;
using ChemEntry::BoxRef;
using ChemEntry::Entry;
using ValidationRules::Step;

// A type 1 entry that every check accepts; each case edits one or two of its boxes. Its type 2 and
// type 3 boxes are valid too, so a case only has to change the caption to switch type.
Entry ValidType1()
{
    Entry e;
    e.name = "Benzene";
    e.molMass = "78.11";
    e.dataTemp = "25";
    e.type1 = {"1780", "12700", "5.5", "2.13"};
    e.type2 = {"0.2", "1", "2", "3", "4", "5"};
    e.type3 = {"4", "11", "23", "118", "30", "472"};
    e.typeCaption = "1";
    return e;
}

class ChemEntryTest : public ::testing::Test {
protected:
    // The messages are loaded because rejections carry their texts, and the simulation variables
    // are reset because Assign and the type checks write into them.
    void SetUp() override
    {
        ErrMsgs::LoadMessages();
        DeclCalcs::ResetAllForTests();
    }
};

// One row of the table: edit is applied to a fresh ValidType1, and step and focusFirst are checked
// only when a rejection is expected.
struct Case {
    const char* what;
    std::function<void(Entry&)> edit;
    std::optional<BoxRef> rejected;  // nothing: accepted
    Step step = Step::Empty;
    // In these cases it is expected only for the Empty and Zero steps, never for Negative,
    // NonNumeric, Magnitude or Conversion.
    bool focusFirst = false;
};

// Only the first failing box is reported, in the order the boxes are examined. For type 1, an
// empty vapour pressure (box 1) wins over a bad log Kow (box 3). For type 2, the fish-water box 4
// is reported before the air-water box 0, because air-water is examined last.
TEST_F(ChemEntryTest, FullValidationRejectsTheFirstFailingBoxInItsOrder)
{
    // The bounds traced here: 3e-38 and 3e38 pass, while 1e-39 and 3.1e38 fail at Magnitude. 1e400
    // is beyond a double and fails at Conversion, yet 1e-400 fails at Magnitude. The sign is
    // checked before the magnitude, so -1e-39 is Negative. Log Kow is accepted from -3 to 12
    // inclusive, a temperature of 0 is accepted, and a name of blanks is accepted where an empty
    // name is not.
    const Case cases[] = {
        {"valid type 1", [](Entry&) {}, std::nullopt},
        {"empty name, every box empty",
         [](Entry& e) { e = Entry{}; e.typeCaption = "1"; }, BoxRef{Box::Name}, Step::Empty, true},
        {"blank name", [](Entry& e) { e.name = "   "; }, std::nullopt},
        {"molar mass 0", [](Entry& e) { e.molMass = "0"; }, BoxRef{Box::MolMass}, Step::Zero, true},
        {"molar mass -5", [](Entry& e) { e.molMass = "-5"; }, BoxRef{Box::MolMass}, Step::Negative},
        {"molar mass abc", [](Entry& e) { e.molMass = "abc"; }, BoxRef{Box::MolMass}, Step::NonNumeric},
        {"molar mass 1,000", [](Entry& e) { e.molMass = "1,000"; }, BoxRef{Box::MolMass}, Step::NonNumeric},
        {"molar mass empty", [](Entry& e) { e.molMass = ""; }, BoxRef{Box::MolMass}, Step::Empty, true},
        {"molar mass 1e-39", [](Entry& e) { e.molMass = "1e-39"; }, BoxRef{Box::MolMass}, Step::Magnitude},
        {"molar mass -1e-39", [](Entry& e) { e.molMass = "-1e-39"; }, BoxRef{Box::MolMass}, Step::Negative},
        {"molar mass 3e-38", [](Entry& e) { e.molMass = "3e-38"; }, std::nullopt},
        {"molar mass 3e38", [](Entry& e) { e.molMass = "3e38"; }, std::nullopt},
        {"molar mass 3.1e38", [](Entry& e) { e.molMass = "3.1e38"; }, BoxRef{Box::MolMass}, Step::Magnitude},
        {"molar mass 1e400", [](Entry& e) { e.molMass = "1e400"; }, BoxRef{Box::MolMass}, Step::Conversion},
        {"temperature 0", [](Entry& e) { e.dataTemp = "0"; }, std::nullopt},
        {"temperature -10", [](Entry& e) { e.dataTemp = "-10"; }, BoxRef{Box::DataTemp}, Step::Negative},
        {"melting point -20", [](Entry& e) { e.type1[2] = "-20"; }, std::nullopt},
        {"log Kow -3", [](Entry& e) { e.type1[3] = "-3"; }, std::nullopt},
        {"log Kow 0", [](Entry& e) { e.type1[3] = "0"; }, std::nullopt},
        {"log Kow 12", [](Entry& e) { e.type1[3] = "12"; }, std::nullopt},
        {"log Kow 12.5", [](Entry& e) { e.type1[3] = "12.5"; }, BoxRef{Box::Type1, 3}, Step::LogKow},
        {"log Kow -3.5", [](Entry& e) { e.type1[3] = "-3.5"; }, BoxRef{Box::Type1, 3}, Step::LogKow},
        {"log Kow 1e-39", [](Entry& e) { e.type1[3] = "1e-39"; }, BoxRef{Box::Type1, 3}, Step::Magnitude},
        {"empty vapour pressure before a bad log Kow",
         [](Entry& e) { e.type1[1] = ""; e.type1[3] = "20"; }, BoxRef{Box::Type1, 1}, Step::Empty, true},
        {"water solubility 0", [](Entry& e) { e.type1[0] = "0"; }, BoxRef{Box::Type1, 0}, Step::Zero, true},
        // Type 2: the air-water box comes last and may be 0.
        {"type 2 fish-water before air-water",
         [](Entry& e) { e.typeCaption = "2"; e.type2[0] = ""; e.type2[4] = ""; }, BoxRef{Box::Type2, 4}, Step::Empty,
         true},
        {"type 2 air-water empty", [](Entry& e) { e.typeCaption = "2"; e.type2[0] = ""; }, BoxRef{Box::Type2, 0},
         Step::Empty, true},
        {"type 2 air-water 0", [](Entry& e) { e.typeCaption = "2"; e.type2[0] = "0"; }, std::nullopt},
        {"type 2 air-water -1", [](Entry& e) { e.typeCaption = "2"; e.type2[0] = "-1"; }, BoxRef{Box::Type2, 0},
         Step::Negative},
        // Type 3: fish-air and aerosol-air may be empty or 0; any other text is checked as the other
        // type 3 boxes are, and one that reads as a number only in part is not taken for it.
        {"type 3 fish-air and aerosol-air empty",
         [](Entry& e) { e.typeCaption = "3"; e.type3[4] = ""; e.type3[5] = ""; }, std::nullopt},
        {"type 3 fish-air and aerosol-air 0",
         [](Entry& e) { e.typeCaption = "3"; e.type3[4] = "0"; e.type3[5] = "0"; }, std::nullopt},
        {"type 3 fish-air 3e38, aerosol-air 3e-38",
         [](Entry& e) { e.typeCaption = "3"; e.type3[4] = "3e38"; e.type3[5] = "3e-38"; }, std::nullopt},
        {"type 3 fish-air letters", [](Entry& e) { e.typeCaption = "3"; e.type3[4] = "abc"; }, BoxRef{Box::Type3, 4},
         Step::NonNumeric},
        {"type 3 fish-air 1,5", [](Entry& e) { e.typeCaption = "3"; e.type3[4] = "1,5"; }, BoxRef{Box::Type3, 4},
         Step::NonNumeric},
        {"type 3 fish-air blanks", [](Entry& e) { e.typeCaption = "3"; e.type3[4] = "  "; }, BoxRef{Box::Type3, 4},
         Step::NonNumeric},
        {"type 3 aerosol-air inf", [](Entry& e) { e.typeCaption = "3"; e.type3[5] = "inf"; }, BoxRef{Box::Type3, 5},
         Step::NonNumeric},
        {"type 3 aerosol-air nan", [](Entry& e) { e.typeCaption = "3"; e.type3[5] = "nan"; }, BoxRef{Box::Type3, 5},
         Step::NonNumeric},
        {"type 3 fish-air -5", [](Entry& e) { e.typeCaption = "3"; e.type3[4] = "-5"; }, BoxRef{Box::Type3, 4},
         Step::Negative},
        {"type 3 aerosol-air -1e-39", [](Entry& e) { e.typeCaption = "3"; e.type3[5] = "-1e-39"; },
         BoxRef{Box::Type3, 5}, Step::Negative},
        {"type 3 fish-air 1e-39", [](Entry& e) { e.typeCaption = "3"; e.type3[4] = "1e-39"; },
         BoxRef{Box::Type3, 4}, Step::Magnitude},
        {"type 3 fish-air 1e-400", [](Entry& e) { e.typeCaption = "3"; e.type3[4] = "1e-400"; },
         BoxRef{Box::Type3, 4}, Step::Magnitude},
        {"type 3 aerosol-air 3.1e38", [](Entry& e) { e.typeCaption = "3"; e.type3[5] = "3.1e38"; },
         BoxRef{Box::Type3, 5}, Step::Magnitude},
        {"type 3 aerosol-air 1e999", [](Entry& e) { e.typeCaption = "3"; e.type3[5] = "1e999"; },
         BoxRef{Box::Type3, 5}, Step::Conversion},
        {"type 3 bad fish-air after a bad particles-air",
         [](Entry& e) { e.typeCaption = "3"; e.type3[3] = ""; e.type3[4] = "x"; }, BoxRef{Box::Type3, 3}, Step::Empty,
         true},
        {"type 3 water-air 1e-400", [](Entry& e) { e.typeCaption = "3"; e.type3[0] = "1e-400"; },
         BoxRef{Box::Type3, 0}, Step::Magnitude},
        {"type 3 particles-air 0", [](Entry& e) { e.typeCaption = "3"; e.type3[3] = "0"; }, BoxRef{Box::Type3, 3},
         Step::Zero, true},
        // New-chemical mode takes the type from the options, not the caption.
        {"new chemical, option 2 over caption 1",
         [](Entry& e) { e.newChem = true; e.selectedOption = 1; e.type2[2] = "x"; }, BoxRef{Box::Type2, 2},
         Step::NonNumeric},
    };
    // Each case starts from a fresh copy, so edits never carry over, and SCOPED_TRACE names the
    // case that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entry e = ValidType1();
        c.edit(e);
        // The second argument is the simulation's type, which is used when new-chemical mode has
        // no option selected; 0 here.
        const auto out = ChemEntry::ErrCheck(e, 0);
        // ASSERT rather than EXPECT, so a mismatch stops before failure is dereferenced.
        ASSERT_EQ(out.failure.has_value(), c.rejected.has_value());
        if (!out.failure) continue;
        EXPECT_EQ(out.failure->where, *c.rejected);
        EXPECT_EQ(out.failure->rejection.step, c.step);
        EXPECT_EQ(out.failure->focusFirst, c.focusFirst);
    }
}

// chemType is filled in once the type step is reached, even if that type's boxes then fail, and
// stays empty when an earlier box fails.
TEST_F(ChemEntryTest, TheTypeIsSetBeforeItsBoxesAreExamined)
{
    Entry e = ValidType1();
    e.typeCaption = "2";
    e.type2[1] = "";
    // The simulation's type is 1, but the caption's 2 wins: chemType comes back as 2.0f.
    auto out = ChemEntry::ErrCheck(e, 1);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.chemType, 2.0f);

    // Not reached: the molar mass failed first.
    e.molMass = "";
    EXPECT_FALSE(ChemEntry::ErrCheck(e, 1).chemType);

    // New-chemical mode without a selected option keeps the simulation's type and its boxes.
    e = ValidType1();
    e.newChem = true;
    e.typeCaption = "2";
    e.type3[0] = "";
    // The simulation holds type 3 and no option is selected, so chemType stays empty and the type
    // 3 boxes are examined, not the caption's type 2.
    out = ChemEntry::ErrCheck(e, 3);
    EXPECT_FALSE(out.chemType);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->where, (BoxRef{Box::Type3, 0}));
}

// The pre-check rejects only magnitudes. An empty name or molar mass, letters, 0, -5 and a log Kow
// of 99 all pass it, and the caption's type is still set.
TEST_F(ChemEntryTest, MagnitudePreCheckPassesWhatOnlyTheFullValidationRejects)
{
    Entry e = ValidType1();
    e.name = "";
    e.molMass = "";
    e.type1 = {"abc", "0", "-5", "99"};
    auto out = ChemEntry::RangeCheckChem(e, 0);
    EXPECT_FALSE(out.failure);
    EXPECT_EQ(out.chemType, 1.0f);

    // A rejection here comes with the bounds title, the exponent message, the box cleared and no
    // focus on the first box.
    e.dataTemp = "1e-39";
    out = ChemEntry::RangeCheckChem(e, 0);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->where, (BoxRef{Box::DataTemp}));
    EXPECT_EQ(out.failure->rejection.title, ErrMsgs::TtlBounds);
    EXPECT_EQ(out.failure->rejection.text, ErrMsgs::MsgExponent);
    EXPECT_TRUE(out.failure->rejection.clear);
    EXPECT_FALSE(out.failure->focusFirst);

    // The caption's type is examined and set, in new-chemical mode too ...
    e = ValidType1();
    // The caption's type 1 is checked and returned even though option 1 is selected.
    e.newChem = true;
    e.selectedOption = 1;
    e.type1[0] = "1e-39";
    out = ChemEntry::RangeCheckChem(e, 0);
    EXPECT_EQ(out.chemType, 1.0f);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->where, (BoxRef{Box::Type1, 0}));
    // ... and then the selected type's boxes, which are the ones copied into the simulation.
    e.type1[0] = "1";
    // 1e39 is above the 3e38 bound seen in the full validation.
    e.type2[3] = "1e39";
    out = ChemEntry::RangeCheckChem(e, 0);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->where, (BoxRef{Box::Type2, 3}));

    // Type 2 is examined soil-water first, air-water last; type 3 all six boxes.
    e = ValidType1();
    e.typeCaption = "2";
    // Both box 0 and box 5 are bad, and box 5 is reported, so the air-water box 0 comes after it.
    e.type2[0] = "1e-39";
    e.type2[5] = "1e-39";
    EXPECT_EQ(ChemEntry::RangeCheckChem(e, 0).failure->where, (BoxRef{Box::Type2, 5}));
    e.typeCaption = "3";
    // A failure at box 5 shows that all six type 3 boxes are reached.
    e.type3[5] = "1e-39";
    EXPECT_EQ(ChemEntry::RangeCheckChem(e, 0).failure->where, (BoxRef{Box::Type3, 5}));
}

// Assign writes the entry into the simulation variables without validating it.
TEST_F(ChemEntryTest, AssignCopiesTheEntryAndDerivesTheAirDensity)
{
    using namespace DeclCalcs;
    Entry e = ValidType1();
    // The name is copied with its blanks and accents as typed.
    e.name = "  l'Éther  ";
    // Only the leading number is taken: "12abc" becomes 12.
    e.molMass = "12abc";
    e.dataTemp = "20";
    Kaw = 7;
    ChemEntry::Assign(e);
    EXPECT_EQ(ChemName, "  l'Éther  ");
    EXPECT_EQ(MolMass, 12.0f);
    EXPECT_EQ(ChemType, 1.0f);
    // The temperature in kelvin is 20 + 273.15, computed in double and then narrowed to float.
    EXPECT_EQ(TempK, static_cast<float>(20 + 273.15));
    // Air density is 2938.425 / 8.314 / TempK: at 293.15 K that is 353.43 / 293.15, about 1.2056,
    // hence the check above 1.2.
    EXPECT_EQ(Den[Air], static_cast<float>(2938.425 / 8.314 / static_cast<double>(TempK)));
    EXPECT_GT(Den[Air], 1.2f);
    EXPECT_EQ(WatSol, 1780.0f);
    EXPECT_EQ(MP, 5.5f);
    EXPECT_EQ(LogKow, 2.13f);
    // Kaw is a type 2 variable, so copying a type 1 entry leaves it untouched.
    EXPECT_EQ(Kaw, 7.0f);  // another type's variables keep their values

    // An empty molar mass becomes 0. With no option selected in new-chemical mode, the type 3 set
    // just before is kept, and the type 3 boxes are copied, so box 5 gives Kaer_air 472.
    e.molMass = "";
    e.newChem = true;
    e.selectedOption = -1;
    ChemType = 3;
    ChemEntry::Assign(e);
    EXPECT_EQ(MolMass, 0.0f);
    EXPECT_EQ(ChemType, 3.0f);
    EXPECT_EQ(Kaer_air, 472.0f);
}

TEST_F(ChemEntryTest, VariablesTakenArePutBackWhole)
{
    using namespace DeclCalcs;
    ChemName = "Before";
    ChemType = 2;
    Kaw = 0.5f;
    Den[Air] = 1.19f;
    // The snapshot covers the name, the type, the type variables and the air density.
    const ChemEntry::Variables before = ChemEntry::TakeVariables();
    ChemEntry::Assign(ValidType1());
    // Checks that Assign really changed the variables, so the restore below proves something.
    EXPECT_NE(ChemEntry::TakeVariables(), before);
    ChemEntry::PutVariables(before);
    EXPECT_EQ(ChemEntry::TakeVariables(), before);
    EXPECT_EQ(ChemName, "Before");
    EXPECT_EQ(Den[Air], 1.19f);
}

}  // namespace
