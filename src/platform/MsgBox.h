// Message boxes. The style is the sum of an icon (32 question, 48 exclamation, 16 critical,
// 64 information) and a button set (0 OK, 1 OK and Cancel); the answer is 1 for OK and 2 for
// Cancel. Line breaks in the text (CR LF, LF, LF CR) each show as one break.
#pragma once

#include <string>

constexpr int vbOK = 1;
constexpr int vbCancel = 2;

int MsgBox(const std::string& text, int style, const std::string& title);

// Routes every failure the databases report to the user as an exclamation message box with
// the database's title (the program's start-up, and the window tests, install it).
void ReportDatabaseFailuresInMessageBoxes();
