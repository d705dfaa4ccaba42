// The snapshot record of the chemical, emission and environment dialogs, kept so that a dialog's
// Cancel can put back what it showed when it was opened. The copying routines live with the
// windows (Module1_ui); the record itself is plain data.
#pragma once

#include <string>

namespace Module1 {

struct SimInputs {
    // chemical dialog
    std::string ChemName;
    float ChemType = 0;
    float MolMass = 0;
    float DataTemp = 0;
    float WatSol = 0, VP = 0, LogKow = 0, MP = 0;
    float Kaw = 0, Ksoil_wat = 0, Ksed_wat = 0, Kpart_wat = 0, BCF_Fish = 0, Kaer_wat = 0;
    float Kwat_air = 0, Ksoil_air = 0, Ksed_air = 0, Kpart_air = 0, KFish_air = 0, Kaer_air = 0;
    // emission dialog
    float EmisKg = 0;
    // environment dialog
    float Vol[8] = {};
    float Den[8] = {};
    float OCSoil = 0, OCSed = 0, OCSusSed = 0;
    float Lipid = 0;
};

extern SimInputs PrevInputs;

}  // namespace Module1
