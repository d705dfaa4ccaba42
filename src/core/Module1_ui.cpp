#include "core/Module1_ui.h"

#include "core/DeclCalcs.h"
#include "core/Module1.h"
#include "core/NumberRules.h"
#include "core/frmEmis.h"
#include "platform/Forms.h"

namespace Module1 {

namespace {

// Which direction a routine serves: saving wins when both flags are set.
enum class Direction { None, Save, Restore };

Direction TakeRequest()
{
    if (DeclCalcs::SaveForm) {
        return Direction::Save;
    }
    return DeclCalcs::RestoreForm ? Direction::Restore : Direction::None;
}

void Served(Direction d)
{
    if (d == Direction::Save) DeclCalcs::SaveForm = false;
    if (d == Direction::Restore) DeclCalcs::RestoreForm = false;
}

}  // namespace

void SaveRestoreChem()
{
    // The copies of the chemical dialog's boxes come with that dialog; the flag protocol holds
    // already, so that a request left here is never taken by the next routine.
    Served(TakeRequest());
}

void SaveRestoreEmis()
{
    const Direction d = TakeRequest();
    if (d == Direction::Save) {
        // Reading the box loads the dialog when it is not loaded; its own load snapshots first.
        PrevInputs.EmisKg = static_cast<float>(Val(Form<frmEmis>().txtEmission.Text()));
    } else if (d == Direction::Restore) {
        Form<frmEmis>().txtEmission.SetText(PlainNum(PrevInputs.EmisKg));
    }
    Served(d);
}

void SaveRestoreEnv()
{
    // The copies of the environment dialog's boxes come with that dialog (see SaveRestoreChem).
    Served(TakeRequest());
}

}  // namespace Module1
