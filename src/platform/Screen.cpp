/*
 * Converts between twips and pixels on the primary screen, reports the screen's size, and keeps
 * one program-wide wait-pointer state. Every conversion asks the primary screen for its logical
 * resolution again, and falls back to 15 twips per pixel when there is no screen or its resolution
 * is not positive. The size functions return a test size once one is set, and otherwise the real
 * geometry, or 0 without a screen. Hourglass and DefaultPointer share one flag, so repeated calls
 * of either do nothing after the first.
 */
#include "platform/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Screen {
namespace {

int testWidth = 0;
int testHeight = 0;
bool hourglass = false;

QScreen* Primary() { return QGuiApplication::primaryScreen(); }

// An inch is 1440 twips, so 96 dpi gives 1440 / 96 = 15 and 120 dpi gives 12.
double TwipsPerPixel(double dpi) { return dpi > 0 ? 1440.0 / dpi : 15.0; }

}  // namespace

double TwipsPerPixelX()
{
    QScreen* s = Primary();
    return s ? TwipsPerPixel(s->logicalDotsPerInchX()) : 15.0;
}

double TwipsPerPixelY()
{
    QScreen* s = Primary();
    return s ? TwipsPerPixel(s->logicalDotsPerInchY()) : 15.0;
}

// Rounded to the nearest pixel: at 15 twips per pixel, 100 twips is 6.67, which becomes 7.
int ToPixelsX(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int ToPixelsY(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
int ToTwipsX(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixelX())); }
int ToTwipsY(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixelY())); }

int PixelWidth()
{
    if (testWidth > 0) return testWidth;
    QScreen* s = Primary();
    return s ? s->geometry().width() : 0;
}

int PixelHeight()
{
    if (testHeight > 0) return testHeight;
    QScreen* s = Primary();
    return s ? s->geometry().height() : 0;
}

int Width() { return ToTwipsX(PixelWidth()); }
int Height() { return ToTwipsY(PixelHeight()); }

void SetPixelSizeForTests(int width, int height)
{
    // Both sizes must be positive; otherwise both go back to 0, so a single positive value is
    // never used on its own.
    testWidth = width > 0 && height > 0 ? width : 0;
    testHeight = width > 0 && height > 0 ? height : 0;
}

void Hourglass()
{
    if (hourglass) return;
    hourglass = true;
    // Without an application object the flag is still set, but no cursor is changed.
    if (qGuiApp) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void DefaultPointer()
{
    if (!hourglass) return;
    hourglass = false;
    // Pops every override cursor, including any pushed outside Hourglass, so that one call always
    // ends on the normal pointer.
    if (qGuiApp) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }
}

bool IsHourglass() { return hourglass; }

}  // namespace Screen

std::string GetScreenRes()
{
    return std::to_string(Screen::PixelWidth()) + "x" + std::to_string(Screen::PixelHeight());
}
