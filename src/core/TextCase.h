// Letter case of names typed by the user. Names are UTF-8; the lower-case form covers the
// letters of the Latin, Greek and Cyrillic alphabets and leaves every other character, and
// every byte that is not valid UTF-8, as it is.
#pragma once

#include <string>
#include <string_view>

// The text with every upper-case letter replaced by its lower-case letter.
std::string LowerCase(std::string_view text);

// Whether the lower-case forms of the two texts are equal; no blanks are trimmed.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void AppendUtf8(char32_t c, std::string& out);
