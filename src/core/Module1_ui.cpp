#include "core/Module1_ui.h"

#include "core/DeclCalcs.h"
#include "core/Module1.h"
#include "core/NumberRules.h"
#include "core/frmEmis.h"
#include "environment_input/frmEnvProp.h"
#include "platform/Forms.h"
#include "platform/Screen.h"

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
    const Direction d = TakeRequest();
    if (d == Direction::None) return;
    // Touching the dialog loads it when it is not loaded; its own load snapshots first.
    frmEnvProp& env = Form<frmEnvProp>();
    SimInputs& p = PrevInputs;
    float* const members[] = {&p.Vol[1], &p.Vol[2], &p.Vol[3], &p.Vol[4], &p.Vol[5], &p.Vol[6], &p.Vol[7],
                              &p.Den[3], &p.Den[4], &p.Den[5], &p.Den[6], &p.Den[7],
                              &p.OCSoil, &p.OCSed, &p.OCSusSed, &p.Lipid};
    const auto boxes = env.ValueBoxes();
    if (d == Direction::Save) {
        for (size_t i = 0; i < boxes.size(); ++i) *members[i] = static_cast<float>(Val(boxes[i]->Text()));
        p.Den[1] = static_cast<float>(Val(env.lblDensity[0].Caption()));
        p.Den[2] = static_cast<float>(Val(env.lblDensity[1].Caption()));
    } else {
        Screen::Hourglass();
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetText(PlainNum(*members[i]));
        env.lblDensity[0].SetCaption(PlainNum(p.Den[1]));
        env.lblDensity[1].SetCaption(PlainNum(p.Den[2]));
        Screen::DefaultPointer();
    }
    Served(d);
}

}  // namespace Module1
