// Text for the results file: UTF-8 as the program holds it, turned into Windows-1252 bytes, one
// byte per character.
#pragma once

#include <string>
#include <string_view>

// Each character of utf8 as its Windows-1252 byte; a character that code page cannot hold, and
// each byte of a broken UTF-8 sequence, becomes "?".
std::string ToWindows1252(std::string_view utf8);
