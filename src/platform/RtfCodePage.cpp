/*
 * Decodes the 8-bit text of RTF into UTF-8, one code page per call. UTF-8, Latin-1, ASCII, the
 * symbol charset and 1252 are decoded here, 1252 through k1252High. Other pages go through iconv
 * converters that Converter opens on first use and keeps, failed ones included, until the
 * destructor closes the open ones. A page iconv cannot open takes the 1252 path. Every path
 * appends through AppendChecked or AppendChar, so C0 controls other than tab, and DEL, are
 * dropped, and values that cannot be encoded become U+FFFD.
 */
#include "platform/RtfCodePage.h"

#include "core/TextCase.h"

#include <cerrno>
#include <string>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code page 1252 where it differs from Latin-1 (0x80..0x9F); 0 marks the five undefined bytes.
constexpr char16_t k1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// CR and LF count as controls too, so an escaped line-break byte adds nothing to the text.
bool Dropped(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

void AppendChecked(char32_t c, std::string& out)
{
    if (!Dropped(c))
        RtfCodePage::AppendChar(c, out);
}

char32_t From1252(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0) {
        const char16_t c = k1252High[b - 0x80];
        // Example: 0x81 reads k1252High[1], a 0 entry, and gives U+FFFD; bytes below 0x80 or from
        // 0xA0 are their own code point.
        return c ? c : kReplacement;
    }
    return b;
}

// Reads UTF-8, each malformed or truncated sequence becoming one U+FFFD.
void DecodeUtf8(std::string_view in, std::string& out)
{
    size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        int len = 0;
        char32_t c = 0;
        // A continuation byte, or 0xF8..0xFF, in lead position leaves len at 0, so ok is false and
        // that byte alone becomes U+FFFD.
        if (b < 0x80) { len = 1; c = b; }
        else if ((b & 0xE0) == 0xC0) { len = 2; c = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { len = 3; c = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { len = 4; c = b & 0x07; }
        bool ok = len > 0 && i + static_cast<size_t>(len) <= in.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto t = static_cast<unsigned char>(in[i + static_cast<size_t>(k)]);
            if ((t & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (t & 0x3F);
        }
        constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, surrogates and values past U+10FFFF. Example: C0 80 decodes to
        // 0, below kMin[2] = 0x80, so C0 yields U+FFFD and 80 is then read alone as another.
        if (ok && (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            ok = false;
        if (ok) {
            AppendChecked(c, out);
            i += static_cast<size_t>(len);
        } else {
            RtfCodePage::AppendChar(kReplacement, out);
            ++i;
        }
    }
}

std::string IconvName(int codePage)
{
    if (codePage == 10000)
        return "MACINTOSH";
    // Example: 28595 gives "ISO-8859-5"; 1251 falls through to "CP1251".
    if (codePage >= 28591 && codePage <= 28599)
        return "ISO-8859-" + std::to_string(codePage - 28590);
    if (codePage == 20866)
        return "KOI8-R";
    if (codePage == 21866)
        return "KOI8-U";
    return "CP" + std::to_string(codePage);
}

}  // namespace

RtfCodePage::~RtfCodePage()
{
    for (auto& [page, cd] : converters_)
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
}

void RtfCodePage::AppendChar(char32_t c, std::string& out)
{
    AppendUtf8(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? kReplacement : c, out);
}

int RtfCodePage::CodePageOfCharset(int charset)
{
    switch (charset) {
    case 2: return kSymbol;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;
    }
}

iconv_t RtfCodePage::Converter(int codePage)
{
    const auto found = converters_.find(codePage);
    if (found != converters_.end())
        return found->second;
    // A document may name many code pages; opening converters is costly, so only a few are tried.
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    // A failure is cached as well, so each page is tried once. Once eight pages are cached, any
    // new page is stored as failed without being tried, and its text is read as 1252.
    if (converters_.size() < 8 && codePage > 0 && codePage < 100000)
        cd = iconv_open("UTF-8", IconvName(codePage).c_str());
    converters_.emplace(codePage, cd);
    return cd;
}

void RtfCodePage::Decode(int codePage, std::string_view bytes, std::string& out)
{
    if (codePage == 65001) {
        DecodeUtf8(bytes, out);
        return;
    }
    if (codePage == kSymbol) {
        // Bullets of symbol-font list labels; other symbol bytes are read as 1252.
        for (const char ch : bytes) {
            const auto b = static_cast<unsigned char>(ch);
            AppendChecked(b == 0xB7 ? char32_t{0x2022} : From1252(b), out);
        }
        return;
    }
    if (codePage == 28591 || codePage == 20127) {
        for (const char ch : bytes) {
            const auto b = static_cast<unsigned char>(ch);
            AppendChecked(codePage == 20127 && b >= 0x80 ? kReplacement : b, out);
        }
        return;
    }
    // 1252 never opens iconv: the table path is its decoder.
    iconv_t cd = codePage == 1252 ? reinterpret_cast<iconv_t>(-1) : Converter(codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        for (const char ch : bytes)
            AppendChecked(From1252(static_cast<unsigned char>(ch)), out);
        return;
    }

    // Resets any shift state that an earlier call on this cached converter left behind.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string converted;
    // Four output bytes per input byte plus slack; should iconv still run out, E2BIG keeps the
    // output so far and loops with the buffer emptied.
    std::string buffer(4 * bytes.size() + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        converted.append(buffer.data(), buffer.size() - outLeft);
        if (rc != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // An undefined byte or a truncated multi-byte character.
        AppendChar(kReplacement, converted);
        // Skips only the byte iconv stopped at, then retries from the next one, so a lead byte cut
        // off at the end of bytes (EINVAL) gives one U+FFFD.
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // The converter's output is UTF-8 already; passing it through the reader drops controls.
    DecodeUtf8(converted, out);
}
