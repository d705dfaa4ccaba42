// The current date and time as the printouts and the results file show them: the short date and
// the time of the user's regional settings.
#pragma once

#include <functional>
#include <string>

std::string CurrentDateText();
std::string CurrentTimeText();

// Where a printout or the results file takes its date and time; each is asked when its line is
// made. Tests give fixed texts.
struct ClockTexts {
    std::function<std::string()> date = CurrentDateText;
    std::function<std::string()> time = CurrentTimeText;
};
