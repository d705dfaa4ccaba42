// The current date and time as the system writes them as text: the short date of the system's
// locale ("12/15/26") and its time with seconds ("10:30:05 AM"), without a time zone.
#pragma once

#include <string>

namespace Clock {

std::string DateText();
std::string TimeText();

}  // namespace Clock
