/*
 * Keeps an optional test script in a function-local static; when one is set, ShowDbOpEnv runs it
 * instead of opening the dialog.
 */
#include "environment_input/DbOpEnvLauncher.h"

#include "environment_input/frmDbOpEnv.h"
#include "platform/Forms.h"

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
    Form<frmDbOpEnv>().Show(ShowStyle::Modal);
}

}  // namespace DbOpEnvLauncher
