// Turns the 8-bit text of an RTF document (raw bytes and \'hh escapes) into UTF-8, in the code
// page the document or its current font declares. Plain C++: the RTF reader and its fuzz target
// use it without any window system.
#pragma once

#include <iconv.h>

#include <map>
#include <string>
#include <string_view>

class RtfCodePage {
public:
    RtfCodePage() = default;
    ~RtfCodePage();
    RtfCodePage(const RtfCodePage&) = delete;
    RtfCodePage& operator=(const RtfCodePage&) = delete;

    // Appends the UTF-8 form of bytes, read in the Windows code page codePage, to out. Bytes the
    // code page does not define become U+FFFD; C0 control characters other than the tab are dropped.
    // A code page this system cannot convert is read as 1252, the RTF default.
    void Decode(int codePage, std::string_view bytes, std::string& out);

    // The code page that an RTF \fcharsetN stands for; 0 when the charset names none of its own
    // (ANSI and default charsets follow the document's \ansicpg).
    static int CodePageOfCharset(int charset);

    // Code page number used for fonts with the symbol charset.
    static constexpr int kSymbol = -2;

    // Appends the UTF-8 form of a code point; a surrogate or a value past U+10FFFF becomes U+FFFD.
    static void AppendChar(char32_t codePoint, std::string& out);

private:
    iconv_t Converter(int codePage);

    std::map<int, iconv_t> converters_;  // (iconv_t)-1 marks a code page that could not be opened
};
