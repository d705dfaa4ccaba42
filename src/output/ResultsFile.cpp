/*
 * Builds the whole results file as UTF-8 text in memory, then converts and saves it in one write.
 * Line appends its items in order through the Put overloads and ends with CR LF. Fixed texts go as
 * they are, N and D numbers go in the number form, and T texts pass through CsvText.
 * ResultsFileText writes the sections in file order and picks one SaveFileT routine by ChemType.
 * SaveFileCSV converts the result to Windows-1252 before handing it to SaveFileWhole.
 */
#include "output/ResultsFile.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"
#include "output/AtomicSave.h"
#include "output/CompartmentOrder.h"
#include "output/Windows1252.h"

#include <string_view>

namespace {

using namespace DeclCalcs;

// The items of a line: fixed texts as they stand, text variables as cells of their own, numbers
// in the number form.
struct N {
    float value;
};
struct D {
    double value;
};
// T holds only a reference, so the string must live until Line returns; the date and time are held
// in locals for this.
struct T {
    const std::string& value;
};

// String literals and std::string fixed texts such as CubeSign all take this overload and are
// copied without quoting.
void Put(std::string& out, std::string_view fixed) { out += fixed; }
void Put(std::string& out, N n) { out += NumberForm(n.value); }
void Put(std::string& out, D d) { out += NumberFormD(d.value); }
void Put(std::string& out, T t) { out += CsvText(t.value); }

// The fold puts the items left to right, so they appear in argument order. Line(out) with no items
// writes an empty line.
template <class... Items>
void Line(std::string& out, const Items&... items)
{
    (Put(out, items), ...);
    out += "\r\n";
}

// The first cell of a row of the environment or results table; the water row's label has
// always carried a blank before its comma.
std::string RowCell(const ShownCompartment& row) { return RowLabel(row) + (row.index == Water ? " ," : ","); }

// The columns are label, volume, density, organic carbon and lipid. Air, aerosol and water get "-"
// for both of the last two, fish gets "-" then its lipid, and every other row gets its organic
// carbon then "-".
void EnvironmentRow(std::string& out, const ShownCompartment& row)
{
    const int i = row.index;
    const std::string label = RowCell(row);
    switch (i) {
    case Air:
    case Aerosol:
    case Water:
        return Line(out, label, N{Vol[i]}, ",", N{Den[i]}, ",-,-");
    case Fish:
        return Line(out, label, N{Vol[i]}, ",", N{Den[i]}, ",-,", N{Lipid});
    default:
        return Line(out, label, N{Vol[i]}, ",", N{Den[i]}, ",", N{OC[i]}, ",-");
    }
}

void ResultsRow(std::string& out, const ShownCompartment& row)
{
    const int i = row.index;
    Line(out, RowCell(row), N{Z[i]}, ",", N{VZ[i]}, ",", N{ConcMol[i]}, ",", N{ConcG[i]}, ",", N{ConcUgG[i]}, ",",
         N{AmtMol[i]}, ",", N{AmtKg[i]}, ",", N{AmtPct[i]});
}

}  // namespace

std::string NumberForm(float x) { return (x < 0 ? "" : " ") + PlainNum(x) + " "; }
std::string NumberFormD(double x) { return (x < 0 ? "" : " ") + PlainNumD(x) + " "; }

// Quoting happens only when needed. For example, a"b,c becomes "a""b,c", while abc is returned
// unchanged.
std::string CsvText(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void SaveFileT1(std::string& out)
{
    Line(out, "Water Solubility,", N{WatSol}, ",g/m", CubeSign, ",", N{SolMol}, ",mol/m", CubeSign);
    Line(out, "Vapour Pressure,", N{VP}, ",Pa");
    Line(out);
    Line(out, "The Vapour Pressure required is that of the chemical in the state at the data temperature.");
    Line(out, "For solids, the cooled liquid vapour pressure is also calculated.");
    Line(out);
    // The only double of the file: the single MP widened, so its tail digits show.
    Line(out, "Melting Point,", N{MP}, ",", DegSign, "C,", D{static_cast<double>(MP) + 273.15}, ",", "K");
    // The same condition as the printed report: the fugacity ratio lines appear only when MP
    // exceeds DataTemp.
    if (MP > DataTemp) {
        Line(out, "Fugacity Ratio ,", N{FugRatio});
        Line(out, "Sub-cooled Liquid Vapour Pressure,", N{VPsub}, ",Pa");
    }
    Line(out, "Henry's Law Constant,", N{HLC}, ",Pa.m", CubeSign, "/mol");
    Line(out, "Log Kow ,", N{LogKow});
    Line(out);
    Line(out, "Partition Coefficients");
    Line(out, ",Dimensionless,L/kg");
    Line(out, "Log Octanol-Water (Log Kow),", N{LogKow}, ",", "-");
    Line(out, "Octanol-Water (Kow),", N{Kow}, ",", "-");
    Line(out, "Organic C-Water (Koc),", "-,", N{Koc});
    Line(out, "Air-Water (Kaw),", N{Kaw}, ",-");
    Line(out, "Soil-Water,", N{KsoilD}, ",", N{Ksoil_wat});
    Line(out, "Sediment-Water,", N{KsedD}, ",", N{Ksed_wat});
    Line(out, "Suspended Particles-Water,", N{KpartD}, ",", N{Kpart_wat});
    Line(out, "Fish-Water,", N{Kfw}, ",", N{BCF_Fish});
    Line(out, "Aerosol-Air,", N{Kaer_air}, ",-");
}

void SaveFileT2(std::string& out)
{
    Line(out, "Partition Coefficients");
    Line(out, ",Dimensionless,L/kg");
    Line(out, "Air-Water,", N{Kaw}, ",-");
    Line(out, "Soil-Water,", N{KsoilD}, ",", N{Ksoil_wat});
    Line(out, "Sediment-Water,", N{KsedD}, ",", N{Ksed_wat});
    Line(out, "Suspended Particles-Water,", N{KpartD}, ",", N{Kpart_wat});
    Line(out, "Fish-Water,", N{KfishD}, ",", N{BCF_Fish});
    Line(out, "Aerosol-Water,", N{Kaer_wat}, ",-");
    Line(out, "Aerosol-Air,", N{Kaer_air}, ",-");
}

void SaveFileT3(std::string& out)
{
    Line(out, "Partition Coefficients");
    Line(out, ",(All are dimensionless.)");
    Line(out, "Water-Air,", N{Kwat_air});
    Line(out, "Soil-Air,", N{Ksoil_air});
    Line(out, "Sediment-Air,", N{Ksed_air});
    Line(out, "Suspended Particles-Air,", N{Kpart_air});
    Line(out, "Fish-Air,", N{KFish_air});
    Line(out, "Aerosol-Air,", N{Kaer_air});
}

std::string ResultsFileText(const ClockTexts& clock)
{
    std::string out;
    // The reserve is only a starting capacity; longer text simply grows the string.
    out.reserve(4096);
    Line(out, "Partivo Model");
    Line(out, T{VersionText}, " - ", T{ReleaseText});
    Line(out);
    Line(out, "Simulation ID,", T{SimID});
    Line(out, "Additional Comments,", T{SimComments});
    const std::string date = clock.date();
    const std::string time = clock.time();
    Line(out, "Date:,", T{date}, ",Time:,", T{time});
    Line(out);
    Line(out, "CHEMICAL NAME,", T{ChemName}, ",");
    Line(out, "ENVIRONMENT NAME,", T{EnvName});
    Line(out);
    Line(out, "CHEMICAL PARAMETERS");
    Line(out);
    Line(out, "Chemical Type,", N{ChemType});
    Line(out, "Molar Mass,", N{MolMass}, ",g/mol");
    Line(out, "Data Temperature,", N{DataTemp}, ",", DegSign, "C,", N{TempK}, ",K");
    // ChemType 1 and 2 choose their routines; any other value writes the type 3 section.
    if (ChemType == 1)
        SaveFileT1(out);
    else if (ChemType == 2)
        SaveFileT2(out);
    else
        SaveFileT3(out);
    Line(out);
    Line(out, "ENVIRONMENTAL PARAMETERS");
    Line(out);
    Line(out, ",Volume,Density,Organic,Fish Lipid");
    Line(out, ",m", CubeSign, ",kg/m", CubeSign, ",Carbon g/g,g/g");
    for (const ShownCompartment& row : kDisplayOrder) EnvironmentRow(out, row);
    Line(out);
    Line(out);
    Line(out, "RESULTS");
    Line(out);
    Line(out, "Fugacity,", N{Fug}, ",Pa");
    Line(out);
    Line(out, "Emissions,", N{EmisMol}, ",mol,", N{EmisKg}, ",kg");
    Line(out);
    Line(out, ",Z Value,VZ,Concentration,Concentration,Concentration,Amount,Amount,Amount");
    Line(out, ",mol/m", CubeSign, ".Pa,mol/Pa,mol/m", CubeSign, ",g/m", CubeSign, ",", MicroSign2,
         "g/g of solids,mol,kg,%");
    for (const ShownCompartment& row : kDisplayOrder) ResultsRow(out, row);
    Line(out);
    // The empty cells line the totals up under VZ and the three Amount columns of the header
    // above.
    Line(out, "Total,,", N{VZTot}, ",,,,", N{AmtMolTot}, ",", N{AmtKgTot}, ",", N{AmtPctTot});
    return out;
}

bool SaveFileCSV(const std::string& path, const ClockTexts& clock, std::string* error)
{
    // Conversion comes after the whole text is built, so characters outside the code page become
    // "?" in the saved file only.
    return SaveFileWhole(path, ToWindows1252(ResultsFileText(clock)), error);
}
