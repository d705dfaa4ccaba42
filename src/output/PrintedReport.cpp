/*
 * Draws the report as a run of lines on the page surface. Each line starts with Margin at the left
 * margin, places further items at print columns with Col or ColItalic, and ends with End. Italic
 * and underline are switched off again after each item that turns them on. The font size stays as
 * set until the next Size call, so each section sets its own size. PrintSim draws page 1 and picks
 * one chemical-type section by ChemType. It then draws the environment table, breaks the page and
 * draws the results from the shared simulation state.
 */
#include "output/PrintedReport.h"

#include "core/DeclCalcs.h"
#include "core/NumberRules.h"
#include "output/CompartmentOrder.h"
#include "output/ResultsFile.h"

namespace {

using namespace DeclCalcs;

// Margin places items at x = kLeftMargin; each page starts at y = kPageTop.
constexpr double kLeftMargin = 500;  // twips
constexpr double kPageTop = 1000;    // twips
// The print columns of the results table on page 2.
constexpr int kResultColumns[] = {30, 42, 53, 64, 76, 88, 102, 114};

// F gives the number form, with blanks around the number (" 25 "), for values standing alone. G
// gives the bare number, for values that a unit follows.
std::string F(float x) { return FormatNum(x); }
std::string G(float x) { return PlainNum(x); }

}  // namespace

// withDate_ decides whether PrintSim draws the date line; clock_ supplies its date and time texts.
PrintedReport::PrintedReport(ReportPage& page, bool withDate, ClockTexts clock)
    : page_(page), withDate_(withDate), clock_(std::move(clock))
{
}

void PrintedReport::ItalicOn() { page_.SetFontItalic(true); }
void PrintedReport::ItalicOff() { page_.SetFontItalic(false); }
void PrintedReport::Size(double points) { page_.SetFontSize(points); }
void PrintedReport::End() { page_.EndLine(); }

void PrintedReport::Margin(const std::string& text)
{
    page_.SetCurrentX(kLeftMargin);
    page_.Print(text);
}

// The underline is switched off straight after the text, so only this item is underlined.
void PrintedReport::MarginUnderlined(const std::string& text)
{
    page_.SetCurrentX(kLeftMargin);
    page_.SetFontUnderline(true);
    page_.Print(text);
    page_.SetFontUnderline(false);
}

void PrintedReport::Col(int column, const std::string& text)
{
    page_.Tab(column);
    page_.Print(text);
}

// Italic is always switched off afterwards, so the items that follow are upright even if italic
// was on before.
void PrintedReport::Italic(const std::string& text)
{
    ItalicOn();
    page_.Print(text);
    ItalicOff();
}

void PrintedReport::ColItalic(int column, const std::string& text)
{
    page_.Tab(column);
    Italic(text);
}

void PrintedReport::PrintSim()
{
    // The font name is set before the first size. After the page break it is set again before page
    // 2's first size.
    page_.SetFontName("Arial");
    page_.SetCurrentY(kPageTop);
    Size(14);
    Margin("Partivo Model");
    End();
    Size(12);
    Margin(VersionText + " - " + ReleaseText);
    End();
    Size(10);
    Margin("Input values are in italics.");
    End();
    End();
    Margin("Simulation ID:");
    ColItalic(30, SimID);
    End();
    // The comments line is left out entirely when no comments were entered.
    if (!SimComments.empty()) {
        Margin("Additional Comments:");
        ColItalic(30, SimComments);
        End();
    }
    if (withDate_) {
        const std::string date = clock_.date();
        Margin("Date: " + date + "      Time: " + clock_.time());
        End();
    }
    End();
    Size(12);
    Margin("Chemical Name:   ");
    Italic(ChemName);
    End();
    Margin("Environment Name:   ");
    Italic(EnvName);
    End();
    End();
    Margin("CHEMICAL PARAMETERS");
    End();
    End();
    Size(10);
    Margin("Chemical Type  ");
    ColItalic(45, NumberForm(ChemType));
    End();
    Margin("Molar Mass");
    ColItalic(45, G(MolMass) + " g/mol");
    End();
    Margin("Data Temperature");
    ColItalic(45, G(DataTemp) + " " + DegSign + "C");
    Col(65, G(TempK) + " K");
    End();
    // ChemType 1 and 2 get their own sections; any other value falls through to the type 3
    // section.
    if (ChemType == 1)
        PrintSimT1();
    else if (ChemType == 2)
        PrintSimT2();
    else
        PrintSimT3();
    // The type sections leave the size at 10, so the heading sets 12 again here.
    Size(12);
    Margin("ENVIRONMENTAL PARAMETERS");
    End();
    End();
    Size(10);
    Col(35, "Volume");
    Col(50, "Density");
    Col(65, " Organic");
    Col(80, "Fish Lipid");
    End();
    Col(35, "m" + CubeSign);
    Col(50, "kg/m" + CubeSign);
    Col(65, "Carbon g/g");
    Col(80, "   g/g");
    End();
    EnvironmentRows();

    // The new page starts again at kPageTop, and its first line is left blank before the page
    // number at column 100.
    page_.NewPage();
    page_.SetCurrentY(kPageTop);
    End();
    page_.SetFontName("Arial");
    Size(10);
    Col(100, "Page 2 of 2");
    End();
    End();
    Size(12);
    Margin("RESULTS");
    End();
    End();
    Size(10);
    Margin("Fugacity");
    Col(40, F(Fug) + " Pa");
    End();
    End();
    Margin("Emissions");
    Col(40, F(EmisMol) + " mol");
    ColItalic(60, F(EmisKg) + " kg");
    End();
    End();
    const char* const headings[] = {"Z Value", "VZ", "Conc.", "Conc.", "Conc.", "Amount", "Amount", "Amount"};
    const std::string units[] = {"mol/m" + CubeSign + ".Pa", "mol/Pa", "mol/m" + CubeSign, "g/m" + CubeSign,
                                 MicroSign2 + "g/g", "mol", "kg", "%"};
    // headings[k] and units[k] sit at kResultColumns[k]. The eight entries follow the order of the
    // values in ResultsRows.
    for (int k = 0; k < 8; ++k) Col(kResultColumns[k], headings[k]);
    End();
    for (int k = 0; k < 8; ++k) Col(kResultColumns[k], units[k]);
    End();
    ResultsRows();
    End();
    // The totals go to columns 42, 88, 102 and 114, which are kResultColumns[1], [5], [6] and [7]:
    // under VZ and the three Amount columns.
    Margin("Total");
    Col(42, F(VZTot));
    Col(88, F(AmtMolTot));
    Col(102, F(AmtKgTot));
    Col(114, F(AmtPctTot));
    End();
}

void PrintedReport::EnvironmentRows()
{
    // Only the air density is computed; every other value of the table was entered (the water
    // density is fixed, and printed as entered values are).
    for (const ShownCompartment& row : kDisplayOrder) {
        const int i = row.index;
        // The "   " argument is handed to RowLabel for this table only; the results rows call it
        // without one.
        Margin(RowLabel(row, "   "));
        ColItalic(35, F(Vol[i]));
        if (i == Air)
            Col(50, F(Den[i]));
        else
            ColItalic(50, F(Den[i]));
        // Only suspended particles, soil and sediment show an organic carbon fraction; every other
        // row prints "-".
        if (i == SusPart || i == Soil || i == Sediment)
            ColItalic(65, F(OC[i]));
        else
            Col(65, "-");
        if (i == Fish)
            ColItalic(80, F(Lipid));
        else
            Col(80, "-");
        End();
    }
}

void PrintedReport::ResultsRows()
{
    for (const ShownCompartment& row : kDisplayOrder) {
        const int i = row.index;
        Margin(RowLabel(row));
        // The values are in heading order: Z, VZ, three concentrations, then the amounts in mol,
        // kg and percent.
        const float values[] = {Z[i], VZ[i], ConcMol[i], ConcG[i], ConcUgG[i], AmtMol[i], AmtKg[i], AmtPct[i]};
        for (int k = 0; k < 8; ++k) Col(kResultColumns[k], F(values[k]));
        End();
    }
}

void PrintedReport::PrintSimT1()
{
    Margin("Water Solubility");
    ColItalic(45, F(WatSol) + " g/m" + CubeSign);
    Col(65, F(SolMol) + " mol/m" + CubeSign);
    End();
    Margin("Vapour Pressure");
    ColItalic(45, F(VP) + " Pa");
    End();
    End();
    Margin("The Vapour Pressure required is that of the chemical in the state at the data temperature.");
    End();
    Margin("For solids, the cooled liquid vapour pressure is also calculated.");
    End();
    End();
    Margin("Melting Point");
    ColItalic(45, G(MP) + " " + DegSign + "C");
    // The single MP widened to double, so its tail digits show, as in the results file.
    Col(65, NumberFormD(static_cast<double>(MP) + 273.15) + " K");
    End();
    // These two lines appear only when the melting point is above the data temperature. With MP 80
    // and DataTemp 25 they are printed; with MP 0 and DataTemp 25 they are not.
    if (MP > DataTemp) {
        Margin("Fugacity Ratio     ");
        Col(45, F(FugRatio));
        End();
        Margin("Sub-cooled Liquid Vapour Pressure");
        Col(45, F(VPsub) + " Pa");
        End();
    }
    Margin("Henry's Law Constant");
    Col(45, F(HLC) + " Pa.m" + CubeSign + "/mol");
    End();
    Margin("Log Kow");
    ColItalic(45, F(LogKow));
    End();
    End();
    MarginUnderlined("Partition Coefficients");
    End();
    Col(46, "Dimensionless");
    Col(70, "L/kg");
    End();
    // "-" marks a unit column that this coefficient has no value in. The texts are formatted once,
    // when the table is built.
    const struct {
        const char* label;
        std::string dimensionless, perKg;
    } rows[] = {
        {"Log Octanol-Water (Log Kow)", F(LogKow), "-"},
        {"Octanol-Water (Kow)", F(Kow), "-"},
        {"Organic Carbon-Water (Koc)", "-", F(Koc)},
        {"Air-Water (Kaw)", F(Kaw), "-"},
        {"Soil-Water ", F(KsoilD), F(Ksoil_wat)},
        {"Sediment-Water", F(KsedD), F(Ksed_wat)},
        {"Suspended Particles-Water", F(KpartD), F(Kpart_wat)},
        {"Fish-Water (Kfw)", F(Kfw), F(BCF_Fish)},
        {"Aerosol-Air", F(Kaer_air), "-"},
    };
    for (const auto& row : rows) {
        Margin(row.label);
        Col(46, row.dimensionless);
        Col(70, row.perKg);
        End();
    }
    End();
}

// Type 2 prints Kaw, the per-kilogram coefficients and Kaer_wat in italics as entered. The
// dimensionless values and Kaer_air are printed upright.
void PrintedReport::PrintSimT2()
{
    End();
    Size(10);
    MarginUnderlined("Partition Coefficients");
    End();
    Col(46, "dimensionless");
    Col(70, "L/kg");
    End();
    Margin("Air-Water");
    ColItalic(46, F(Kaw));
    End();
    // Each row's dimensionless value is computed from the entered one per kilogram.
    const struct {
        const char* label;
        float dimensionless, perKg;
    } rows[] = {
        {"Soil-Water", KsoilD, Ksoil_wat},
        {"Sediment-Water", KsedD, Ksed_wat},
        {"Suspended Particles-Water", KpartD, Kpart_wat},
        {"Fish-Water", KfishD, BCF_Fish},
    };
    for (const auto& row : rows) {
        Margin(row.label);
        Col(46, F(row.dimensionless));
        ColItalic(70, F(row.perKg));
        End();
    }
    Margin("Aerosol-Water");
    ColItalic(46, F(Kaer_wat));
    End();
    Margin("Aerosol-Air");
    Col(46, F(Kaer_air));
    End();
    End();
}

// Every type 3 coefficient is printed in italics as an entered value, one per row at column 46.
void PrintedReport::PrintSimT3()
{
    End();
    Size(10);
    MarginUnderlined("Partition Coefficients");
    End();
    Col(46, "(All amounts are dimensionless)");
    End();
    const struct {
        const char* label;
        float value;
    } rows[] = {
        {"Water-Air", Kwat_air},     {"Soil-Air", Ksoil_air}, {"Sediment-Air", Ksed_air},
        {"Suspended Particles-Air", Kpart_air}, {"Fish-Air", KFish_air}, {"Aerosol-Air", Kaer_air},
    };
    for (const auto& row : rows) {
        Margin(row.label);
        ColItalic(46, F(row.value));
        End();
    }
    End();
}
