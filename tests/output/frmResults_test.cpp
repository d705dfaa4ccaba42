// The results view: every cell of its grid for each unit choice, from fixed simulations of each
// chemical type; its labels, its layout, and its OK and Help.
#include "ViewTestFixture.h"

#include "core/frmHelp3.h"
#include "output/frmResults.h"

namespace {

// Expected texts from tests/data/views/golden.py.
const std::string kNaphthaleneSolidFugacity = "Fugacity 1.42E-05  Pa";
// Row 0 holds the headings, row 1 the units, rows 2 to 8 the compartments, and row 10 the totals.
// Each amount is VZ times the fugacity: 4.03E+10 × 1.42E-05 ≈ 5.7E+05 mol for air, which matches
// 5.74E+05 after rounding.
const Cells kNaphthaleneSolidResults{
    {"", "    Z Value", "   VZ", "Concentration", "Amount"},
    {"", "mol/m\u00B3.Pa", "mol/Pa", " mol/m\u00B3", "   mol"},
    {"Air", "4.03E-04", "4.03E+10", "5.74E-09", "5.74E+05"},
    {"  Aerosol", "65.8", "1.32E+05", "9.35E-04", "1.87"},
    {"Water", "0.0233", "4.65E+09", "3.31E-07", "66114"},
    {"  Suspended Particles", "10.7", "1.07E+07", "1.53E-04", "153"},
    {"  Fish", "2.73", "5.45E+05", "3.87E-05", "7.75"},
    {"Soil", "1.07", "9.65E+09", "1.53E-05", "1.37E+05"},
    {"Sediment", "2.15", "2.15E+08", "3.05E-05", "3050"},
    {},
    {"Total", "", "5.49E+10", "", "7.80E+05"},
    {},
};
// One text per amount unit (mol, kg, %), so the % choice still shows the emission in kg.
const std::vector<std::string> kNaphthaleneSolidEmission{"Emission  780092.1  mol", "Emission  100000  kg", "Emission  100000  kg"};
const std::vector<std::string> kNaphthaleneSolidConcentration0{" mol/m\u00B3", "5.74E-09", "9.35E-04", "3.31E-07", "1.53E-04", "3.87E-05", "1.53E-05", "3.05E-05"};
const std::vector<std::string> kNaphthaleneSolidConcentration1{" g/m\u00B3", "7.35E-07", "0.120", "4.24E-05", "0.0195", "4.97E-03", "1.95E-03", "3.91E-03"};
// Air and water have no solids, so their µg/g cells show "-".
const std::vector<std::string> kNaphthaleneSolidConcentration2{"\u00B5g/g of solids", "-", "0.0599", "-", "8.15E-03", "4.97E-03", "8.15E-04", "1.63E-03"};
const std::vector<std::string> kNaphthaleneSolidAmount0{"   mol", "5.74E+05", "1.87", "66114", "153", "7.75", "1.37E+05", "3050", "7.80E+05"};
const std::vector<std::string> kNaphthaleneSolidAmount1{"  kg", "73518", "0.240", "8475", "19.5", "0.993", "17595", "391", "1.00E+05"};
// Each percentage is the kg figure over the 1.00E+05 kg total: 73518 kg gives 73.5 % for air.
const std::vector<std::string> kNaphthaleneSolidAmount2{"  %", "73.5", "2.40E-04", "8.48", "0.0195", "9.93E-04", "17.6", "0.391", "100.0"};
const std::string kBenzeneLiquidFugacity = "Fugacity 3.14E-05  Pa";
const Cells kBenzeneLiquidResults{
    {"", "    Z Value", "   VZ", "Concentration", "Amount"},
    {"", "mol/m\u00B3.Pa", "mol/Pa", " mol/m\u00B3", "   mol"},
    {"Air", "4.03E-04", "4.03E+10", "1.27E-08", "1.27E+06"},
    {"  Aerosol", "0.191", "381", "5.99E-06", "0.0120"},
    {"Water", "1.79E-03", "3.59E+08", "5.64E-08", "11276"},
    {"  Suspended Particles", "0.0476", "47636", "1.50E-06", "1.50"},
    {"  Fish", "0.0121", "2421", "3.80E-07", "0.0761"},
    {"Soil", "4.76E-03", "4.29E+07", "1.50E-07", "1347"},
    {"Sediment", "9.53E-03", "9.53E+05", "2.99E-07", "29.9"},
    {},
    {"Total", "", "4.07E+10", "", "1.28E+06"},
    {},
};
const std::vector<std::string> kBenzeneLiquidEmission{"Emission  1280246  mol", "Emission  100000  kg", "Emission  100000  kg"};
const std::vector<std::string> kBenzeneLiquidConcentration0{" mol/m\u00B3", "1.27E-08", "5.99E-06", "5.64E-08", "1.50E-06", "3.80E-07", "1.50E-07", "2.99E-07"};
const std::vector<std::string> kBenzeneLiquidConcentration1{" g/m\u00B3", "9.90E-07", "4.68E-04", "4.40E-06", "1.17E-04", "2.97E-05", "1.17E-05", "2.34E-05"};
const std::vector<std::string> kBenzeneLiquidConcentration2{"\u00B5g/g of solids", "-", "2.34E-04", "-", "4.87E-05", "2.97E-05", "4.87E-06", "9.74E-06"};
const std::vector<std::string> kBenzeneLiquidAmount0{"   mol", "1.27E+06", "0.0120", "11276", "1.50", "0.0761", "1347", "29.9", "1.28E+06"};
const std::vector<std::string> kBenzeneLiquidAmount1{"  kg", "99012", "9.36E-04", "881", "0.117", "5.94E-03", "105", "2.34", "100000"};
const std::vector<std::string> kBenzeneLiquidAmount2{"  %", "99.0", "9.36E-07", "0.881", "1.17E-04", "5.94E-06", "0.105", "2.34E-03", "100.0"};
// For type 2, the Z values are dimensionless and VZ is in m³. So each concentration is Z times the
// aquivalence: water's Z of 1.00 gives 5.64E-08 mol/m³, the aquivalence itself.
const std::string kBenzeneType2Fugacity = "Aquivalence  5.64E-08 mol/m\u00B3";
const Cells kBenzeneType2Results{
    {"", "    Z Value", "   VZ", "Concentration", "Amount"},
    {"", "dimensionless", "m\u00B3", " mol/m\u00B3", "   mol"},
    {"Air", "0.225", "2.25E+13", "1.27E-08", "1.27E+06"},
    {"  Aerosol", "106", "2.12E+05", "5.99E-06", "0.0120"},
    {"Water", "1.00", "2.00E+11", "5.64E-08", "11276"},
    {"  Suspended Particles", "26.5", "2.65E+07", "1.50E-06", "1.50"},
    {"  Fish", "6.74", "1.35E+06", "3.80E-07", "0.0761"},
    {"Soil", "2.65", "2.39E+10", "1.50E-07", "1347"},
    {"Sediment", "5.31", "5.31E+08", "2.99E-07", "29.9"},
    {},
    {"Total", "", "2.27E+13", "", "1.28E+06"},
    {},
};
const std::vector<std::string> kBenzeneType2Emission{"Emission  1280246  mol", "Emission  100000  kg", "Emission  100000  kg"};
const std::vector<std::string> kBenzeneType2Concentration0{" mol/m\u00B3", "1.27E-08", "5.99E-06", "5.64E-08", "1.50E-06", "3.80E-07", "1.50E-07", "2.99E-07"};
const std::vector<std::string> kBenzeneType2Concentration1{" g/m\u00B3", "9.90E-07", "4.68E-04", "4.40E-06", "1.17E-04", "2.97E-05", "1.17E-05", "2.34E-05"};
const std::vector<std::string> kBenzeneType2Concentration2{"\u00B5g/g of solids", "-", "2.34E-04", "-", "4.87E-05", "2.97E-05", "4.87E-06", "9.74E-06"};
const std::vector<std::string> kBenzeneType2Amount0{"   mol", "1.27E+06", "0.0120", "11276", "1.50", "0.0761", "1347", "29.9", "1.28E+06"};
const std::vector<std::string> kBenzeneType2Amount1{"  kg", "99012", "9.36E-04", "881", "0.117", "5.94E-03", "105", "2.34", "1.00E+05"};
const std::vector<std::string> kBenzeneType2Amount2{"  %", "99.0", "9.36E-07", "0.881", "1.17E-04", "5.94E-06", "0.105", "2.34E-03", "100.0"};

// One simulation with every text its view should show. The concentration and amount columns each
// have one list per option button index.
struct Case {
    const char* name;
    void (*simulation)();
    const std::string* fugacity;
    const Cells* grid;                                 // mol/m3 and mol
    const std::vector<std::string>* emission;          // by amount unit
    const std::vector<std::string>* concentration[3];  // rows 1 to 8, by unit
    const std::vector<std::string>* amount[3];         // rows 1 to 8 and 10, by unit
};

// The naphthalene type 3 case reuses every type 1 table.
const Case kCases[] = {
    {"NaphthaleneSolid", ViewSimulations::NaphthaleneSolid, &kNaphthaleneSolidFugacity, &kNaphthaleneSolidResults, &kNaphthaleneSolidEmission,
     {&kNaphthaleneSolidConcentration0, &kNaphthaleneSolidConcentration1, &kNaphthaleneSolidConcentration2},
     {&kNaphthaleneSolidAmount0, &kNaphthaleneSolidAmount1, &kNaphthaleneSolidAmount2}},
    {"BenzeneLiquid", ViewSimulations::BenzeneLiquid, &kBenzeneLiquidFugacity, &kBenzeneLiquidResults, &kBenzeneLiquidEmission,
     {&kBenzeneLiquidConcentration0, &kBenzeneLiquidConcentration1, &kBenzeneLiquidConcentration2},
     {&kBenzeneLiquidAmount0, &kBenzeneLiquidAmount1, &kBenzeneLiquidAmount2}},
    {"BenzeneType2", ViewSimulations::BenzeneType2, &kBenzeneType2Fugacity, &kBenzeneType2Results, &kBenzeneType2Emission,
     {&kBenzeneType2Concentration0, &kBenzeneType2Concentration1, &kBenzeneType2Concentration2},
     {&kBenzeneType2Amount0, &kBenzeneType2Amount1, &kBenzeneType2Amount2}},
    // The shipped type-3 naphthalene was worked out from the type-1 values, so the tables agree.
    {"NaphthaleneType3", ViewSimulations::NaphthaleneType3, &kNaphthaleneSolidFugacity, &kNaphthaleneSolidResults,
     &kNaphthaleneSolidEmission,
     {&kNaphthaleneSolidConcentration0, &kNaphthaleneSolidConcentration1, &kNaphthaleneSolidConcentration2},
     {&kNaphthaleneSolidAmount0, &kNaphthaleneSolidAmount1, &kNaphthaleneSolidAmount2}},
};

// The grid as it should stand with the given units: the mol/m3 and mol grid with columns 3 and 4
// replaced.
Cells WithUnits(const Case& c, int concentration, int amount)
{
    Cells cells = *c.grid;
    cells.resize(12);
    for (auto& row : cells) row.resize(6);
    const auto& conc = *c.concentration[concentration];
    const auto& amt = *c.amount[amount];
    for (int r = 1; r <= 8; ++r) {
        cells[static_cast<size_t>(r)][3] = conc[static_cast<size_t>(r - 1)];
        cells[static_cast<size_t>(r)][4] = amt[static_cast<size_t>(r - 1)];
    }
    cells[10][4] = amt[8];
    return cells;
}

class ResultsViewTest : public ViewTest {};

// Each case opens the view through cmdPhasP and expects it on the first concentration and amount
// buttons. The emission is in mol, and the grid is the mol/m³ and mol one.
TEST_F(ResultsViewTest, OpensOnMolesWithEveryCellAndLabelOfTheLastCompute)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        frmMain& m = Computed(c.simulation);
        frmResults& view = Open<frmResults>(m.cmdPhasP);
        EXPECT_EQ(view.lblChemName.Caption(), DeclCalcs::ChemName);
        EXPECT_EQ(view.Label2.Caption(), "Default");
        EXPECT_EQ(view.lblFugacity.Caption(), *c.fugacity);
        EXPECT_EQ(view.lblEmission.Caption(), (*c.emission)[0]);
        ExpectCells(view.Grid1, 12, 6, *c.grid);
        EXPECT_TRUE(view.Option1[0].Value());
        EXPECT_TRUE(view.Option2[0].Value());
        UnloadAll();
        FlushUnloaded();
    }
}

TEST_F(ResultsViewTest, EachUnitRewritesItsOwnColumnOnly)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        frmResults& view = Open<frmResults>(Computed(c.simulation).cmdPhasP);
        // Every pair of units, reached one click at a time, and back to the first.
        const std::pair<int, int> steps[] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
        for (const auto& [conc, amt] : steps) {
            SCOPED_TRACE(testing::Message() << "units " << conc << ", " << amt);
            // A unit that is already selected is not set again, so only the changed option acts.
            if (!view.Option1[conc].Value()) view.Option1[conc].SetValue(true);
            if (!view.Option2[amt].Value()) view.Option2[amt].SetValue(true);
            ExpectCells(view.Grid1, 12, 6, WithUnits(c, conc, amt));
            // The emission line follows the amount unit only, and the fugacity line follows
            // neither unit.
            EXPECT_EQ(view.lblEmission.Caption(), (*c.emission)[static_cast<size_t>(amt)]);
            EXPECT_EQ(view.lblFugacity.Caption(), *c.fugacity);
        }
        UnloadAll();
        FlushUnloaded();
    }
}

TEST_F(ResultsViewTest, UnitCaptionsLayoutAndEmissionLine)
{
    frmResults& view = Open<frmResults>(Computed(ViewSimulations::BenzeneLiquid).cmdPhasP);
    EXPECT_EQ(view.Option1[0].Caption(), "mol/m\u00B3");
    EXPECT_EQ(view.Option1[1].Caption(), "g/m\u00B3");
    EXPECT_EQ(view.Option1[2].Caption(), "\u00B5g/g of solids");
    EXPECT_EQ(view.Option2[2].Caption(), " %");
    // The first list holds the six column widths, and the second list is compared exactly as
    // given.
    ExpectShape(view.Grid1, {{1800, 1100, 1100, 1300, 1100, Grid::kDefaultColWidth}, {9, 7, 7, 7, 7, 9}});
    EXPECT_EQ(view.Grid1.BackColor(), view.BackColor());
    EXPECT_EQ(view.Width(), 9030);
    EXPECT_EQ(view.Height(), 6450);
    // Centred for a 9030 by 6450 form.
    EXPECT_EQ(view.Left(), (Screen::Width() - 9030) / 2);
    EXPECT_EQ(view.Top(), (Screen::Height() - 6450) / 2);
    // The strip's colour while no help is open.
    EXPECT_EQ(view.Label1.BackColor(), 0x404000u);
    EXPECT_EQ(view.DefaultButton(), &view.cmdPP_OK);
    // The emission line gives the figure as entered, two blanks on each side.
    view.Option2[1].SetValue(true);
    EXPECT_EQ(view.lblEmission.Caption(), "Emission  100000  kg");
}

// OK unloads the view after units were changed and moves the focus to cmdDiag. The next opening is
// back on mol/m³ and mol with the opening grid, and Enter closes it like OK.
TEST_F(ResultsViewTest, ReopeningStartsAgainFromMolesAndOkMovesOnToTheDiagram)
{
    frmMain& m = Computed(ViewSimulations::NaphthaleneSolid);
    frmResults& view = Open<frmResults>(m.cmdPhasP);
    view.Option1[1].SetValue(true);
    view.Option2[1].SetValue(true);
    ASSERT_TRUE(view.cmdPP_OK.Press());
    EXPECT_FALSE(IsLoaded<frmResults>());
    EXPECT_TRUE(m.cmdDiag.HasFocus());

    frmResults& again = Open<frmResults>(m.cmdPhasP);
    EXPECT_TRUE(again.Option1[0].Value());
    EXPECT_FALSE(again.Option1[1].Value());
    EXPECT_TRUE(again.Option2[0].Value());
    ExpectCells(again.Grid1, 12, 6, kNaphthaleneSolidResults);
    // Enter is OK.
    again.SendKey(Qt::Key_Return);
    EXPECT_FALSE(IsLoaded<frmResults>());
}

TEST_F(ResultsViewTest, HelpGreysTheTitleStripUntilTheViewerCloses)
{
    frmResults& view = Open<frmResults>(Computed(ViewSimulations::NaphthaleneSolid).cmdPhasP);
    // The help topic here is "Results", and the help form is closed through cmdClose.
    ExpectHelpGreysStrip(view, view.Label1, view.cmdPP_Help, "Results", "Help  -  Results", &frmHelp3::cmdClose);
}

}  // namespace
