#include "core/NameOrder.h"

#include "core/RecordSet.h"
#include "core/TextCase.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

namespace NameOrder {

namespace {

bool IsAscii(std::string_view name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The root collator at secondary strength (letters and their marks count, case does not), and
// what it makes of plain ASCII. Made once; reading keys from the collator is safe from any thread.
struct Collation {
    const UCollator* collator = nullptr;
    // In the root collation every ASCII character is one letter-like weight with no mark, or
    // nothing at all (most control characters), and no two of them combine; so two ASCII names
    // compare as the sequences of their characters' ranks among the 128, case pairs sharing one.
    // 0 stands for a character the collator passes over.
    std::array<unsigned char, 128> asciiRank{};

    Collation()
    {
        UErrorCode err = U_ZERO_ERROR;
        UCollator* c = ucol_open("", &err);
        if (U_FAILURE(err)) {
            ucol_close(c);
            return;
        }
        ucol_setStrength(c, UCOL_SECONDARY);
        collator = c;
        std::array<UChar, 128> chars{};
        std::vector<UChar> counted;
        for (UChar ch = 0; ch < 128; ++ch) {
            chars[ch] = ch;
            if (ucol_strcoll(c, &chars[ch], 1, nullptr, 0) != UCOL_EQUAL) counted.push_back(ch);
        }
        auto order = [c](UChar a, UChar b) { return ucol_strcoll(c, &a, 1, &b, 1); };
        std::sort(counted.begin(), counted.end(), [&](UChar a, UChar b) { return order(a, b) == UCOL_LESS; });
        unsigned char rank = 0;
        for (size_t i = 0; i < counted.size(); ++i) {
            if (i == 0 || order(counted[i - 1], counted[i]) != UCOL_EQUAL) ++rank;
            asciiRank[counted[i]] = rank;
        }
    }
};

const Collation& TheCollation()
{
    static const Collation collation;
    return collation;
}

// Makes keys with buffers kept between names, so that a long list costs no allocation a name.
// A collation key ends in its only zero byte; the name itself, put behind it, decides only between
// names that collate equal (UTF-8 in byte order is code-point order).
class KeyMaker {
public:
    // The key of the collation alone, comparable with every other such key.
    void AppendCollation(std::string_view name, std::string& key)
    {
        const Collation& c = TheCollation();
        if (c.collator) {
            AppendCollationKey(*c.collator, name, key);
        } else {
            // Without the library's data the folded text orders the names, which is still total.
            key += FoldCase(name);
            key += '\0';
        }
    }

    // The same for an ASCII name, comparable only with other such keys, in the same order.
    static void AppendAscii(std::string_view name, std::string& key)
    {
        const auto& rank = TheCollation().asciiRank;
        for (char ch : name) {
            if (const unsigned char r = rank[static_cast<unsigned char>(ch)]) key += static_cast<char>(r);
        }
        key += '\0';
    }

private:
    void AppendCollationKey(const UCollator& collator, std::string_view name, std::string& key)
    {
        UErrorCode err = U_ZERO_ERROR;
        int32_t wideLen = 0;
        wide_.resize(name.size() + 1);
        // An ill-formed sequence collates as the replacement character.
        u_strFromUTF8WithSub(wide_.data(), static_cast<int32_t>(wide_.size()), &wideLen, name.data(),
                             static_cast<int32_t>(name.size()), 0xFFFD, nullptr, &err);
        if (U_FAILURE(err)) wideLen = 0;
        if (bytes_.size() < 64) bytes_.resize(64);
        int32_t len = ucol_getSortKey(&collator, wide_.data(), wideLen, bytes_.data(), static_cast<int32_t>(bytes_.size()));
        if (len > static_cast<int32_t>(bytes_.size())) {
            bytes_.resize(static_cast<size_t>(len));
            len = ucol_getSortKey(&collator, wide_.data(), wideLen, bytes_.data(), len);
        }
        // The key ends in its only zero byte; an empty key stands for that byte alone.
        if (len <= 0) key += '\0';
        else key.append(reinterpret_cast<const char*>(bytes_.data()), static_cast<size_t>(len));
    }

    std::vector<UChar> wide_;
    std::vector<uint8_t> bytes_;
};

// The positions `which` of `names` sorted by the keys `append` makes, the names themselves
// deciding between equal keys.
template <typename Append>
void SortBy(const NameList& names, std::vector<uint32_t>& which, Append append)
{
    NameList keys;
    keys.reserve(which.size(), which.size() * 32);
    std::string key;
    for (uint32_t i : which) {
        key.clear();
        append(names[i], key);
        keys.push_back(key);
    }
    std::vector<uint32_t> order(which.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : names[which[a]] < names[which[b]];
    });
    for (uint32_t& i : order) i = which[i];
    which = std::move(order);
}

}  // namespace

std::string SortKey(std::string_view name)
{
    std::string key;
    KeyMaker().AppendCollation(name, key);
    key += name;
    return key;
}

bool Before(std::string_view a, std::string_view b) { return SortKey(a) < SortKey(b); }

std::vector<uint32_t> Sorted(const NameList& names)
{
    std::vector<uint32_t> ascii;
    std::vector<uint32_t> other;
    const bool fast = TheCollation().collator != nullptr;
    for (uint32_t i = 0; i < names.size(); ++i) (fast && IsAscii(names[i]) ? ascii : other).push_back(i);
    KeyMaker maker;
    auto full = [&maker](std::string_view name, std::string& key) { maker.AppendCollation(name, key); };
    // Most names are plain ASCII: those sort by their character ranks, without the library, and
    // the others by their full keys; then each other name goes into its place among them.
    SortBy(names, ascii, KeyMaker::AppendAscii);
    SortBy(names, other, full);
    if (other.empty()) return ascii;
    if (ascii.empty()) return other;

    std::unordered_map<size_t, std::string> asciiKeys;  // made only where a search looks
    auto asciiKey = [&](size_t at) -> const std::string& {
        auto [it, made] = asciiKeys.try_emplace(at);
        if (made) it->second = SortKey(names[ascii[at]]);
        return it->second;
    };
    std::vector<uint32_t> merged;
    merged.reserve(names.size());
    size_t from = 0;
    std::string key;
    for (uint32_t i : other) {
        key = SortKey(names[i]);
        size_t low = from;
        size_t high = ascii.size();
        while (low < high) {
            const size_t mid = low + (high - low) / 2;
            if (key < asciiKey(mid)) high = mid;
            else low = mid + 1;
        }
        merged.insert(merged.end(), ascii.begin() + static_cast<std::ptrdiff_t>(from),
                      ascii.begin() + static_cast<std::ptrdiff_t>(low));
        merged.push_back(i);
        from = low;
    }
    merged.insert(merged.end(), ascii.begin() + static_cast<std::ptrdiff_t>(from), ascii.end());
    return merged;
}

}  // namespace NameOrder
