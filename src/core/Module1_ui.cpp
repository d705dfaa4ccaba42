#include "core/Module1_ui.h"

#include "core/DeclCalcs.h"
#include "core/Module1.h"
#include "core/NumberRules.h"
#include "core/frmEmis.h"
#include "chemical_input/frmChemProp.h"
#include "environment_input/frmEnvProp.h"
#include "platform/Forms.h"
#include "platform/Screen.h"

#include <span>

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
    const Direction d = TakeRequest();
    if (d == Direction::None) return;
    // Reading the boxes loads the dialog when it is not loaded; its own load snapshots first.
    frmChemProp& f = Form<frmChemProp>();
    SimInputs& p = PrevInputs;
    float* const type1[] = {&p.WatSol, &p.VP, &p.MP, &p.LogKow};  // by box index
    float* const type2[] = {&p.Kaw, &p.Ksoil_wat, &p.Ksed_wat, &p.Kpart_wat, &p.BCF_Fish, &p.Kaer_wat};
    float* const type3[] = {&p.Kwat_air, &p.Ksoil_air, &p.Ksed_air, &p.Kpart_air, &p.KFish_air, &p.Kaer_air};
    // The members of a type and the boxes they belong to; none for any other type.
    struct TypeBoxes {
        std::span<float* const> members;
        ControlArray<TextBox>* boxes = nullptr;
    };
    auto typeBoxes = [&](float type) -> TypeBoxes {
        if (type == 1) return {type1, &f.txtType1Data};
        if (type == 2) return {type2, &f.txtType2Data};
        if (type == 3) return {type3, &f.txtType3Data};
        return {};
    };
    auto single = [](const std::string& text) { return static_cast<float>(Val(text)); };
    if (d == Direction::Save) {
        p.ChemName = f.cbochemname.Text();
        p.ChemType = single(f.lblChemType.Caption());
        p.MolMass = single(f.txtMolMass.Text());
        p.DataTemp = single(f.txtDataTemp.Text());
        const TypeBoxes t = typeBoxes(p.ChemType);
        for (size_t i = 0; i < t.members.size(); ++i) *t.members[i] = single((*t.boxes)[static_cast<int>(i)].Text());
    } else {
        Screen::Hourglass();
        // Positions the data control on the saved chemical's row when it is stored.
        WalkToExact(f.dBChemData, p.ChemName);
        f.cbochemname.SetText(p.ChemName);
        f.lblChemType.SetCaption(PlainNum(p.ChemType));
        f.txtMolMass.SetText(PlainNum(p.MolMass));
        f.txtDataTemp.SetText(PlainNum(p.DataTemp));
        f.ShowTypeFrame(p.ChemType);
        const TypeBoxes t = typeBoxes(p.ChemType);
        for (size_t i = 0; i < t.members.size(); ++i) (*t.boxes)[static_cast<int>(i)].SetText(PlainNum(*t.members[i]));
        Screen::DefaultPointer();
    }
    Served(d);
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
