#include "core/TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, LowerCaseOfLettersInSeveralAlphabets)
{
    const struct {
        const char* text;
        const char* lower;
    } cases[] = {
        {"Benzene", "benzene"},
        {"P,P'-DDT", "p,p'-ddt"},
        {"ÄÖÜ ÀÉÎ Ø Þ", "äöü àéî ø þ"},
        {"×", "×"},                    // the multiplication sign has no lower case
        {"ŁÓDŹ ĆMA ŇŮ Ÿ", "łódź ćma ňů ÿ"},
        {"ΑΒΓ ΆΈ ΩΪ", "αβγ άέ ωϊ"},
        {"ЖЁЛТЫЙ ЇЖАК", "жёлтый їжак"},
        {"日本 ß", "日本 ß"},
        {"  Trailing  ", "  trailing  "},
    };
    for (const auto& c : cases) EXPECT_EQ(LowerCase(c.text), c.lower) << c.text;
}

TEST(TextCase, EqualIgnoringCaseComparesWholeTexts)
{
    EXPECT_TRUE(EqualIgnoringCase("Tetrachloroethylene", "TETRACHLOROETHYLENE"));
    EXPECT_TRUE(EqualIgnoringCase("Éthanol ÄTHER", "éthanol äther"));
    EXPECT_TRUE(EqualIgnoringCase("", ""));
    EXPECT_FALSE(EqualIgnoringCase("Benzene ", "Benzene"));  // blanks count
    EXPECT_FALSE(EqualIgnoringCase("Benzene", "Benzen"));
    EXPECT_FALSE(EqualIgnoringCase("ä", "a"));
    // Bytes that are not UTF-8 pass through and equal only themselves.
    EXPECT_EQ(LowerCase("A\xC3"), "a\xC3");
    EXPECT_EQ(LowerCase("\xFF\x80Z"), "\xFF\x80z");
    EXPECT_TRUE(EqualIgnoringCase("X\xE9", "x\xE9"));
    EXPECT_FALSE(EqualIgnoringCase("\xC3", "\xC3\xA4"));
}
