#include "core/Calculations.h"

#include <array>
#include <cmath>
#include <iterator>

#include "core/DeclCalcs.h"

// Precision: every variable is a float, and each step reads the stored floats. Each formula is
// evaluated in double, left to right as written (its first operand is widened, so every later
// operation is double too), and only the assigned result is narrowed to float. The constants
// 273.15, 0.41, 2938.425, 8.314, 6.79 and 1e6 stay doubles. The same inputs give the same bits.

namespace DeclCalcs {

std::string CalcFailReason;

namespace {

float F(double x) { return static_cast<float>(x); }
double D(float x) { return x; }

const char* const kCompName[8] = {"",     "air",  "water", "soil", "sediment", "suspended particles",
                                  "fish", "aerosol"};

bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }
bool NonNegative(float v) { return std::isfinite(v) && v >= 0.0f; }
bool Fraction(float v) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f; }

// The reasons are built only once a check has failed: a run that succeeds builds no text.
std::string MustBePositive(const std::string& what, const char* where)
{
    return "The " + what + " must be a number above 0. Correct it under " + where + ".";
}

std::string MustBeNonNegative(const std::string& what, const char* where)
{
    return "The " + what + " must be 0 or a number above 0. Correct it under " + where + ".";
}

constexpr const char* kChem = "Chemical Properties";
constexpr const char* kEnv = "Environmental Properties";

// What the calculation needs of its inputs: what the input dialogs' validations accept, plus
// whatever keeps every divisor away from 0. Boxes copied without full validation (New Chemical,
// Delete, New Environment) can bring anything here. Returns "" when all is well.
std::string InputFault()
{
    if (ChemType != 1.0f && ChemType != 2.0f && ChemType != 3.0f)
        return "The chemical type is not 1, 2 or 3. Open Chemical Properties, choose the chemical's "
               "type and press OK.";
    if (!Positive(MolMass)) return MustBePositive("molar mass", kChem);

    if (ChemType == 1.0f) {
        if (!Positive(WatSol)) return MustBePositive("water solubility", kChem);
        if (!Positive(VP)) return MustBePositive("vapour pressure", kChem);
        if (!std::isfinite(MP))
            return "The melting point is not a usable number. Correct it under Chemical Properties.";
        if (!std::isfinite(LogKow))
            return "The log Kow is not a usable number. Correct it under Chemical Properties.";
        if (!std::isfinite(DataTemp) || !(F(D(DataTemp) + 273.15) > 0.0f))
            return "The data temperature must lie above absolute zero (-273.15 \u00B0C). Correct it under "
                   "Chemical Properties.";
        for (int i = Soil; i <= SusPart; ++i)
            if (!Fraction(OC[i]))
                return "The organic carbon fraction of " + std::string(kCompName[i]) +
                       " must lie between 0 and 1. Correct it under Environmental Properties.";
        if (!Fraction(Lipid))
            return "The lipid fraction of fish must lie between 0 and 1. Correct it under Environmental "
                   "Properties.";
    } else {
        struct Coefficient {
            float value;
            const char* name;
            bool zeroAllowed;
        };
        const Coefficient type2[] = {{Ksoil_wat, "soil-water", false},
                                     {Ksed_wat, "sediment-water", false},
                                     {Kpart_wat, "suspended particles-water", false},
                                     {BCF_Fish, "fish-water", false},
                                     {Kaer_wat, "aerosol-water", false},
                                     {Kaw, "air-water", true}};
        const Coefficient type3[] = {{Kwat_air, "water-air", false},
                                     {Ksoil_air, "soil-air", false},
                                     {Ksed_air, "sediment-air", false},
                                     {Kpart_air, "suspended particles-air", false},
                                     {KFish_air, "fish-air", true},
                                     {Kaer_air, "aerosol-air", true}};
        for (const Coefficient& c : ChemType == 2.0f ? type2 : type3) {
            if (c.zeroAllowed ? NonNegative(c.value) : Positive(c.value)) continue;
            const std::string what = std::string(c.name) + " partition coefficient";
            return c.zeroAllowed ? MustBeNonNegative(what, kChem) : MustBePositive(what, kChem);
        }
    }
    if (ChemType == 3.0f && !Positive(TempK))
        return "The data temperature must lie above absolute zero (-273.15 \u00B0C). Open Chemical "
               "Properties, correct it and press OK.";
    // Types 2 and 3 take the air density that the chemical dialog's OK worked out.
    if (ChemType != 1.0f && !Positive(Den[Air]))
        return "The density of air has not been worked out. Open Chemical Properties and press OK.";

    for (int i = Air; i <= Aerosol; ++i)
        if (!Positive(Vol[i])) return MustBePositive("volume of " + std::string(kCompName[i]), kEnv);
    for (int i = Water; i <= Aerosol; ++i)
        if (!Positive(Den[i])) return MustBePositive("density of " + std::string(kCompName[i]), kEnv);
    if (!Positive(EmisKg)) return MustBePositive("amount emitted", "Emissions");
    return {};
}

// Every variable the calculation writes, always in the same order.
float* const kWrittenScalars[] = {&TempK, &SolMol, &HLC, &Kow, &Koc, &Kfw, &MPK, &FugRatio, &VPsub,
                                  &KsoilD, &KsedD, &KpartD, &KfishD, &Kaw, &Ksoil_wat, &Ksed_wat, &Kpart_wat,
                                  &BCF_Fish, &Kaer_air, &Den[Air], &EmisMol, &VZTot, &Fug, &AmtMolTot,
                                  &AmtKgTot, &AmtPctTot, &FugMicro};
CompArray* const kWrittenArrays[] = {&Z, &VZ, &ConcMol, &ConcG, &ConcUgG, &AmtMol, &AmtKg, &AmtPct, &DiagConc};
constexpr size_t kPerArray = Aerosol - Air + 1;
using Written = std::array<float, std::size(kWrittenScalars) + std::size(kWrittenArrays) * kPerArray>;

template <typename Fn>
void ForEachWritten(Fn&& f)
{
    for (float* v : kWrittenScalars) f(*v);
    for (CompArray* a : kWrittenArrays)
        for (int i = Air; i <= Aerosol; ++i) f((*a)[i]);
}

Written SaveWritten()
{
    Written w;
    size_t k = 0;
    ForEachWritten([&](float v) { w[k++] = v; });
    return w;
}

void RestoreWritten(const Written& w)
{
    size_t k = 0;
    ForEachWritten([&](float& v) { v = w[k++]; });
}

// Whether every variable the calculation writes is finite and either 0 or normal: a quick look
// that spares a run that succeeds the walk through its results by name.
bool AllWrittenUsable()
{
    bool usable = true;
    ForEachWritten([&](float v) { usable = usable && (v == 0 || std::isnormal(v)); });
    return usable;
}

// A result of this run, and how a reason names it: `what`, and for a compartment's value `in`
// followed by the compartment's name.
struct Result {
    const char* what = "";
    float value = 0;
    const char* in = nullptr;
    int compartment = 0;
};

std::string NameOf(const Result& r)
{
    std::string name = r.what;
    if (r.in) name += std::string(r.in) + kCompName[r.compartment];
    return name;
}

// Calls found(r) on the results of this run, in the order the reasons look at them, until it
// returns true; whether one did. No text is built here.
template <typename Found>
bool AnyResult(Found&& found)
{
    if (ChemType == 1.0f) {
        for (const Result& r : {Result{"temperature in kelvin", TempK},
                                Result{"melting point in kelvin", MPK},
                                Result{"fugacity ratio", FugRatio},
                                Result{"solubility in mol/m\u00B3", SolMol},
                                Result{"Henry's law constant", HLC},
                                Result{"Kow", Kow},
                                Result{"Koc", Koc},
                                Result{"fish-water coefficient", Kfw},
                                Result{"vapour pressure of the sub-cooled liquid", VPsub},
                                Result{"air-water partition coefficient", Kaw},
                                Result{"soil-water partition coefficient", Ksoil_wat},
                                Result{"sediment-water partition coefficient", Ksed_wat},
                                Result{"suspended particles-water partition coefficient", Kpart_wat},
                                Result{"bioconcentration factor", BCF_Fish},
                                Result{"density of air", Den[Air]}})
            if (found(r)) return true;
    }
    if (ChemType != 3.0f) {
        for (const Result& r : {Result{"dimensionless soil-water coefficient", KsoilD},
                                Result{"dimensionless sediment-water coefficient", KsedD},
                                Result{"dimensionless suspended particles-water coefficient", KpartD},
                                Result{"dimensionless fish-water coefficient", KfishD},
                                Result{"aerosol-air partition coefficient", Kaer_air}})
            if (found(r)) return true;
    }
    if (found({"amount emitted in mol", EmisMol})) return true;
    for (int i = Air; i <= Aerosol; ++i)
        if (found({"Z value", Z[i], " of ", i}) || found({"VZ value", VZ[i], " of ", i})) return true;
    if (found({"sum of the VZ values", VZTot}) || found({"fugacity", Fug})) return true;
    for (int i = Air; i <= Aerosol; ++i) {
        for (float v : {ConcMol[i], ConcG[i], ConcUgG[i]})
            if (found({"concentration", v, " in ", i})) return true;
        for (float v : {AmtMol[i], AmtKg[i]})
            if (found({"amount", v, " in ", i})) return true;
        if (found({"share", AmtPct[i], " in ", i}) || found({"diagram concentration", DiagConc[i], " in ", i}))
            return true;
    }
    return found({"total amount", AmtMolTot}) || found({"total amount in kg", AmtKgTot}) ||
           found({"total share", AmtPctTot}) || found({"fugacity in micropascal", FugMicro});
}

// Whether a result that divides, or that every amount is scaled by, has lost its precision
// (0, or subnormal: fewer than the 24 bits of a float). The shares then no longer add up.
bool PrecisionLost()
{
    for (float v : {MolMass, EmisMol, VZTot, Fug, Vol[Air]})
        if (!std::isnormal(v)) return true;
    for (int i = Air; i <= Aerosol; ++i)
        if (!std::isnormal(Den[i])) return true;
    if (ChemType == 1.0f) {
        for (float v : {SolMol, HLC, TempK, VPsub, Z[Air], Z[Water]})
            if (!std::isnormal(v)) return true;
    } else if (ChemType == 2.0f && Z[Air] != 0 && !std::isnormal(Kaw)) {
        return true;
    }
    return !(std::fabs(D(AmtPctTot) - 100) <= kShareTolerance);
}

// Why the computed results cannot be shown; "" when they can.
std::string ResultFault()
{
    if (ChemType == 1.0f && !std::isnormal(FugRatio))
        return "The melting point lies so far above the data temperature that the fugacity ratio of the "
               "solid is 0. Check the melting point and the data temperature under Chemical Properties.";
    // A zero sum makes the fugacity infinite; name the cause, not the symptom.
    if (std::isfinite(VZTot) && !(VZTot > 0.0f))
        return "The chemical has no capacity in any compartment (the sum of the VZ values is 0). Check the "
               "partition coefficients and the volumes for values too small to hold.";
    // The first result of this run that is not finite, and whether any has lost its precision
    // (subnormal: fewer than the 24 bits of a float, so its digits are no longer its own).
    Result beyond;
    bool subnormal = false;
    const auto nonFinite = [&](const Result& r) {
        if (std::isfinite(r.value)) {
            subnormal = subnormal || std::fpclassify(r.value) == FP_SUBNORMAL;
            return false;
        }
        beyond = r;
        return true;
    };
    if (!AllWrittenUsable() && AnyResult(nonFinite))
        return "The " + NameOf(beyond) + " works out beyond the range of numbers the program can hold. Check the "
               "chemical, the environment and the amount emitted for extreme values.";
    if (subnormal || PrecisionLost())
        return "The amounts are too small or too large for the precision of the calculation. Check the "
               "chemical, the environment and the amount emitted for extreme values.";
    return {};
}

}  // namespace

// On a failure every variable is left as it was before the call, CalcFailReason says why, and
// the caller shows no results.
void CalcDistribution()
{
    CalcFailReason = InputFault();
    if (!CalcFailReason.empty()) return;

    const Written before = SaveWritten();

    if (ChemType == 1.0f)
        CalcZType1();
    else if (ChemType == 2.0f)
        CalcZType2();
    else if (ChemType == 3.0f)
        CalcZType3();

    EmisMol = F(D(EmisKg) * 1000 / MolMass);

    VZTot = 0;
    for (int i = Air; i <= Aerosol; ++i) {
        VZ[i] = F(D(Z[i]) * Vol[i]);
        VZTot = F(D(VZTot) + VZ[i]);
    }

    Fug = F(D(EmisMol) / VZTot);

    for (int i = Air; i <= Aerosol; ++i) {
        ConcMol[i] = F(D(Fug) * Z[i]);
        AmtMol[i] = F(D(ConcMol[i]) * Vol[i]);
        AmtPct[i] = F(D(AmtMol[i]) * 100 / EmisMol);
        ConcG[i] = F(D(MolMass) * ConcMol[i]);
        ConcUgG[i] = F(D(ConcG[i]) * 1000 / Den[i]);
        AmtKg[i] = F(D(MolMass) * AmtMol[i] / 1000);
    }

    AmtMolTot = 0;
    for (int i = Air; i <= Aerosol; ++i) AmtMolTot = F(D(AmtMolTot) + AmtMol[i]);
    AmtKgTot = F(D(AmtMolTot) * MolMass / 1000);
    AmtPctTot = 0;
    for (int i = Air; i <= Aerosol; ++i) AmtPctTot = F(D(AmtPctTot) + AmtPct[i]);

    DiagConc[Air] = F(1e9 * ConcG[Air]);        // ng per m3 of air
    DiagConc[Water] = F(1e6 * ConcG[Water]);    // ng/L
    for (int i = Soil; i <= Fish; ++i) DiagConc[i] = F(D(ConcUgG[i]) * 1000);  // ng/g
    // ng of aerosol-borne chemical per m3 of air
    DiagConc[Aerosol] = F((1e9 * MolMass) * (D(ConcMol[Aerosol]) * Vol[Aerosol] / Vol[Air]));

    FugMicro = F(D(Fug) * 1e6);

    CalcFailReason = ResultFault();
    if (!CalcFailReason.empty()) RestoreWritten(before);
}

void CalcZType1()
{
    SolMol = F(D(WatSol) / MolMass);
    HLC = F(D(VP) / SolMol);
    Kow = F(std::pow(10.0, D(LogKow)));
    Koc = F(D(Kow) * 0.41);
    Kfw = F(D(Lipid) * Kow);
    TempK = F(D(DataTemp) + 273.15);
    MPK = F(D(MP) + 273.15);
    Den[Air] = F(2938.425 / 8.314 / TempK);
    FugRatio = MP > DataTemp ? F(std::exp((1 - D(MPK) / TempK) * 6.79)) : 1.0f;
    VPsub = F(D(VP) / FugRatio);
    Z[Air] = F(1.0 / 8.314 / TempK);
    Z[Water] = F(1.0 / HLC);
    Z[Soil] = F(D(Z[Water]) * Den[Soil] * OC[Soil] * Koc / 1000);
    Z[Sediment] = F(D(Z[Water]) * Den[Sediment] * OC[Sediment] * Koc / 1000);
    Z[SusPart] = F(D(Z[Water]) * Den[SusPart] * OC[SusPart] * Koc / 1000);
    Z[Fish] = F(D(Kfw) * Z[Water]);
    Z[Aerosol] = F(D(Z[Air]) * 6000000 / VPsub);
    Kaw = F(D(Z[Air]) / Z[Water]);
    KsoilD = F(D(Z[Soil]) / Z[Water]);
    KsedD = F(D(Z[Sediment]) / Z[Water]);
    KpartD = F(D(Z[SusPart]) / Z[Water]);
    KfishD = F(D(Z[Fish]) / Z[Water]);
    Kaer_air = F(D(Z[Aerosol]) / Z[Air]);
    Ksoil_wat = F(D(KsoilD) * 1000 / Den[Soil]);
    Ksed_wat = F(D(KsedD) * 1000 / Den[Sediment]);
    Kpart_wat = F(D(KpartD) * 1000 / Den[SusPart]);
    BCF_Fish = F(D(Kfw) * 1000 / Den[Fish]);
}

void CalcZType2()
{
    KsoilD = F(D(Ksoil_wat) * Den[Soil] / 1000);
    KsedD = F(D(Ksed_wat) * Den[Sediment] / 1000);
    KpartD = F(D(Kpart_wat) * Den[SusPart] / 1000);
    KfishD = F(D(BCF_Fish) * Den[Fish] / 1000);
    Z[Water] = 1;
    Z[Air] = F(D(Kaw) * Z[Water]);
    Z[Soil] = F(D(KsoilD) * Z[Water]);
    Z[Sediment] = F(D(KsedD) * Z[Water]);
    Z[SusPart] = F(D(KpartD) * Z[Water]);
    Z[Fish] = F(D(KfishD) * Z[Water]);
    Z[Aerosol] = F(D(Kaer_wat) * Z[Water]);
    Kaer_air = Z[Air] != 0 ? F(D(Kaer_wat) / Kaw) : 0.0f;
}

void CalcZType3()
{
    Z[Air] = F(1.0 / 8.314 / TempK);
    Z[Water] = F(D(Kwat_air) * Z[Air]);
    Z[Soil] = F(D(Ksoil_air) * Z[Air]);
    Z[Sediment] = F(D(Ksed_air) * Z[Air]);
    Z[SusPart] = F(D(Kpart_air) * Z[Air]);
    Z[Fish] = F(D(KFish_air) * Z[Air]);
    Z[Aerosol] = F(D(Kaer_air) * Z[Air]);
}

}  // namespace DeclCalcs
