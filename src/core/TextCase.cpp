#include "core/TextCase.h"

#include <unicode/stringoptions.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <vector>

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Appends the folding of well-formed UTF-8 text.
void AppendFolded(std::string_view valid, std::string& out)
{
    const auto n = static_cast<int32_t>(valid.size());
    std::vector<UChar> wide(valid.size());
    UErrorCode err = U_ZERO_ERROR;
    int32_t wideLen = 0;
    u_strFromUTF8(wide.data(), n, &wideLen, valid.data(), n, &err);
    // One code unit folds to at most three.
    std::vector<UChar> folded(static_cast<size_t>(wideLen) * 3);
    const int32_t foldedLen = U_SUCCESS(err) ? u_strFoldCase(folded.data(), static_cast<int32_t>(folded.size()),
                                                             wide.data(), wideLen, U_FOLD_CASE_DEFAULT, &err)
                                             : 0;
    int32_t bytes = 0;
    if (U_SUCCESS(err)) u_strToUTF8(nullptr, 0, &bytes, folded.data(), foldedLen, &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) {
        out += valid;  // not reached for well-formed text; the name then stands for itself
        return;
    }
    err = U_ZERO_ERROR;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(bytes));
    u_strToUTF8(out.data() + at, bytes, nullptr, folded.data(), foldedLen, &err);
}

}  // namespace

std::string FoldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    const auto n = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < n) {
        if (IsAscii(text[static_cast<size_t>(i)])) {
            out += FoldAscii(text[static_cast<size_t>(i++)]);
            continue;
        }
        // The longest well-formed run from here goes to the library in one piece; the bytes of
        // an ill-formed sequence are kept as they are.
        const int32_t start = i;
        int32_t end = i;
        while (end < n) {
            int32_t next = end;
            UChar32 c = 0;
            U8_NEXT(text.data(), next, n, c);
            if (c < 0) break;
            end = next;
        }
        if (end > start) {
            AppendFolded(text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)), out);
            i = end;
        } else {
            UChar32 c = 0;
            U8_NEXT(text.data(), i, n, c);
            out.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
        }
    }
    return out;
}

bool EqualsFolded(std::string_view text, std::string_view folded)
{
    // Folding goes code point by code point, so a plain ASCII start is compared as it stands and
    // only the rest, from the first other character, goes through the library.
    size_t i = 0;
    for (; i < text.size() && IsAscii(text[i]); ++i) {
        if (i == folded.size() || FoldAscii(text[i]) != folded[i]) return false;
    }
    if (i == text.size()) return i == folded.size();
    return FoldCase(text.substr(i)) == folded.substr(i);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    size_t i = 0;
    for (; i < a.size() && i < b.size() && IsAscii(a[i]) && IsAscii(b[i]); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    if (i == a.size() && i == b.size()) return true;
    return FoldCase(a.substr(i)) == FoldCase(b.substr(i));
}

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
