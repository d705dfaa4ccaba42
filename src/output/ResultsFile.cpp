#include "output/ResultsFile.h"

// The writer itself comes with the results-file work; until then nothing is written and the
// caller reports it.
bool SaveFileCSV(const std::string& /*path*/, std::string* error)
{
    if (error) *error = "not available yet";
    return false;
}
