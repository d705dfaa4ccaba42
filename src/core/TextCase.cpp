#include "core/TextCase.h"

#include <cstdint>

namespace {

// Lower-case letter of a code point; the code point itself when it has none.
char32_t LowerLetter(char32_t c)
{
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    // Latin-1: À..Þ except the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return U'i';          // dotted capital I
        if (c == 0x178) return 0xFF;          // Y with diaeresis
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;  // no capital pair
        // Pairs start on an even code point, except in 0x139..0x148 and 0x179..0x17E.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool isCapital = oddPairs ? (c % 2 == 1) : (c % 2 == 0);
        return isCapital ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB) return c == 0x3A2 ? c : c + 0x20;  // Greek
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;  // Cyrillic
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x460 && c <= 0x4FF) {
        const bool pairRange = (c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0);
        if (pairRange) return (c % 2 == 0) ? c + 1 : c;
        if (c == 0x4C0) return 0x4CF;
        if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 1) ? c + 1 : c;
    }
    return c;
}

// Decodes the code point at `i` and moves `i` past it; `valid` is false for a byte that does
// not start a well-formed sequence, which then stands for itself.
char32_t Decode(std::string_view s, size_t& i, bool& valid)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    valid = true;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t c = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; min = 0x10000; }
    else { valid = false; ++i; return b0; }
    if (i + extra >= s.size()) { valid = false; ++i; return b0; }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { valid = false; ++i; return b0; }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { valid = false; ++i; return b0; }
    i += extra + 1;
    return c;
}

}  // namespace

void AppendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// The next character of a text in lower case; an invalid byte is returned as 0x110000 + byte
// so that it equals only the same byte.
char32_t NextLower(std::string_view s, size_t& i)
{
    bool valid = true;
    const char32_t c = Decode(s, i, valid);
    return valid ? LowerLetter(c) : 0x110000 + c;
}

}  // namespace

std::string LowerCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        bool valid = true;
        const char32_t c = Decode(text, i, valid);
        if (!valid) {
            out += text[start];
            continue;
        }
        AppendUtf8(LowerLetter(c), out);
    }
    return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if ((ca | cb) < 0x80) {  // the common case: plain ASCII on both sides
            if (ca != cb) {
                const unsigned la = ca | 0x20u;  // letters differ from their capital in this bit only
                if (la != (cb | 0x20u) || la < 'a' || la > 'z') return false;
            }
            ++i;
            ++j;
            continue;
        }
        if (NextLower(a, i) != NextLower(b, j)) return false;
    }
    return i == a.size() && j == b.size();
}
