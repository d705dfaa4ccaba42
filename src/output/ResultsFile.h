// The comma-separated results file of a computed simulation.
#pragma once

#include <string>

// Writes the results of the last computation to path. False when nothing was written; then
// *error (when given) says why, in words for the user.
bool SaveFileCSV(const std::string& path, std::string* error);
