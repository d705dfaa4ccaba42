// Simulations set by hand, every value its own so that a value in the wrong place shows: one
// environment with its results, and a chemical of each type (type 1 as a solid and as a liquid).
// The results-file golden files are written from these values.
#pragma once

#include "core/DeclCalcs.h"

namespace HandSet {

using namespace DeclCalcs;

// The same environment and results for every chemical type, each value its own, so that a value
// in the wrong cell shows.
inline void SetEnvironmentAndResults()
{
    // Each array has eight entries and the loop reads indices 1 to kCompartments, so slot 0 is
    // never copied and kCompartments must not exceed 7. The printed tests place index 1 as air, 2
    // water, 3 soil, 4 sediment, 5 suspended particles, 6 fish and 7 aerosol: vol[7] = 2000 and
    // den[7] = 2000 form the aerosol row.
    const float vol[8] = {0, 1e14f, 2e11f, 9e9f, 1e8f, 1e6f, 2e5f, 2000};
    const float den[8] = {0, 1.185f, 1000, 2500, 2600, 2400, 1010, 2000};
    const float z[8] = {0, 0.000403f, 0.0232f, 1.07f, 2.14f, 10.7f, 2.72f, 28.6f};
    const float vz[8] = {0, 4.03e10f, 4.64e9f, 9.63e9f, 2.14e8f, 1.07e7f, 544000, 57200};
    const float concMol[8] = {0, 1.5e-13f, 8.6e-10f, 3.97e-8f, 7.94e-8f, 3.97e-7f, 1.01e-7f, 1.06e-8f};
    const float concG[8] = {0, 1.17e-11f, 6.71e-8f, 3.1e-6f, 6.19e-6f, 3.1e-5f, 7.86e-6f, 8.28e-7f};
    const float concUgG[8] = {0, 9.87e-9f, 6.72e-8f, 1.24e-6f, 2.38e-6f, 1.29e-5f, 7.78e-6f, 4.14e-7f};
    // amtMol[1] = 9999999 is one below 1e7, the value from which the results file's number form
    // switches to E notation, so the air amount sits right on that edge.
    const float amtMol[8] = {0, 9999999, 172, 357, 7.94f, 0.397f, 0.0202f, 2.12e-5f};
    const float amtKg[8] = {0, 1170.5f, 13.4f, 27.9f, 0.62f, 0.031f, 0.00158f, 1.66e-6f};
    const float amtPct[8] = {0, 91.5f, 1.72f, 3.57f, 0.0794f, 0.00397f, 0.000202f, 0.0001f};
    for (int i = 1; i <= kCompartments; ++i) {
        Vol[i] = vol[i];
        Den[i] = den[i];
        Z[i] = z[i];
        VZ[i] = vz[i];
        ConcMol[i] = concMol[i];
        ConcG[i] = concG[i];
        ConcUgG[i] = concUgG[i];
        AmtMol[i] = amtMol[i];
        AmtKg[i] = amtKg[i];
        AmtPct[i] = amtPct[i];
    }
    OC[Soil] = 0.02f;
    OC[Sediment] = 0.04f;
    OC[SusPart] = 0.2f;
    Lipid = 0.05f;
    EnvName = "Default";
    // The totals are set directly rather than summed: AmtMolTot 12345000 differs from the sum of
    // amtMol (about 10000536), so output that recomputed a total instead of reading the stored one
    // would not match.
    Fug = 1.23e-05f;
    EmisMol = 780.1f;
    EmisKg = 100000;
    VZTot = 5.96e10f;
    AmtMolTot = 12345000;
    AmtKgTot = 1212.6f;
    AmtPctTot = 100;
}

// A melting point of 80.3 above the data temperature of 25 makes this a solid, so the
// fugacity-ratio and sub-cooled vapour pressure lines appear; derived values such as SolMol (31 /
// 128.19 ≈ 0.2418) are stored outright, not computed.
inline void SetType1Solid()
{
    SimID = "Run 7";
    SimComments = "First try";
    ChemName = "Naphthalene";
    ChemType = 1;
    MolMass = 128.19f;
    DataTemp = 25;
    TempK = 298.15f;
    WatSol = 31;
    SolMol = 0.241828f;
    VP = 10.4f;
    MP = 80.3f;
    FugRatio = 0.284f;
    VPsub = 36.62f;
    HLC = 43.0067f;
    LogKow = 3.37f;
    Kow = 2344.23f;
    Koc = 961.13f;
    Kaw = 0.0173495f;
    KsoilD = 46.134f;
    Ksoil_wat = 19.2225f;
    KsedD = 92.268f;
    Ksed_wat = 38.445f;
    KpartD = 461.34f;
    Kpart_wat = 192.226f;
    Kfw = 117.212f;
    BCF_Fish = 117.5f;
    Kaer_air = 12345680;
}

// The melting point of -95 lies below the data temperature, so no solid lines show; the empty
// comment and the negative LogKow exercise an empty text cell and a minus sign.
inline void SetType1Liquid()
{
    SimID = "Liquid run";
    SimComments = "";
    ChemName = "Toluene";
    ChemType = 1;
    MolMass = 92.14f;
    DataTemp = 25;
    TempK = 298.15f;
    WatSol = 515;
    SolMol = 5.58932f;
    VP = 3800;
    MP = -95;
    FugRatio = 1;
    VPsub = 3800;
    HLC = 679.8f;
    LogKow = -1.37f;
    Kow = 0.042658f;
    Koc = 0.0175f;
    Kaw = 0.274f;
    KsoilD = 0.00084f;
    Ksoil_wat = 0.00035f;
    KsedD = 0.00168f;
    Ksed_wat = 0.0007f;
    KpartD = 0.0084f;
    Kpart_wat = 0.0035f;
    Kfw = 0.00205f;
    BCF_Fish = 0.00203f;
    Kaer_air = 50000;
}

inline void SetType2()
{
    SimID = "Type two";
    SimComments = "Partition coefficients to water";
    ChemName = "Test chemical";
    ChemType = 2;
    MolMass = 100;
    DataTemp = 25;
    TempK = 298.15f;
    Kaw = 0.01f;
    KsoilD = 24;
    Ksoil_wat = 10;
    KsedD = 48;
    Ksed_wat = 20;
    KpartD = 72;
    Kpart_wat = 30;
    KfishD = 40.5f;
    BCF_Fish = 40;
    Kaer_wat = 1000;
    Kaer_air = 100000;
}

// The chemical name holds quotes and a comma, so the results file must quote it.
inline void SetType3()
{
    SimID = "Type three";
    SimComments = "Partition coefficients to air";
    ChemName = "Chem \"X\", 2";
    ChemType = 3;
    MolMass = 150;
    DataTemp = 20;
    TempK = 293.15f;
    Kwat_air = 100;
    Ksoil_air = 2400;
    Ksed_air = 4800;
    Kpart_air = 7200;
    KFish_air = 4050;
    Kaer_air = 1e7f;
}

}  // namespace HandSet
