#include "core/TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, NamesInAnyCaseAreEqualIgnoringCase)
{
    // Each row: spellings of one name; every two of a row are equal ignoring case, and
    // EqualsFolded agrees with EqualIgnoringCase.
    const std::vector<std::vector<std::string>> same = {
        {"Tetrachloroethylene", "TETRACHLOROETHYLENE", "tetrachloroethylene"},
        {"Éthanol ÄTHER", "éthanol äther"},
        {"ŁÓDŹ ĆMA ŇŮ Ÿ", "łódź ćma ňů ÿ"},
        {"ЖЁЛТЫЙ ЇЖАК", "жёлтый їжак"},
        {"ǅemal", "ǆemal", "Ǆemal", "ǄEMAL"},           // Latin Extended-B digraphs, title case too
        {"Ưu ĐỒNG", "ưu đồng", "ƯU ĐỒNG"},               // Vietnamese
        {"ΟΔΟΣ", "οδος", "οδοσ", "Οδος"},                  // final sigma
        {"Straße", "STRASSE", "strasse", "STRAẞE"},       // full folding: one letter to two
        {"ﬁne", "FINE"},
        {"Benzene ", "BENZENE "},
        {"", ""},
        {"X\xE9", "x\xE9"},                                // a byte that is not UTF-8 equals itself
    };
    for (const auto& row : same) {
        for (const auto& a : row) {
            for (const auto& b : row) {
                EXPECT_TRUE(EqualIgnoringCase(a, b)) << a << " / " << b;
                EXPECT_TRUE(EqualsFolded(a, FoldCase(b))) << a << " / " << b;
            }
        }
    }
}

TEST(TextCase, DifferentNamesStayDifferent)
{
    const struct {
        const char* a;
        const char* b;
    } cases[] = {
        {"Benzene ", "Benzene"},  // blanks count
        {"Benzene", "Benzen"},
        {"ä", "a"},
        {"Tést", "Test"},
        {"ı", "i"},               // the dotless i is a letter of its own in the default folding
        {"ı", "I"},
        {"İ", "i"},               // the dotted capital folds to i with a combining dot
        {"Straße", "STRASE"},
        {"ss", "ß "},
        {"\xC3", "\xC3\xA4"},
        {"\xC3" "A", "\xC3" "B"},
        {"A\xFF", "a\xFE"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(EqualIgnoringCase(c.a, c.b)) << c.a << " / " << c.b;
        EXPECT_FALSE(EqualIgnoringCase(c.b, c.a)) << c.b << " / " << c.a;
        EXPECT_FALSE(EqualsFolded(c.a, FoldCase(c.b))) << c.a << " / " << c.b;
        EXPECT_FALSE(EqualsFolded(c.b, FoldCase(c.a))) << c.b << " / " << c.a;
    }
}

TEST(TextCase, FoldedFormsAreLowerCaseAndKeepOtherBytes)
{
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"P,P'-DDT", "p,p'-ddt"},
        {"ΟΔΟΣ", "οδοσ"},
        {"Straße", "strasse"},
        {"ǄǅǆƯ", "ǆǆǆư"},
        {"日本 ×", "日本 ×"},
        {"İ", "i\xCC\x87"},
        {"A\xC3", "a\xC3"},
        {"\xFF\x80Z", "\xFF\x80z"},
        {"\xE2\x82" "AÄ", "\xE2\x82" "aä"},  // a cut sequence, then letters that still fold
    };
    for (const auto& c : cases) EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
}
