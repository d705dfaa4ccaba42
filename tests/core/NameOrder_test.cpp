#include "core/NameOrder.h"

#include "core/RecordSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Lists in the order they must be sorted.
const std::vector<std::vector<std::string>> kOrders = {
    // Accents count after the letters, case not at all.
    {"Test", "test", "Tést", "tést", "Tf", "TG"},
    {"anthracene", "BENZENE", "Benzene", "benzene", "toluene", "Zinc", "zinc oxide"},
    {"dzemal", "džemal", "Ǆemal", "ǅemal", "ǆemal", "Dzz"},  // the digraph is d and ž
    {"Ưu", "ưu", "Uv"},
    {"ΟΔΟΣ", "Οδος", "οδος", "οδοσ"},
    // Equal under the collator, code-point order decides, so no two different names tie.
    {"STRASSE", "Strasse", "strasse", "Straße"},  // ß counts as ss with a mark
    {"_x", "1-Octanol", "1,2-Dichloroethane", "Äthanol"},
};

std::vector<std::string> SortedBy(const std::vector<std::string>& names)
{
    NameList list;
    for (const auto& n : names) list.push_back(n);
    std::vector<std::string> out;
    for (uint32_t i : NameOrder::Sorted(list)) out.push_back(names[i]);
    return out;
}

TEST(NameOrder, ListsSortAlphabeticallyIgnoringCaseWithEveryTieDecided)
{
    std::mt19937 shuffle(20);
    for (const auto& order : kOrders) {
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            EXPECT_TRUE(NameOrder::Before(order[i], order[i + 1])) << order[i] << " < " << order[i + 1];
            EXPECT_FALSE(NameOrder::Before(order[i + 1], order[i])) << order[i + 1] << " < " << order[i];
        }
        // Whatever order the names come in, the list comes out the same.
        std::vector<std::string> given = order;
        for (int round = 0; round < 4; ++round) {
            std::shuffle(given.begin(), given.end(), shuffle);
            EXPECT_EQ(SortedBy(given), order);
        }
    }
}

TEST(NameOrder, OnlyTheSameTextIsNotBeforeOrAfter)
{
    for (const char* n : {"Benzene", "", "\xC3", "ß"}) {
        EXPECT_FALSE(NameOrder::Before(n, n)) << n;
        EXPECT_EQ(NameOrder::SortKey(n), NameOrder::SortKey(n)) << n;
    }
    // Bytes that are not UTF-8 collate as one replacement character and still get a place.
    EXPECT_TRUE(NameOrder::Before("a\xFE", "a\xFF"));
    EXPECT_NE(NameOrder::SortKey("a\xFE"), NameOrder::SortKey("a\xFF"));
    EXPECT_TRUE(NameOrder::Before("\xC3", "\xC3\xC3"));
    // Same texts keep their places.
    EXPECT_EQ(SortedBy({"b", "a", "b"}), (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_TRUE(SortedBy({}).empty());
}

TEST(NameOrder, AFilledListHasTheOrderOfTheFullKeys)
{
    // Plain ASCII names take a shorter way through the sort; mixed with others, and with every
    // ASCII character among them, the list must come out as the collator's own keys order it.
    std::mt19937 random(7);
    const std::string others[] = {"é", "Ä", "ß", "ǅ", "Ω", "日", "\xC3", "\xFF", "İ", "ı"};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> names;
        for (int n = 0; n < 300; ++n) {
            std::string name;
            const int length = static_cast<int>(random() % 6);
            for (int k = 0; k < length; ++k) {
                // Mostly a few letters, so that many names tie and the ranks decide.
                const unsigned pick = random() % 8;
                if (pick < 4) name += "aAbB"[random() % 4];
                else if (pick < 7) name += static_cast<char>(random() % 128);
                else if (round % 2) name += others[random() % std::size(others)];
            }
            names.push_back(name);
        }
        std::vector<std::string> byKeys = names;
        std::stable_sort(byKeys.begin(), byKeys.end(), [](const std::string& a, const std::string& b) {
            return NameOrder::SortKey(a) < NameOrder::SortKey(b);
        });
        ASSERT_EQ(SortedBy(names), byKeys) << "round " << round;
    }
}

}  // namespace
