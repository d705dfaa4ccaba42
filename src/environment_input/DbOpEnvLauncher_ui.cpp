#include "environment_input/DbOpEnvLauncher.h"

#include <utility>

namespace DbOpEnvLauncher {

namespace {
std::function<void()>& Script()
{
    static std::function<void()> script;
    return script;
}
}  // namespace

void SetForTests(std::function<void()> script) { Script() = std::move(script); }

void ShowDbOpEnv()
{
    if (Script()) return Script()();
    // The environment database operation dialog, frmDbOpEnv, is shown here modally once it is
    // part of the program: Form<frmDbOpEnv>().Show(ShowStyle::Modal).
}

}  // namespace DbOpEnvLauncher
