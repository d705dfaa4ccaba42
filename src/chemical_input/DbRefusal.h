// The one message of a refused database operation, shared by the chemical and the environment
// database dialogs: what was not done to which record, that the table is as it was, and why.
#pragma once

#include <string>

namespace DbRefusal {

// What a refused operation of the mode did not do ("added to", "changed in", "deleted from").
std::string Undone(const std::string& mode);

// `kind` is "Chemical" or "Environment"; `reason`, when not empty, follows after a blank line.
std::string Text(const std::string& kind, const std::string& name, const std::string& mode,
                 const std::string& reason);

}  // namespace DbRefusal
