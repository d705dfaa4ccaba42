// The comma-separated results file of a computed simulation: the whole simulation from the
// identifier to the totals of the results table, built from the shared simulation state (which
// it does not change), in Windows-1252 with CR LF line ends.
#pragma once

#include "output/ClockTexts.h"

#include <string>

// The number form of the results file and of number items on the printer: the plain conversion,
// after a blank when the value is not negative, and always followed by a blank (" 25 ", "-10.3 ").
std::string NumberForm(float x);
std::string NumberFormD(double x);

// A text item of the file: as it is, or in double quotes with inner quotes doubled when it holds a
// comma, a double quote, CR or LF, so that it stays in its own cell.
std::string CsvText(const std::string& text);

// The whole file as UTF-8 text (line ends included); the chemical-type section comes from one of
// the three SaveFileT routines, which append their lines to file.
std::string ResultsFileText(const ClockTexts& clock);
void SaveFileT1(std::string& file);
void SaveFileT2(std::string& file);
void SaveFileT3(std::string& file);

// Writes the results file to path in Windows-1252, whole or not at all (an older file there stays
// as it was on a failure). False when nothing was written; then *error (when given) says why, for
// the user.
bool SaveFileCSV(const std::string& path, const ClockTexts& clock, std::string* error);
