// Where a printout or the results file takes its date and time texts: the windows give the
// system's clock in the user's formats (platform/Clock.h), tests give fixed texts. Each is asked
// once, when its line is made.
#pragma once

#include <functional>
#include <string>

struct ClockTexts {
    std::function<std::string()> date;
    std::function<std::string()> time;
};
