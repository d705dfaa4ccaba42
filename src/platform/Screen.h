// The screen: its size, the twips by which every window and control is placed, and the one
// mouse pointer of the program.
#pragma once

#include <string>

namespace Screen {

// Twips per pixel from the primary screen's logical resolution (15 at 96 dpi).
double TwipsPerPixelX();
double TwipsPerPixelY();
int ToPixelsX(int twips);
int ToPixelsY(int twips);
int ToTwipsX(int pixels);
int ToTwipsY(int pixels);

// Size of the primary screen in pixels and in twips.
int PixelWidth();
int PixelHeight();
int Width();
int Height();

// Replaces the primary screen's size for the rest of the run (tests of the layout for each
// resolution); a width or height of 0 goes back to the real screen.
void SetPixelSizeForTests(int width, int height);

// The mouse pointer is one state for the whole program, not a stack: any number of
// Hourglass calls are undone by one DefaultPointer.
void Hourglass();
void DefaultPointer();
bool IsHourglass();

}  // namespace Screen

// The screen's size in pixels as "<width>x<height>", e.g. "1024x768".
std::string GetScreenRes();
