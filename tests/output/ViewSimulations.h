// Fixed simulations of the view tests and benchmark: rows of the shipped seed files, 100000 kg
// emitted, as the input dialogs leave them before Compute.
#pragma once

#include "core/DeclCalcs.h"

namespace ViewSimulations {

// Environment "Default" of PvEnv.seed, and the amount the emission dialog proposes.
inline void DefaultEnvironment()
{
    using namespace DeclCalcs;
    EnvName = "Default";
    const float vol[8] = {0, 1e14f, 2e11f, 9e9f, 1e8f, 1e6f, 2e5f, 2000};
    const float den[8] = {0, 0, 1000, 2400, 2400, 2400, 1000, 2000};
    for (int i = Air; i <= Aerosol; ++i) {
        Vol[i] = vol[i];
        if (i != Air) Den[i] = den[i];
    }
    OC[Soil] = 0.02f;
    OC[Sediment] = 0.04f;
    OC[SusPart] = 0.2f;
    Lipid = 0.05f;
    EmisKg = 100000;
}

inline void Type1(const char* name, float molMass, float dataTemp, float watSol, float vp, float mp, float logKow)
{
    using namespace DeclCalcs;
    DefaultEnvironment();
    ChemName = name;
    ChemType = 1;
    MolMass = molMass;
    DataTemp = dataTemp;
    WatSol = watSol;
    VP = vp;
    MP = mp;
    LogKow = logKow;
}

// What the chemical dialog's OK leaves for a chemical of type 2 or 3.
inline void Type2Or3(const char* name, float type, float molMass, float dataTemp)
{
    using namespace DeclCalcs;
    DefaultEnvironment();
    ChemName = name;
    ChemType = type;
    MolMass = molMass;
    DataTemp = dataTemp;
    TempK = static_cast<float>(dataTemp + 273.15);
    Den[Air] = static_cast<float>(2938.425 / 8.314 / TempK);
}

inline void NaphthaleneSolid() { Type1("Naphthalene", 128.19f, 25, 31, 10.4f, 80.5f, 3.37f); }
inline void BenzeneLiquid() { Type1("Benzene", 78.11f, 25, 1780, 12700, 5.5f, 2.13f); }
// Benzene as if its data were given at its melting point.
inline void BenzeneAtMeltingPoint() { Type1("Benzene", 78.11f, 5.5f, 1780, 12700, 5.5f, 2.13f); }

inline void BenzeneType2()
{
    using namespace DeclCalcs;
    Type2Or3("Benzene (type 2)", 2, 78.11f, 25);
    Kaw = 0.2248255f;
    Ksoil_wat = 1.10615f;
    Ksed_wat = 2.212299f;
    Kpart_wat = 11.0615f;
    BCF_Fish = 6.744814f;
    Kaer_wat = 106.2168f;
}

// Naphthalene given as type 2, its coefficients those the type-1 data give.
inline void NaphthaleneType2()
{
    using namespace DeclCalcs;
    Type2Or3("Naphthalene", 2, 128.19f, 25);
    Kaw = 0.01734926f;
    Ksoil_wat = 19.22268f;
    Ksed_wat = 38.44535f;
    Kpart_wat = 192.2268f;
    BCF_Fish = 117.2114f;
    Kaer_wat = 2827.97f;
}

inline void NaphthaleneType3()
{
    using namespace DeclCalcs;
    Type2Or3("Naphthalene (type 3)", 3, 128.19f, 25);
    Kwat_air = 57.63935f;
    Ksoil_air = 2659.158f;
    Ksed_air = 5318.316f;
    Kpart_air = 26591.58f;
    KFish_air = 6755.991f;
    Kaer_air = 163002.4f;
}

}  // namespace ViewSimulations
