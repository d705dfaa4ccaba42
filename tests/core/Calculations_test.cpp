/*
 * Tests CalcDistribution, which reads the chemical and environment inputs from shared global
 * variables, writes its results back to globals and sets CalcFailReason when it refuses. Each test
 * resets the globals in the fixture's SetUp, fills in a seven-compartment environment, sets a
 * chemical of type 1, 2 or 3 and runs the calculation. Accepted runs are compared bit for bit with
 * an independent computation from the support code (Type1Z, Type2Z, Type3Z, Distribute) and with
 * numbers worked out by hand. Refused runs must name a reason and leave a byte snapshot of every
 * written variable unchanged. A seeded random sweep checks the same rules over many extreme
 * mixtures.
 */
#include "core/Calculations.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/DeclCalcs.h"
#include "support/ExpectedDistribution.h"

using namespace DeclCalcs;
using namespace ExpectedDistribution;

namespace {

// The tolerance is relative, 1e-5 of |expected|: an expected 557.30 allows about ±0.0056, and an
// expected 0 demands an exact 0.
void ExpectNearRel(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-5) << what;
}

// Calls f on every variable the calculation may write.
template <typename Fn>
void EachWritten(Fn&& f)
{
    // The order of these lists fixes the position FirstSubnormal reports. A variable the
    // calculation writes but that is missing here escapes both the unchanged-on-refusal check and
    // the subnormal check.
    for (const float* v : {&TempK, &SolMol, &HLC, &Kow, &Koc, &Kfw, &MPK, &FugRatio, &VPsub, &KsoilD, &KsedD,
                           &KpartD, &KfishD, &Kaw, &Ksoil_wat, &Ksed_wat, &Kpart_wat, &BCF_Fish, &Kaer_air,
                           &EmisMol, &VZTot, &Fug, &AmtMolTot, &AmtKgTot, &AmtPctTot, &FugMicro})
        f(*v);
    // Den is listed because the calculation may write Den[1], the air density. Every element of
    // each array is visited, index 0 included.
    for (const CompArray* a : {&Den, &Z, &VZ, &ConcMol, &ConcG, &ConcUgG, &AmtMol, &AmtKg, &AmtPct, &DiagConc})
        for (const float& v : *a) f(v);
}

// Every variable the calculation may write, as raw bits.
std::vector<unsigned char> WrittenState()
{
    // Comparing raw bytes rather than float values means a NaN left in place still counts as
    // unchanged, and a change between +0 and -0 is caught.
    std::vector<unsigned char> bytes;
    EachWritten([&](const float& v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), b, b + sizeof(float));
    });
    return bytes;
}

// The first variable that holds a subnormal value, as its position in EachWritten; -1 for none.
int FirstSubnormal()
{
    // k counts every element visited. found keeps only the first hit, so later subnormals do not
    // move it.
    int k = 0, found = -1;
    EachWritten([&](const float& v) {
        if (found < 0 && std::fpclassify(v) == FP_SUBNORMAL) found = k;
        ++k;
    });
    return found;
}

class Calculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp is also called by hand inside the loop tests, so resetting first keeps one case's
        // inputs out of the next.
        ResetAllForTests();
        // An evaluative environment: volumes in m3, densities in kg/m3.
        const float vol[8] = {0, 1e14f, 2e11f, 9e9f, 1e8f, 1e6f, 2e5f, 2e3f};
        const float den[8] = {0, 0, 1000, 2400, 2400, 2400, 1000, 2000};
        for (int i = 0; i < 8; ++i) {
            Vol[i] = vol[i];
            Den[i] = den[i];
        }
        // Organic carbon fractions are set only for compartments 3, 4 and 5. A value above 1 is
        // refused.
        OC[3] = 0.02f;
        OC[4] = 0.04f;
        OC[5] = 0.2f;
        Lipid = 0.05f;
        EmisKg = 100000;
    }

    static void SetType1(float molMass, float dataTemp, float watSol, float vp, float mp, float logKow)
    {
        ChemType = 1;
        MolMass = molMass;
        DataTemp = dataTemp;
        WatSol = watSol;
        VP = vp;
        MP = mp;
        LogKow = logKow;
    }

    // What the chemical dialog's OK leaves for types 2 and 3.
    static void SetDialogTemperature(float dataTemp)
    {
        DataTemp = dataTemp;
        // TempK is added in double, then rounded once to float; for 25 this gives 298.15.
        TempK = (float)((double)dataTemp + 273.15);
        // The air density depends on TempK: 2938.425 / 8.314 / 298.15 ≈ 1.185413, the same Den(1)
        // the type 1 test expects.
        Den[1] = (float)(2938.425 / 8.314 / (double)TempK);
    }

    static void SetType2(float kaw)
    {
        ChemType = 2;
        MolMass = 100;
        SetDialogTemperature(25);
        // Only Kaw varies between the type 2 tests. The other coefficients are fixed, relative to
        // water.
        Kaw = kaw;
        Ksoil_wat = 50;
        Ksed_wat = 100;
        Kpart_wat = 200;
        BCF_Fish = 500;
        Kaer_wat = 1e6f;
    }

    static void SetType3()
    {
        ChemType = 3;
        MolMass = 200;
        SetDialogTemperature(25);
        // Type 3 coefficients are all relative to air. Air itself gets 1 in the array built by the
        // type 3 test.
        Kwat_air = 100;
        Ksoil_air = 1e4f;
        Ksed_air = 2e4f;
        Kpart_air = 4e4f;
        KFish_air = 5e4f;
        Kaer_air = 1e8f;
    }

    // Type 1 Z values computed independently, with the derived properties checked on the way.
    static Expected ExpectedType1()
    {
        // The expected Z values come from the support code rather than from the globals. The
        // checks below therefore tie each derived global to that independent result.
        const Type1 t = Type1Z(MolMass, DataTemp, WatSol, VP, MP, LogKow, Den, OC, Lipid);
        const auto& [solMol, hlc, kow, koc, kfw, tk, mpk, den1, fr, vpSub, z] = t;

        // ExpectSameBits wants exact equality, so the calculation's order of float and double
        // steps must match the support code. Changing the arithmetic in one without the other
        // breaks these checks.
        ExpectSameBits(SolMol, solMol, "SolMol");
        ExpectSameBits(HLC, hlc, "HLC");
        ExpectSameBits(Kow, kow, "Kow");
        ExpectSameBits(Koc, koc, "Koc");
        ExpectSameBits(Kfw, kfw, "Kfw");
        ExpectSameBits(TempK, tk, "TempK");
        ExpectSameBits(MPK, mpk, "MPK");
        ExpectSameBits(Den[1], den1, "Den", 1);
        ExpectSameBits(FugRatio, fr, "FugRatio");
        ExpectSameBits(VPsub, vpSub, "VPsub");
        // Each ratio is taken in double from the float Z values, then rounded once to float.
        ExpectSameBits(Kaw, (float)((double)z[1] / (double)z[2]), "Kaw");
        ExpectSameBits(KsoilD, (float)((double)z[3] / (double)z[2]), "KsoilD");
        ExpectSameBits(KsedD, (float)((double)z[4] / (double)z[2]), "KsedD");
        ExpectSameBits(KpartD, (float)((double)z[5] / (double)z[2]), "KpartD");
        ExpectSameBits(KfishD, (float)((double)z[6] / (double)z[2]), "KfishD");
        ExpectSameBits(Kaer_air, (float)((double)z[7] / (double)z[1]), "Kaer_air");
        // The water-based coefficients scale the dimensionless one by 1000 / density: with Den[3]
        // = 2400, Ksoil_wat = KsoilD × 1000 / 2400.
        ExpectSameBits(Ksoil_wat, (float)((double)KsoilD * 1000.0 / (double)Den[3]), "Ksoil_wat");
        ExpectSameBits(Ksed_wat, (float)((double)KsedD * 1000.0 / (double)Den[4]), "Ksed_wat");
        ExpectSameBits(Kpart_wat, (float)((double)KpartD * 1000.0 / (double)Den[5]), "Kpart_wat");
        ExpectSameBits(BCF_Fish, (float)((double)kfw * 1000.0 / (double)Den[6]), "BCF_Fish");

        // Den is copied into a plain float array before it is passed to Distribute.
        float den[8];
        for (int i = 0; i < 8; ++i) den[i] = Den[i];
        return Distribute(z, MolMass, EmisKg, Vol, den);
    }
};

TEST_F(Calculation, Type1LiquidMatchesIndependentComputation)
{
    SetType1(78.11f, 25, 1780, 12700, 5.5f, 2.13f);  // a volatile liquid
    CalcDistribution();
    // ASSERT stops the test on a refusal, so the comparisons below never run on stale globals.
    ASSERT_EQ(CalcFailReason, "");
    ExpectResultsAre(ExpectedType1());

    // Worked out in double precision by hand: TempK 298.15, SolMol = 1780/78.11 = 22.7884,
    // HLC = 12700/22.7884 = 557.3017, Z(1) = 1/(8.314 x 298.15) = 4.034179E-4,
    // Kaw = Z(1) x HLC = 0.2248255, Fug = 1280205 mol / 4.074454E10 mol/Pa = 3.142129E-5 Pa.
    ExpectNearRel(HLC, 557.3016854, "HLC");
    ExpectNearRel(Kaw, 0.2248254765, "Kaw");
    ExpectNearRel(Den[1], 1.185413248, "Den(1)");
    ExpectNearRel(Fug, 3.142128684e-5, "Fug");
    ExpectNearRel(AmtPct[1], 99.01152994, "AmtPct(1)");
    ExpectNearRel(AmtPct[2], 0.8807856785, "AmtPct(2)");
    ExpectNearRel(AmtKg[3], 105.2223150, "AmtKg(3)");
    ExpectNearRel(ConcUgG[7], 2.338855038e-4, "ConcUgG(7)");
    // a liquid at the data temperature: no fugacity-ratio correction
    EXPECT_EQ(FugRatio, 1.0f);
    EXPECT_EQ(VPsub, VP);
    EXPECT_NEAR(KfishD, Kfw, Kfw * 1e-6);
    // A liquid's fish coefficient must match Kfw to a relative 1e-6. The shares in all
    // compartments must add up to 100.
    EXPECT_NEAR(AmtPctTot, 100.0f, 1e-4);
}

TEST_F(Calculation, Type1SolidHasFugacityRatioBelowOne)
{
    SetType1(128.19f, 25, 31.7f, 10.4f, 80.5f, 3.37f);  // a solid at the data temperature
    CalcDistribution();
    ASSERT_EQ(CalcFailReason, "");
    ExpectResultsAre(ExpectedType1());

    // FugRatio = exp((1 - 353.65/298.15) x 6.79) = exp(-1.263924) = 0.2825374; the aerosol Z uses
    // the sub-cooled liquid pressure 10.4/0.2825374 = 36.8091 Pa: Z(7) = 4.034179E-4 x 6E6 / 36.8091.
    ExpectNearRel(FugRatio, 0.2825374069, "FugRatio");
    ExpectNearRel(VPsub, 10.4 / 0.2825374069, "VPsub");
    ExpectNearRel(Z[7], 65.75806606, "Z(7)");
    ExpectNearRel(Fug, 1.413179945e-5, "Fug");
    ExpectNearRel(AmtPct[3], 17.88508432, "AmtPct(3)");
    EXPECT_NEAR(AmtPctTot, 100.0f, 1e-4);
}

TEST_F(Calculation, Type1MeltingPointAtOrBelowDataTemperatureIsALiquid)
{
    // 25.0 equals DataTemp, so it checks that equality counts as a liquid. 24.9 lies just below
    // and -50 far below.
    for (float mp : {25.0f, 24.9f, -50.0f}) {
        SetType1(128.19f, 25, 31.7f, 10.4f, mp, 3.37f);
        CalcDistribution();
        ASSERT_EQ(CalcFailReason, "") << mp;
        EXPECT_EQ(FugRatio, 1.0f) << mp;
        EXPECT_EQ(VPsub, VP) << mp;
    }
}

TEST_F(Calculation, Type2RelativeToWater)
{
    struct Case {
        float kaw;
        // These are the expected fugacity, the air and soil shares in percent, and Kaer_air
        // derived from Kaer_wat for this Kaw.
        double fug, pctAir, pctSoil, kaerAir;
    };
    // By hand: Z = Kaw, 1, 50 x 2.4, 100 x 2.4, 200 x 2.4, 500 x 1.0, 1E6; EmisMol = 1E6 mol.
    // Kaw 0.1: VZTot = 1E13 + 2E11 + 1.08E12 + 2.4E10 + 4.8E8 + 1E8 + 2E9 = 1.130658E13 m3.
    // Kaw 0:   VZTot = 1.30658E12 m3, nothing in air.
    const Case cases[] = {
        {0.1f, 8.84440741585873e-08, 88.44407416, 9.551960009, 1e7},
        {0.0f, 7.653568859159025e-07, 0.0, 82.65854368, 0.0},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags any failure with the Kaw of the current case.
        SCOPED_TRACE(c.kaw);
        SetType2(c.kaw);
        CalcDistribution();
        ASSERT_EQ(CalcFailReason, "");

        const Type2Z t2(Kaw, Ksoil_wat, Ksed_wat, Kpart_wat, BCF_Fish, Kaer_wat, Den);
        const float(&z)[8] = t2.z;
        float den[8];
        for (int i = 0; i < 8; ++i) den[i] = Den[i];
        ExpectResultsAre(Distribute(z, MolMass, EmisKg, Vol, den));
        ExpectSameBits(KfishD, z[6], "KfishD");  // BCF_Fish x fish density / 1000

        ExpectNearRel(Fug, c.fug, "Fug");
        EXPECT_NEAR(AmtPct[1], c.pctAir, 1e-4);
        ExpectNearRel(AmtPct[3], c.pctSoil, "AmtPct(3)");
        ExpectNearRel(Kaer_air, c.kaerAir, "Kaer_air");
        EXPECT_NEAR(AmtPctTot, 100.0f, 1e-4);
    }
    // These checks see the last case, Kaw 0. A zero Kaw is accepted and leaves air with exactly
    // zero Z and zero amount, not a refusal.
    EXPECT_EQ(Z[1], 0.0f);
    EXPECT_EQ(AmtMol[1], 0.0f);
}

TEST_F(Calculation, Type3RelativeToAir)
{
    SetType3();
    const float ksedD = KsedD = 123.0f;  // type 3 leaves the water-based coefficients alone
    CalcDistribution();
    ASSERT_EQ(CalcFailReason, "");

    // Index 0 is a placeholder and index 1 is air relative to itself. Type3Z turns these air-based
    // coefficients into Z values using TempK.
    const float k[8] = {0, 1, Kwat_air, Ksoil_air, Ksed_air, Kpart_air, KFish_air, Kaer_air};
    const Type3Z t3(TempK, k);
    const float(&z)[8] = t3.z;
    float den[8];
    for (int i = 0; i < 8; ++i) den[i] = Den[i];
    ExpectResultsAre(Distribute(z, MolMass, EmisKg, Vol, den));
    // The 123 set before the run must survive, which shows the type 3 path does not write KsedD.
    EXPECT_EQ(KsedD, ksedD);

    // By hand: Z(1) = 4.034179E-4; VZTot = Z(1) x (1E14 + 2E13 + 9E13 + 2E12 + 4E10 + 1E10 + 2E11)
    // = 4.034179E-4 x 2.1225E14 = 8.562545E10; Fug = 5E5 mol / VZTot = 5.839385E-6 Pa.
    ExpectNearRel(Fug, 5.83938539458186e-06, "Fug");
    ExpectNearRel(AmtPct[1], 47.11425206, "AmtPct(1)");
    ExpectNearRel(AmtKg[7], 94.22850412, "AmtKg(7)");
    ExpectNearRel(ConcUgG[7], 23.55712603, "ConcUgG(7)");
}

TEST_F(Calculation, RunningTwiceGivesIdenticalBits)
{
    SetType1(128.19f, 25, 31.7f, 10.4f, 80.5f, 3.37f);
    // The second run starts from the results of the first. Identical bytes show no output feeds
    // back into a later run.
    CalcDistribution();
    const std::vector<unsigned char> first = WrittenState();
    CalcDistribution();
    EXPECT_EQ(WrittenState(), first);
    EXPECT_EQ(CalcFailReason, "");
}

// spoil changes a valid type 1 baseline into the case under test. reasonMentions is a substring
// the refusal must contain, or nullptr when the run must succeed.
struct Rejection {
    const char* name;
    std::function<void()> spoil;
    const char* reasonMentions;
};

TEST_F(Calculation, RejectedInputsGiveAReasonAndLeaveEverythingAsItWas)
{
    // nan and inf are captured by value, since the lambdas outlive nothing but are stored in
    // std::function.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Rejection> cases = {
        // checked before computing
        {"no type", [] { ChemType = 0; }, "chemical type"},
        {"type 4", [] { ChemType = 4; }, "chemical type"},
        {"type 1.5", [] { ChemType = 1.5f; }, "chemical type"},
        {"molar mass 0", [] { MolMass = 0; }, "molar mass"},
        {"molar mass NaN", [=] { MolMass = nan; }, "molar mass"},
        {"molar mass infinite", [=] { MolMass = inf; }, "molar mass"},
        {"solubility 0", [] { WatSol = 0; }, "water solubility"},
        {"vapour pressure negative", [] { VP = -1; }, "vapour pressure"},
        {"log Kow NaN", [=] { LogKow = nan; }, "log Kow"},
        {"below absolute zero", [] { DataTemp = -300; }, "absolute zero"},
        {"organic carbon above 1", [] { OC[4] = 1.5f; }, "organic carbon"},
        {"lipid negative", [] { Lipid = -0.1f; }, "lipid"},
        {"particle volume 0", [] { Vol[5] = 0; }, "suspended particles"},
        {"air volume 0", [] { Vol[1] = 0; }, "volume of air"},
        {"fish density 0", [] { Den[6] = 0; }, "density of fish"},
        {"water density 0", [] { Den[2] = 0; }, "density of water"},
        {"emission 0", [] { EmisKg = 0; }, "amount emitted"},
        {"type 2 Kaw negative", [] { SetType2(-1); }, "air-water"},
        {"type 2 soil-water 0", [] { SetType2(0.1f); Ksoil_wat = 0; }, "soil-water"},
        {"type 2 air density unset", [] { SetType2(0.1f); Den[1] = 0; }, "density of air"},
        {"type 3 water-air 0", [] { SetType3(); Kwat_air = 0; }, "water-air"},
        {"type 3 fish-air negative", [] { SetType3(); KFish_air = -1; }, "fish-air"},
        {"type 3 TempK 0", [] { SetType3(); TempK = 0; }, "absolute zero"},
        // found after computing: extreme values beyond the float range
        {"emission 3e38 kg", [] { EmisKg = 3e38f; }, "beyond the range"},
        {"melting point far above", [] { MP = 5000; }, "fugacity ratio"},
        {"type 3 aerosol-air huge", [] { SetType3(); Kaer_air = 3e38f; Vol[7] = 1e5f; }, "VZ value of aerosol"},
        {"type 2 tiny Kaw", [] { SetType2(1e-45f); }, "beyond the range"},
        {"type 3 no capacity",
         [] {
             SetType3();
             TempK = 3e38f;  // every VZ underflows to 0
             for (int i = 1; i <= 7; ++i) Vol[i] = 1e-30f;
         },
         "no capacity"},
    };
    for (const Rejection& c : cases) {
        SCOPED_TRACE(c.name);
        // TEST_F runs SetUp once per test, so each case restores the environment by hand. The
        // spoils for types 2 and 3 replace the type 1 baseline through SetType2 and SetType3.
        SetUp();
        SetType1(78.11f, 25, 1780, 12700, 5.5f, 2.13f);
        c.spoil();
        // Results of an earlier run stand in the variables and must survive.
        for (float& v : Z) v = 7.0f;
        for (float& v : AmtKg) v = 8.0f;
        Fug = 9.0f;
        const std::vector<unsigned char> before = WrittenState();
        // CalcFailReason is not in the snapshot; clearing it means find sees only this run's
        // reason.
        CalcFailReason.clear();
        CalcDistribution();
        EXPECT_NE(CalcFailReason.find(c.reasonMentions), std::string::npos) << CalcFailReason;
        EXPECT_TRUE(WrittenState() == before);
    }
}

// Benzene in an evaluative environment at the edges the dialogs accept: each either gives the
// independent computation bit for bit with shares adding up to 100 % and no subnormal value, or is
// refused with every variable as it was. A value not 0 but below the smallest normal float has
// lost digits: shown, 3e-38 as a sediment-air coefficient gave a sediment of 0, and 1e-27 kg of
// benzene concentrations some millionths off at 7 digits.
TEST_F(Calculation, EdgeInputsAreComputedExactlyOrRefused)
{
    const char* const precision = "too small or too large for the precision";
    const char* const range = "beyond the range";
    // Its meaning is given in the comment on the "emission at the edge" case. std::nextafter
    // toward 0 gives the next float below it, which must be refused.
    const float edge = 9.27345252e-26f;
    // Sets compartments 1 to 7 to the same volume and leaves index 0 as it is.
    const auto allVolumes = [](float v) {
        for (int i = 1; i <= 7; ++i) Vol[i] = v;
    };
    const std::vector<Rejection> cases = {
        {"emission 3e-38 kg: fugacity 0", [] { EmisKg = 3e-38f; }, precision},
        {"emission 3e-32 kg: air share 109 %", [] { EmisKg = 3e-32f; }, precision},
        {"emission 3e-29 kg: subnormal fugacity", [] { EmisKg = 3e-29f; }, precision},
        {"emission 1e-27 kg", [] { EmisKg = 1e-27f; }, precision},
        {"emission 1e-26 kg: subnormal air concentration", [] { EmisKg = 1e-26f; }, precision},
        {"emission one float below the edge", [=] { EmisKg = std::nextafter(edge, 0.0f); }, precision},
        // the smallest emission whose air concentration is normal: exactly FLT_MIN
        {"emission at the edge", [=] { EmisKg = edge; }, nullptr},
        {"emission 1e30 kg", [] { EmisKg = 1e30f; }, nullptr},
        {"emission 3e38 kg", [] { EmisKg = 3e38f; }, range},
        {"volumes 3e-38", [=] { allVolumes(3e-38f); }, range},
        {"volumes 3e38", [=] { allVolumes(3e38f); }, nullptr},
        {"air volume 3e-38", [] { Vol[1] = 3e-38f; }, range},
        {"air volume 3e38", [] { Vol[1] = 3e38f; }, nullptr},
        {"aerosol volume 3e-38: subnormal VZ of aerosol", [] { Vol[7] = 3e-38f; }, precision},
        {"aerosol volume 3e38", [] { Vol[7] = 3e38f; }, nullptr},
        {"log Kow -3", [] { LogKow = -3; }, nullptr},
        {"log Kow 12", [] { LogKow = 12; }, nullptr},
        {"log Kow -3, emission 3e-38 kg", [] { LogKow = -3; EmisKg = 3e-38f; }, precision},
        {"log Kow 12, volumes 3e38", [=] { LogKow = 12; allVolumes(3e38f); }, range},
        {"log Kow 12, volumes 1e20", [=] { LogKow = 12; allVolumes(1e20f); }, nullptr},
        {"melting point 3000 degrees above", [] { MP = 3025; }, nullptr},
        {"melting point 5000 degrees above", [] { MP = 5025; }, "fugacity ratio"},
        {"type 2, emission 3e-38 kg", [] { SetType2(0.2f); EmisKg = 3e-38f; }, precision},
        {"type 3, emission 3e-38 kg", [] { SetType3(); EmisKg = 3e-38f; }, precision},
        {"type 3, sediment-air 3e-38", [] { SetType3(); Ksed_air = 3e-38f; }, precision},
        {"type 3, aerosol-air 1e-40", [] { SetType3(); Kaer_air = 1e-40f; }, precision},
    };
    for (const Rejection& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetType1(78.11f, 25, 1780, 12700, 5.5f, 2.13f);
        c.spoil();
        // Only Fug gets a sentinel here. Z and the amounts hold whatever the earlier SetUp left.
        Fug = 9.0f;
        const std::vector<unsigned char> before = WrittenState();
        CalcDistribution();
        if (c.reasonMentions) {
            EXPECT_NE(CalcFailReason.find(c.reasonMentions), std::string::npos) << CalcFailReason;
            EXPECT_TRUE(WrittenState() == before);
            continue;
        }
        // An accepted case must have shares within kShareTolerance of 100, a normal fugacity and
        // no subnormal anywhere.
        ASSERT_EQ(CalcFailReason, "");
        EXPECT_NEAR(AmtPctTot, 100.0f, kShareTolerance);
        EXPECT_TRUE(std::isnormal(Fug)) << Fug;
        EXPECT_EQ(FirstSubnormal(), -1);
        // Only type 1 is compared bit for bit, and every type 2 and type 3 case in this list
        // expects a refusal.
        if (ChemType == 1) ExpectResultsAre(ExpectedType1());
    }
}

// Random mixtures of extreme accepted inputs: whatever is shown has no subnormal value, shares
// that add up to 100 % and the chemical somewhere.
TEST_F(Calculation, NoExtremeMixtureIsShownWithSharesThatDoNotAddUp)
{
    // With a fixed seed the 100000 cases are the same on every run, so a failing "case n" can be
    // reproduced.
    uint64_t state = 12345;
    const auto pick = [&](std::initializer_list<float> values) {
        // This is a 64-bit linear congruential step; the unsigned arithmetic wraps modulo 2^64.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // state >> 33 takes the high bits, whose sequence varies more than the low bits of such a
        // generator. The remainder picks an index into the list.
        return values.begin()[(state >> 33) % values.size()];
    };
    int shown = 0, refused = 0;
    for (int n = 0; n < 100000; ++n) {
        SetUp();
        // Comparing a float with == is exact here, because 1, 2 and 3 are represented exactly.
        const float type = pick({1, 2, 3});
        if (type == 1) SetType1(78.11f, 25, 1780, 12700, 5.5f, 2.13f);
        if (type == 2) SetType2(pick({0, 1e-30f, 0.2f, 1e30f}));
        if (type == 3) SetType3();
        // These picks replace MolMass and the type 1 properties whatever type was chosen above.
        MolMass = pick({1e-30f, 78.11f, 1e30f});
        WatSol = pick({1e-30f, 1780, 1e30f});
        VP = pick({1e-30f, 12700, 1e30f});
        LogKow = pick({-3, 2.13f, 12});
        MP = pick({5.5f, 1000, 5025});
        EmisKg = pick({3e-38f, 3e-32f, 1e-20f, 100000, 1e30f, 3e38f});
        // Vol[i] in the list is the value SetUp just set, so the usual volume is one of five
        // choices.
        for (int i = 1; i <= 7; ++i) Vol[i] = pick({3e-38f, 1e-10f, Vol[i], 1e30f, 3e38f});
        CalcDistribution();
        // Refused cases are only counted; their state is not checked here.
        if (!CalcFailReason.empty()) {
            ++refused;
            continue;
        }
        ++shown;
        ASSERT_NEAR(AmtPctTot, 100.0f, kShareTolerance) << "case " << n;
        ASSERT_TRUE(std::isnormal(Fug)) << "case " << n;
        ASSERT_EQ(FirstSubnormal(), -1) << "case " << n;
        bool somewhere = false;
        for (int i = 1; i <= 7; ++i) {
            ASSERT_GE(AmtPct[i], 0.0f) << "case " << n;
            // The chemical counts as present if at least one compartment has a positive molar
            // concentration.
            somewhere = somewhere || ConcMol[i] > 0;
        }
        ASSERT_TRUE(somewhere) << "case " << n;
    }
    // Both counts must pass 1000. A change that refuses nearly everything, or accepts nearly
    // everything, fails the sweep.
    EXPECT_GT(shown, 1000);
    EXPECT_GT(refused, 1000);
}

TEST_F(Calculation, SuccessAfterAFailureClearsTheReason)
{
    SetType1(78.11f, 25, 1780, 12700, 5.5f, 2.13f);
    EmisKg = 0;
    CalcDistribution();
    // The first run is refused because of the zero emission.
    EXPECT_FALSE(CalcFailReason.empty());
    EmisKg = 100000;
    CalcDistribution();
    // CalcFailReason is not cleared by hand here, so a successful run must empty it itself.
    EXPECT_EQ(CalcFailReason, "");
    EXPECT_GT(Fug, 0.0f);
}

}  // namespace
