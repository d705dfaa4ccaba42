/*
 * Gives the current local date (%x) or time (%X) in the locale's format, using strftime.
 */
#include "output/ClockText.h"

#include <ctime>

namespace {

std::string Now(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // If the text does not fit the buffer, strftime returns 0 and the result is empty.
    const size_t n = std::strftime(text, sizeof text, format, &local);
    return std::string(text, n);
}

}  // namespace

std::string CurrentDateText() { return Now("%x"); }
std::string CurrentTimeText() { return Now("%X"); }
