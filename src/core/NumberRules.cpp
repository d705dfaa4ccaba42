#include "core/NumberRules.h"

std::string FormatNum(float) { return {}; }
std::string PlainNum(float) { return {}; }
std::string PlainNumD(double) { return {}; }
LenientResult LenientConvert(std::string_view) { return {}; }
double Val(std::string_view) { return 0; }
bool IsNumeric(std::string_view) { return false; }
