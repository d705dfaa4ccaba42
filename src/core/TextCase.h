// Letter case of names typed by the user. Names are UTF-8; case is taken away by Unicode's full
// case folding (ICU's default folding: "ß" and "SS" fold alike, a final sigma like any sigma,
// the Turkish dotless i stays its own letter). A byte that is not valid UTF-8 stands for itself.
#pragma once

#include <string>
#include <string_view>

// The text with its case folded away: the form that two names share when they are equal
// ignoring case.
std::string FoldCase(std::string_view text);

// Whether the folded forms of the two texts are equal; no blanks are trimmed.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether the folded form of `text` is `folded` (a FoldCase result): the same as
// EqualIgnoringCase, for a walk that compares many names with one.
bool EqualsFolded(std::string_view text, std::string_view folded);

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void AppendUtf8(char32_t c, std::string& out);
