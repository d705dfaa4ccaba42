// Where the record-differs dialog, for the environment database, hands over to the environment
// database operation dialog: the one call that opens it. Tests put a script in its place.
#pragma once

#include <functional>

namespace DbOpEnvLauncher {

// Shows the environment database operation dialog modally (DBMode says what it is to do).
void ShowDbOpEnv();

// Replaces what ShowDbOpEnv does, for tests; an empty function gives the dialog back.
void SetForTests(std::function<void()> script);

}  // namespace DbOpEnvLauncher
