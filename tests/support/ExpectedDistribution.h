// An independent single-precision computation of the distribution, beside the program's: every
// stored value a float, every formula in double from those floats, written out step by step. The
// calculation tests and the whole-simulation test through the dialogs both check against it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/DeclCalcs.h"

namespace ExpectedDistribution {

// An independent single-precision computation of the distribution: every stored value a float,
// every formula in double from those floats, written out step by step.
struct Expected {
    float Z[8] = {}, VZ[8] = {}, ConcMol[8] = {}, ConcG[8] = {}, ConcUgG[8] = {};
    float AmtMol[8] = {}, AmtKg[8] = {}, AmtPct[8] = {}, DiagConc[8] = {};
    float EmisMol = 0, VZTot = 0, Fug = 0, AmtMolTot = 0, AmtKgTot = 0, AmtPctTot = 0, FugMicro = 0;
};

inline Expected Distribute(const float (&z)[8], float molMass, float emisKg, const float (&vol)[8], const float (&den)[8])
{
    Expected e;
    for (int i = 1; i <= 7; ++i) e.Z[i] = z[i];
    e.EmisMol = (float)((double)emisKg * 1000.0 / (double)molMass);
    for (int i = 1; i <= 7; ++i) {
        e.VZ[i] = (float)((double)z[i] * (double)vol[i]);
        e.VZTot = (float)((double)e.VZTot + (double)e.VZ[i]);
    }
    e.Fug = (float)((double)e.EmisMol / (double)e.VZTot);
    for (int i = 1; i <= 7; ++i) {
        e.ConcMol[i] = (float)((double)e.Fug * (double)z[i]);
        e.AmtMol[i] = (float)((double)e.ConcMol[i] * (double)vol[i]);
        e.AmtPct[i] = (float)((double)e.AmtMol[i] * 100.0 / (double)e.EmisMol);
        e.ConcG[i] = (float)((double)molMass * (double)e.ConcMol[i]);
        e.ConcUgG[i] = (float)((double)e.ConcG[i] * 1000.0 / (double)den[i]);
        e.AmtKg[i] = (float)((double)molMass * (double)e.AmtMol[i] / 1000.0);
    }
    for (int i = 1; i <= 7; ++i) e.AmtMolTot = (float)((double)e.AmtMolTot + (double)e.AmtMol[i]);
    e.AmtKgTot = (float)((double)e.AmtMolTot * (double)molMass / 1000.0);
    for (int i = 1; i <= 7; ++i) e.AmtPctTot = (float)((double)e.AmtPctTot + (double)e.AmtPct[i]);
    e.DiagConc[1] = (float)(1e9 * (double)e.ConcG[1]);
    e.DiagConc[2] = (float)(1e6 * (double)e.ConcG[2]);
    for (int i = 3; i <= 6; ++i) e.DiagConc[i] = (float)((double)e.ConcUgG[i] * 1000.0);
    e.DiagConc[7] = (float)((1e9 * (double)molMass) *
                            ((double)e.ConcMol[7] * (double)vol[7] / (double)vol[1]));
    e.FugMicro = (float)((double)e.Fug * 1e6);
    return e;
}

// Compares bit for bit; EXPECT_EQ on floats would let -0 equal 0.
inline void ExpectSameBits(float actual, float expected, const char* what, int i = 0)
{
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(float)), 0)
        << what << "(" << i << "): " << actual << " vs " << expected;
}

// The program's results (the DeclCalcs variables) against the independent ones.
inline void ExpectResultsAre(const Expected& e)
{
    using namespace DeclCalcs;
    for (int i = 1; i <= 7; ++i) {
        ExpectSameBits(Z[i], e.Z[i], "Z", i);
        ExpectSameBits(VZ[i], e.VZ[i], "VZ", i);
        ExpectSameBits(ConcMol[i], e.ConcMol[i], "ConcMol", i);
        ExpectSameBits(ConcG[i], e.ConcG[i], "ConcG", i);
        ExpectSameBits(ConcUgG[i], e.ConcUgG[i], "ConcUgG", i);
        ExpectSameBits(AmtMol[i], e.AmtMol[i], "AmtMol", i);
        ExpectSameBits(AmtKg[i], e.AmtKg[i], "AmtKg", i);
        ExpectSameBits(AmtPct[i], e.AmtPct[i], "AmtPct", i);
        ExpectSameBits(DiagConc[i], e.DiagConc[i], "DiagConc", i);
    }
    ExpectSameBits(EmisMol, e.EmisMol, "EmisMol");
    ExpectSameBits(VZTot, e.VZTot, "VZTot");
    ExpectSameBits(Fug, e.Fug, "Fug");
    ExpectSameBits(AmtMolTot, e.AmtMolTot, "AmtMolTot");
    ExpectSameBits(AmtKgTot, e.AmtKgTot, "AmtKgTot");
    ExpectSameBits(AmtPctTot, e.AmtPctTot, "AmtPctTot");
    ExpectSameBits(FugMicro, e.FugMicro, "FugMicro");
}

// The Z values of a type 1 chemical with the derived properties on the way to them.
struct Type1 {
    float solMol, hlc, kow, koc, kfw, tk, mpk, den1, fr, vpSub;
    float z[8] = {};
};

inline Type1 Type1Z(float molMass, float dataTemp, float watSol, float vp, float mp, float logKow,
                    const float (&den)[8], const float (&oc)[8], float lipid)
{
    Type1 t{};
    t.solMol = (float)((double)watSol / (double)molMass);
    t.hlc = (float)((double)vp / (double)t.solMol);
    t.kow = (float)std::pow(10.0, (double)logKow);
    t.koc = (float)((double)t.kow * 0.41);
    t.kfw = (float)((double)lipid * (double)t.kow);
    t.tk = (float)((double)dataTemp + 273.15);
    t.mpk = (float)((double)mp + 273.15);
    t.den1 = (float)(2938.425 / 8.314 / (double)t.tk);
    t.fr = mp > dataTemp ? (float)std::exp((1.0 - (double)t.mpk / (double)t.tk) * 6.79) : 1.0f;
    t.vpSub = (float)((double)vp / (double)t.fr);
    t.z[1] = (float)(1.0 / 8.314 / (double)t.tk);
    t.z[2] = (float)(1.0 / (double)t.hlc);
    for (int i = 3; i <= 5; ++i)
        t.z[i] = (float)((double)t.z[2] * (double)den[i] * (double)oc[i] * (double)t.koc / 1000.0);
    t.z[6] = (float)((double)t.kfw * (double)t.z[2]);
    t.z[7] = (float)((double)t.z[1] * 6000000.0 / (double)t.vpSub);
    return t;
}

// Type 2: capacities relative to water.
struct Type2Z {
    float z[8] = {};
    Type2Z(float kaw, float ksoil, float ksed, float kpart, float bcf, float kaer, const float (&den)[8])
    {
        z[2] = 1;
        z[1] = (float)((double)kaw * 1.0);
        z[3] = (float)((double)ksoil * (double)den[3] / 1000.0);
        z[4] = (float)((double)ksed * (double)den[4] / 1000.0);
        z[5] = (float)((double)kpart * (double)den[5] / 1000.0);
        z[6] = (float)((double)bcf * (double)den[6] / 1000.0);
        z[7] = kaer;
    }
};

// Type 3: capacities relative to air, whose own comes from the temperature.
struct Type3Z {
    float z[8] = {};
    Type3Z(float tempK, const float (&kAir)[8])
    {
        z[1] = (float)(1.0 / 8.314 / (double)tempK);
        for (int i = 2; i <= 7; ++i) z[i] = (float)((double)kAir[i] * (double)z[1]);
    }
};

}  // namespace ExpectedDistribution
