/*
 * Checks the chemical dialog's texts and copies them into the simulation variables of DeclCalcs.
 * ErrCheck and RangeCheckChem check boxes in a fixed order and stop at the first failure. Each box
 * goes through Apply, which runs ValidationRules::Check on the box's text with a check set.
 * EnteredType decides whose type boxes count, and TypeRules picks their rule table. TakeVariables
 * and PutVariables save and restore the chemical variables as one value, and Assign overwrites
 * them from an Entry.
 */
#include "chemical_input/ChemEntry.h"

#include "core/DeclCalcs.h"
#include "core/ErrMsgs.h"
#include "core/NumberRules.h"

#include <span>

namespace ChemEntry {

namespace {

namespace Sets = ValidationRules::Sets;
using ValidationRules::Ladder;

// One box and the check set it goes through.
struct Rule {
    Box box;
    int index;
    // The check set of the full validation; RangeCheckChem puts Sets::Magnitude in place of every
    // rule's set.
    const Ladder* ladder;
    bool emptyPasses = false;  // an empty box passes as 0
};

// The type boxes in the order the full validation examines them. The fish-air and aerosol-air
// boxes may be left empty (the chemical then has no capacity there); any other text in them is a
// number, not negative and within the bounds, as in the other type 3 boxes, and 0 is allowed.
const Rule kType1Rules[] = {{Box::Type1, 0, &Sets::ChemPositive},
                            {Box::Type1, 1, &Sets::ChemPositive},
                            {Box::Type1, 2, &Sets::ChemSigned},
                            {Box::Type1, 3, &Sets::ChemLogKow}};
// Box 0, the air-water box, is examined last, after boxes 1 to 5. It alone is only checked for
// being non-negative.
const Rule kType2Rules[] = {{Box::Type2, 1, &Sets::ChemPositive}, {Box::Type2, 2, &Sets::ChemPositive},
                            {Box::Type2, 3, &Sets::ChemPositive}, {Box::Type2, 4, &Sets::ChemPositive},
                            {Box::Type2, 5, &Sets::ChemPositive}, {Box::Type2, 0, &Sets::ChemNonNegative}};
const Rule kType3Rules[] = {{Box::Type3, 0, &Sets::ChemPositive},
                            {Box::Type3, 1, &Sets::ChemPositive},
                            {Box::Type3, 2, &Sets::ChemPositive},
                            {Box::Type3, 3, &Sets::ChemPositive},
                            {Box::Type3, 4, &Sets::ChemNonNegative, true},
                            {Box::Type3, 5, &Sets::ChemNonNegative, true}};

// Types are compared as exact floats. Any other value gives an empty span, so ApplyType examines
// no box and passes.
std::span<const Rule> TypeRules(float type)
{
    if (type == 1) return kType1Rules;
    if (type == 2) return kType2Rules;
    if (type == 3) return kType3Rules;
    return {};
}

// Returns a reference into the entry, so the entry must outlive it. An index outside a type array
// throws std::out_of_range from at().
const std::string& Text(const Entry& e, BoxRef where)
{
    switch (where.box) {
    case Box::Name: return e.name;
    case Box::MolMass: return e.molMass;
    case Box::DataTemp: return e.dataTemp;
    case Box::Type1: return e.type1.at(static_cast<size_t>(where.index));
    case Box::Type2: return e.type2.at(static_cast<size_t>(where.index));
    case Box::Type3: return e.type3.at(static_cast<size_t>(where.index));
    }
    return e.name;
}

// valTemp is handed to Check unchanged. A rejection is wrapped with the box it came from, and
// focusFirst is set only for the Empty and Zero steps.
std::optional<Failure> Apply(const Entry& e, BoxRef where, const Ladder& ladder, double* valTemp)
{
    auto r = ValidationRules::Check(Text(e, where), ladder, valTemp);
    if (!r) return std::nullopt;
    const bool focusFirst = r->step == ValidationRules::Step::Empty || r->step == ValidationRules::Step::Zero;
    return Failure{where, std::move(*r), focusFirst};
}

// Returns the first failure in table order. A box that may be empty is skipped before any check,
// so an empty fish-air box passes even in magnitude-only mode.
std::optional<Failure> ApplyType(const Entry& e, float type, bool magnitudeOnly, double* valTemp)
{
    for (const Rule& rule : TypeRules(type)) {
        const BoxRef where{rule.box, rule.index};
        if (rule.emptyPasses && Text(e, where).empty()) continue;
        const Ladder& ladder = magnitudeOnly ? Sets::Magnitude : *rule.ladder;
        if (auto f = Apply(e, where, ladder, valTemp)) return f;
    }
    return std::nullopt;
}

// Maps option 0, 1, 2 to type 1, 2, 3; for example, option 1 gives 2.0. Any index outside 0 to 2,
// including -1, gives nullopt.
std::optional<float> OptionType(const Entry& e)
{
    if (e.selectedOption < 0 || e.selectedOption > 2) return std::nullopt;
    return static_cast<float>(e.selectedOption + 1);
}

// The caption goes through the lenient Val conversion. If the result is not 1, 2 or 3, TypeRules
// has no boxes for it.
float CaptionType(const Entry& e) { return static_cast<float>(Val(e.typeCaption)); }

}  // namespace

// Outside new-chemical mode the caption decides, whatever option is selected.
float EnteredType(const Entry& entry, float current)
{
    if (entry.newChem) return OptionType(entry).value_or(current);
    return CaptionType(entry);
}

// The name is checked first and only for emptiness. Its failure is built here, not by a check set,
// and takes the focus first.
Outcome ErrCheck(const Entry& entry, float current, double* valTemp)
{
    Outcome out;
    if (entry.name.empty()) {
        out.failure = Failure{{Box::Name},
                              {ValidationRules::Step::Empty, false, ErrMsgs::TtlIncomplete, ErrMsgs::MsgIncomplete},
                              true};
        return out;
    }
    if ((out.failure = Apply(entry, {Box::MolMass}, Sets::ChemPositive, valTemp))) return out;
    if ((out.failure = Apply(entry, {Box::DataTemp}, Sets::ChemNonNegative, valTemp))) return out;
    // chemType stays empty only in new-chemical mode with no valid option. The next line still
    // examines the boxes of `current` in that case.
    if (!entry.newChem || OptionType(entry)) out.chemType = EnteredType(entry, current);
    out.failure = ApplyType(entry, out.chemType.value_or(current), false, valTemp);
    return out;
}

// chemType is always the caption's type here, even when the second pass fails.
Outcome RangeCheckChem(const Entry& entry, float current, double* valTemp)
{
    Outcome out;
    if ((out.failure = Apply(entry, {Box::MolMass}, Sets::Magnitude, valTemp))) return out;
    if ((out.failure = Apply(entry, {Box::DataTemp}, Sets::Magnitude, valTemp))) return out;
    out.chemType = CaptionType(entry);
    if ((out.failure = ApplyType(entry, *out.chemType, true, valTemp))) return out;
    const float copied = EnteredType(entry, current);
    // The second pass runs only when AssignVar would copy a different type. For example, with
    // caption "1" in new-chemical mode and option 2 selected, the type 1 boxes are checked, then
    // the type 3 boxes.
    if (copied != *out.chemType) out.failure = ApplyType(entry, copied, true, valTemp);
    return out;
}

Variables TakeVariables()
{
    using namespace DeclCalcs;
    // Aggregate initialisation, so this order must follow the fields of Variables. Den[Air] lands
    // in DenAir.
    return {ChemName, ChemType,  MolMass,  DataTemp,  TempK,     Den[Air],  WatSol,    VP,
            MP,       LogKow,    Kaw,      Ksoil_wat, Ksed_wat,  Kpart_wat, BCF_Fish,  Kaer_wat,
            Kwat_air, Ksoil_air, Ksed_air, Kpart_air, KFish_air, Kaer_air};
}

void PutVariables(const Variables& v)
{
    using namespace DeclCalcs;
    // The inverse of TakeVariables, field by field.
    ChemName = v.ChemName;
    ChemType = v.ChemType;
    MolMass = v.MolMass;
    DataTemp = v.DataTemp;
    TempK = v.TempK;
    Den[Air] = v.DenAir;
    WatSol = v.WatSol;
    VP = v.VP;
    MP = v.MP;
    LogKow = v.LogKow;
    Kaw = v.Kaw;
    Ksoil_wat = v.Ksoil_wat;
    Ksed_wat = v.Ksed_wat;
    Kpart_wat = v.Kpart_wat;
    BCF_Fish = v.BCF_Fish;
    Kaer_wat = v.Kaer_wat;
    Kwat_air = v.Kwat_air;
    Ksoil_air = v.Ksoil_air;
    Ksed_air = v.Ksed_air;
    Kpart_air = v.Kpart_air;
    KFish_air = v.KFish_air;
    Kaer_air = v.Kaer_air;
}

void Assign(const Entry& entry)
{
    using namespace DeclCalcs;
    // The lenient conversion, narrowed to float.
    auto f = [](const std::string& text) { return static_cast<float>(Val(text)); };
    ChemName = entry.name;
    MolMass = f(entry.molMass);
    DataTemp = f(entry.dataTemp);
    // The type is settled before the type-specific copy. The simulation's present type is the
    // fallback when no option is selected.
    ChemType = EnteredType(entry, ChemType);
    // For example, DataTemp 25 gives TempK 298.15, and Den[Air] = 2938.425 / 8.314 / 298.15 ≈
    // 1.185.
    TempK = static_cast<float>(DataTemp + 273.15);
    Den[Air] = static_cast<float>(2938.425 / 8.314 / static_cast<double>(TempK));
    // Only the chosen type's variables are written; the other types' keep their previous values.
    if (ChemType == 1) {
        WatSol = f(entry.type1[0]);
        VP = f(entry.type1[1]);
        // type1 holds melting point at index 2 and log Kow at index 3, so the indices, not the
        // order of these lines, matter.
        LogKow = f(entry.type1[3]);
        MP = f(entry.type1[2]);
    } else if (ChemType == 2) {
        float* vars[] = {&Kaw, &Ksoil_wat, &Ksed_wat, &Kpart_wat, &BCF_Fish, &Kaer_wat};
        for (int i = 0; i < 6; ++i) *vars[i] = f(entry.type2[static_cast<size_t>(i)]);
    } else if (ChemType == 3) {
        float* vars[] = {&Kwat_air, &Ksoil_air, &Ksed_air, &Kpart_air, &KFish_air, &Kaer_air};
        for (int i = 0; i < 6; ++i) *vars[i] = f(entry.type3[static_cast<size_t>(i)]);
    }
}

}  // namespace ChemEntry
