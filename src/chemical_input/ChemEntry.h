// What the chemical dialog holds, as plain texts, and the rules that work on it without the
// window: the validation of its boxes, the copy into the simulation variables, and the chemical
// variables as they stood when the dialog opened (so that Cancel can put them back).
#pragma once

#include "core/ValidationRules.h"

#include <array>
#include <optional>
#include <string>

namespace ChemEntry {

// The dialog's boxes and type controls.
struct Entry {
    std::string name;
    std::string molMass;
    std::string dataTemp;
    std::array<std::string, 4> type1;  // water solubility, vapour pressure, melting point, log Kow
    std::array<std::string, 6> type2;  // air-, soil-, sediment-, particles-, fish-, aerosol-water
    std::array<std::string, 6> type3;  // water-, soil-, sediment-, particles-, fish-, aerosol-air
    std::string typeCaption;           // the type label ("1", "2", "3" or anything else)
    bool newChem = false;              // new-chemical mode: the type comes from the options
    int selectedOption = -1;           // first selected type option, 0 to 2; -1 for none
};

// A box of the dialog: the name box, the two common boxes, or a box of a type array by index.
enum class Box { Name, MolMass, DataTemp, Type1, Type2, Type3 };
struct BoxRef {
    Box box;
    int index = 0;
    bool operator==(const BoxRef&) const = default;
};

struct Failure {
    BoxRef where;
    ValidationRules::Rejection rejection;
    // An empty box and a zero take the focus before the message; every other failure after it.
    bool focusFirst = false;
};

struct Outcome {
    // The type whose boxes were examined, once the boxes before them passed; nothing when the
    // type stays as it was (new-chemical mode with no option selected) or was never reached.
    std::optional<float> chemType;
    std::optional<Failure> failure;
};

// The type the entry's boxes belong to, as AssignVar takes it: the selected option in
// new-chemical mode (`current` when none is selected), the caption otherwise.
float EnteredType(const Entry& entry, float current);

// The full validation of OK and Save: the name, the molar mass (positive), the temperature
// (non-negative), then the boxes of the entered type in their order. `current` is the
// simulation's type; `valTemp` receives the last converted value.
Outcome ErrCheck(const Entry& entry, float current, double* valTemp = nullptr);

// The magnitude pre-check of Delete and New Chemical: the molar mass and the temperature, then the
// boxes of the caption's type and, in new-chemical mode, those of the selected type too (they are
// the ones AssignVar copies), each by the conversion and magnitude steps only.
Outcome RangeCheckChem(const Entry& entry, float current, double* valTemp = nullptr);

// The chemical simulation variables, as one value.
struct Variables {
    std::string ChemName;
    float ChemType = 0, MolMass = 0, DataTemp = 0, TempK = 0, DenAir = 0;
    float WatSol = 0, VP = 0, MP = 0, LogKow = 0;
    float Kaw = 0, Ksoil_wat = 0, Ksed_wat = 0, Kpart_wat = 0, BCF_Fish = 0, Kaer_wat = 0;
    float Kwat_air = 0, Ksoil_air = 0, Ksed_air = 0, Kpart_air = 0, KFish_air = 0, Kaer_air = 0;
    bool operator==(const Variables&) const = default;
};
Variables TakeVariables();
void PutVariables(const Variables& v);

// AssignVar: the entry into the simulation variables (name as typed, numbers by the lenient
// conversion, the type by EnteredType, the kelvin temperature and the air density, then the
// variables of that type only).
void Assign(const Entry& entry);

}  // namespace ChemEntry
