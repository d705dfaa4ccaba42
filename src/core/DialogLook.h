// The look every dialog of the program shares: its title strip and the colours it takes.
#pragma once

#include "platform/Controls.h"

constexpr OleColor kTitleColour = 0x404000;      // title strip
constexpr OleColor kTitleGreyColour = 0x808080;  // title strip while a window opened from it is up
constexpr OleColor kHighlightColour = 0xC0C000;  // a rejected input box, until its text changes

// A title strip: centred white bold text on the title colour.
void MakeTitleStrip(Label& label);
