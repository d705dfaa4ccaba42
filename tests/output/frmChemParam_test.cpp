// The chemical parameter views: the type-1 window with its two tabs and the window of types 2 and
// 3, every cell of their grids from fixed simulations, their layout, and their OK and Help.
#include "ViewTestFixture.h"

#include "core/frmHelp3.h"
#include "output/frmChemParam.h"
#include "output/frmChemParam2.h"
#include "support/Keyboard.h"

namespace {

// Expected texts from tests/data/views/golden.py.
const Cells kNaphthaleneSolidProperties{
    {"Chemical Type", "1"},
    {"Molar Mass ", "128.19", "g/mol"},
    {"Data Temperature ", "25", "\u00B0C", "298.15", "K"},
    {"Water Solubility ", "31.0", "g/m\u00B3", "0.242", "mol/m\u00B3"},
    {"Vapour Pressure ", "10.4", "Pa"},
    {"  Melting Point  ", "80.5", "\u00B0C", "353.65", "K"},
    {"  Fugacity Ratio", "0.283"},
    {"  Sub-cooled Liquid VP", "36.8", "Pa"},
    {"Henry's Law Constant ", "43.0", "Pa.m\u00B3/mol"},
    {"log Kow", "3.37"},
    {},
    {},
    {},
};
// The L/kg column follows from Koc and the organic-carbon fractions of DefaultEnvironment: 961 ×
// 0.02 = 19.2 for soil, × 0.04 = 38.4 for sediment and × 0.2 = 192 for suspended particles. Each
// dimensionless value is 2.4 times its L/kg value (19.2 gives 46.1). Fish-water is Lipid times
// Kow, 0.05 × 2344 ≈ 117, with Kow = 10^3.37.
const Cells kNaphthaleneSolidCoefficients{
    {"", "Dimensionless", "L/kg"},
    {"log Octanol-Water (log Kow)", "3.37", "-"},
    {"Octanol-Water (Kow)", "2344", "-"},
    {"Organic Carbon-Water (Koc)", "-", "961"},
    {"Air-Water (Kaw)", "0.0173", "-"},
    {"Soil-Water", "46.1", "19.2"},
    {"Sediment-Water", "92.3", "38.4"},
    {"Suspended Particles-Water", "461", "192"},
    {"Fish-Water (Kfw)", "117", "117"},
    {"Aerosol-Air", "1.63E+05", "-"},
    {},
    {},
    {},
    {},
    {},
};
// Water solubility in mol/m³ is g/m³ over molar mass, 1780 / 78.11 ≈ 22.8. Henry's law constant is
// vapour pressure over that, 12700 / 22.8 ≈ 557. As a liquid above its 5.5 °C melting point,
// benzene leaves the fugacity-ratio and sub-cooled rows empty.
const Cells kBenzeneLiquidProperties{
    {"Chemical Type", "1"},
    {"Molar Mass ", "78.11", "g/mol"},
    {"Data Temperature ", "25", "\u00B0C", "298.15", "K"},
    {"Water Solubility ", "1780", "g/m\u00B3", "22.8", "mol/m\u00B3"},
    {"Vapour Pressure ", "12700", "Pa"},
    {"  Melting Point  ", "5.5", "\u00B0C", "278.65", "K"},
    {},
    {},
    {"Henry's Law Constant ", "557", "Pa.m\u00B3/mol"},
    {"log Kow", "2.13"},
    {},
    {},
    {},
};
// Kaw matches Henry's constant over 8.314 times the data temperature, 557 / (8.314 × 298.15) ≈
// 0.225. Kow is 10^2.13 ≈ 135, and fish-water is 0.05 × 135 ≈ 6.74.
const Cells kBenzeneLiquidCoefficients{
    {"", "Dimensionless", "L/kg"},
    {"log Octanol-Water (log Kow)", "2.13", "-"},
    {"Octanol-Water (Kow)", "135", "-"},
    {"Organic Carbon-Water (Koc)", "-", "55.3"},
    {"Air-Water (Kaw)", "0.225", "-"},
    {"Soil-Water", "2.65", "1.11"},
    {"Sediment-Water", "5.31", "2.21"},
    {"Suspended Particles-Water", "26.5", "11.1"},
    {"Fish-Water (Kfw)", "6.74", "6.74"},
    {"Aerosol-Air", "472", "-"},
    {},
    {},
    {},
    {},
    {},
};
// Data given at the melting point itself still count as liquid: with 5.5 °C for both, the
// solid-only rows stay empty.
const Cells kBenzeneAtMeltingPointProperties{
    {"Chemical Type", "1"},
    {"Molar Mass ", "78.11", "g/mol"},
    {"Data Temperature ", "5.5", "\u00B0C", "278.65", "K"},
    {"Water Solubility ", "1780", "g/m\u00B3", "22.8", "mol/m\u00B3"},
    {"Vapour Pressure ", "12700", "Pa"},
    {"  Melting Point  ", "5.5", "\u00B0C", "278.65", "K"},
    {},
    {},
    {"Henry's Law Constant ", "557", "Pa.m\u00B3/mol"},
    {"log Kow", "2.13"},
    {},
    {},
    {},
};
// Only Kaw differs from the 25 °C case, because the same Henry's constant is divided by a lower
// temperature: 557 / (8.314 × 278.65) ≈ 0.241.
const Cells kBenzeneAtMeltingPointCoefficients{
    {"", "Dimensionless", "L/kg"},
    {"log Octanol-Water (log Kow)", "2.13", "-"},
    {"Octanol-Water (Kow)", "135", "-"},
    {"Organic Carbon-Water (Koc)", "-", "55.3"},
    {"Air-Water (Kaw)", "0.241", "-"},
    {"Soil-Water", "2.65", "1.11"},
    {"Sediment-Water", "5.31", "2.21"},
    {"Suspended Particles-Water", "26.5", "11.1"},
    {"Fish-Water (Kfw)", "6.74", "6.74"},
    {"Aerosol-Air", "472", "-"},
    {},
    {},
    {},
    {},
    {},
};
// Captions of the type, molar mass and data temperature labels, each value joined to its unit by
// two blanks.
const std::vector<std::string> kBenzeneType2Labels{"2", "78.11  g/mol", "25  \u00B0C"};
const Cells kBenzeneType2Coefficients{
    {"", "Dimensionless", "L/kg"},
    {},
    {"Air-Water", "0.225", "-"},
    {"Soil-Water", "2.65", "1.11"},
    {"Sediment-Water", "5.31", "2.21"},
    {"Suspended Particles-Water", "26.5", "11.1"},
    {"Fish-Water", "6.74", "6.74"},
    {"Aerosol-Water", "106", "-"},
    {"Aerosol-Air", "472", "-"},
    {},
};
const std::vector<std::string> kNaphthaleneType3Labels{"3", "128.19  g/mol", "25  \u00B0C"};
// Type 3 has a dimensionless column only, each cell holding NaphthaleneType3's air-based
// coefficient rounded: 26591.58 shows as 26592 and 163002.4 as 1.63E+05.
const Cells kNaphthaleneType3Coefficients{
    {"", "Dimensionless"},
    {},
    {"Water-Air", "57.6"},
    {"Soil-Air", "2659"},
    {"Sediment-Air", "5318"},
    {"Suspended Particles-Air", "26592"},
    {"Fish-Air", "6756"},
    {"Aerosol-Air", "1.63E+05"},
    {},
};

class ChemicalParametersTest : public ViewTest {};

TEST_F(ChemicalParametersTest, TypeOneShowsPropertiesAndCoefficientsOfTheLastCompute)
{
    // One type-1 simulation with the two grids expected from it.
    struct Case {
        const char* name;
        void (*simulation)();
        const Cells* properties;
        const Cells* coefficients;
    };
    // The fugacity ratio and sub-cooled liquid rows belong to a solid only.
    const Case cases[] = {
        {"solid", ViewSimulations::NaphthaleneSolid, &kNaphthaleneSolidProperties, &kNaphthaleneSolidCoefficients},
        {"liquid", ViewSimulations::BenzeneLiquid, &kBenzeneLiquidProperties, &kBenzeneLiquidCoefficients},
        {"at its melting point", ViewSimulations::BenzeneAtMeltingPoint, &kBenzeneAtMeltingPointProperties,
         &kBenzeneAtMeltingPointCoefficients},
    };
    // Each case starts the program and computes anew; UnloadAll and FlushUnloaded at the end clear
    // its windows before the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& m = Computed(c.simulation);
        frmChemParam& view = Open<frmChemParam>(m.cmdSimP);
        // A type-1 chemical opens frmChemParam and not the window of types 2 and 3.
        EXPECT_FALSE(IsLoaded<frmChemParam2>());
        EXPECT_EQ(view.Label2.Caption(), DeclCalcs::ChemName);
        // The sizes are asserted before the cells, so a wrong row or column count stops the
        // comparison.
        ExpectCells(view.Grid1, 13, 5, *c.properties);
        ExpectCells(view.Grid3, 15, 3, *c.coefficients);
        UnloadAll();
        FlushUnloaded();
    }
}

TEST_F(ChemicalParametersTest, TypeOneLayoutAndTabs)
{
    frmMain& m = Computed(ViewSimulations::NaphthaleneSolid);
    frmChemParam& view = Open<frmChemParam>(m.cmdSimP);
    // Widths in twips and alignment codes per column; the first column takes a different code from
    // the value columns.
    ExpectShape(view.Grid1, {{1800, 1000, 900, 1000, 900}, {9, 7, 9, 7, 9}});
    ExpectShape(view.Grid3, {{2200, 1200, 1100}, {9, 7, 7}});
    // Both grids take the window's background colour.
    EXPECT_EQ(view.Grid1.BackColor(), view.BackColor());
    EXPECT_EQ(view.Grid3.BackColor(), view.BackColor());
    EXPECT_EQ(view.lblVPmessage.Caption(),
              "The Vapour Pressure required is that of the chemical in the state at the data temperature. For "
              "solids, the cooled liquid vapour pressure is also calculated.");
    // The window is centred on the screen for an outer size of 7215 by 6030.
    EXPECT_EQ(view.Left(), (Screen::Width() - 7215) / 2);
    EXPECT_EQ(view.Top(), (Screen::Height() - 6030) / 2);
    ASSERT_EQ(view.SSTab1.Tabs(), 2);
    EXPECT_EQ(view.SSTab1.TabCaption(0), "Che&mical Properties");
    EXPECT_EQ(view.SSTab1.TabCaption(1), "Par&tition Coefficients");
    EXPECT_TRUE(view.SSTab1.Visible());

    // It opens on the first tab, even when the second was chosen last time.
    EXPECT_EQ(view.SSTab1.Tab(), 0);
    EXPECT_TRUE(view.Grid1.Widget()->isVisible());
    EXPECT_FALSE(view.Grid3.Widget()->isVisible());
    // The tab is reached by its access key, as a keyboard user would, and only the chosen tab's
    // grid is then visible.
    PressAccessKey(view, "Par&tition Coefficients");
    EXPECT_EQ(view.SSTab1.Tab(), 1);
    EXPECT_FALSE(view.Grid1.Widget()->isVisible());
    EXPECT_TRUE(view.Grid3.Widget()->isVisible());
    ASSERT_TRUE(view.cmdSP_OK.Press());
    EXPECT_FALSE(IsLoaded<frmChemParam>());
    // After OK, the main window's focus is on cmdPartC, not on the cmdSimP button that opened the
    // view.
    EXPECT_TRUE(m.cmdPartC.HasFocus());
    EXPECT_EQ(Open<frmChemParam>(m.cmdSimP).SSTab1.Tab(), 0);
}

TEST_F(ChemicalParametersTest, TypesTwoAndThreeShowOnlyTheGridOfTheirType)
{
    struct Case {
        const char* name;
        void (*simulation)();
        const std::vector<std::string>* labels;  // type, molar mass, data temperature
        const Cells* coefficients;
    };
    const Case cases[] = {
        {"type 2", ViewSimulations::BenzeneType2, &kBenzeneType2Labels, &kBenzeneType2Coefficients},
        {"type 3", ViewSimulations::NaphthaleneType3, &kNaphthaleneType3Labels, &kNaphthaleneType3Coefficients},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case computes anew and opens the window of types 2 and 3, not frmChemParam.
        frmMain& m = Computed(c.simulation);
        frmChemParam2& view = Open<frmChemParam2>(m.cmdSimP);
        EXPECT_FALSE(IsLoaded<frmChemParam>());
        EXPECT_EQ(view.Label3.Caption(), DeclCalcs::ChemName);
        EXPECT_EQ(view.Label6.Caption(), "Chemical Type");
        EXPECT_EQ(view.Label7.Caption(), (*c.labels)[0]);
        EXPECT_EQ(view.Label2.Caption(), "Molar Mass");
        EXPECT_EQ(view.Label4.Caption(), (*c.labels)[1]);
        EXPECT_EQ(view.Label5.Caption(), "Data Temperature");
        EXPECT_EQ(view.Label11.Caption(), (*c.labels)[2]);
        // Exactly one of the two grids is visible, chosen by the chemical type of the computation.
        const bool type2 = DeclCalcs::ChemType == 2;
        EXPECT_EQ(view.grdType2.Visible(), type2);
        EXPECT_EQ(view.grdType3.Visible(), !type2);
        if (type2) {
            ExpectCells(view.grdType2, 10, 3, *c.coefficients);
            // The grids of types 2 and 3 align their value columns with code 1 rather than the
            // code 7 of the type-1 grids.
            ExpectShape(view.grdType2, {{2200, 1200, 1100}, {9, 1, 1}});
        } else {
            ExpectCells(view.grdType3, 9, 2, *c.coefficients);
            ExpectShape(view.grdType3, {{2200, 1300}, {9, 1}});
        }
        EXPECT_EQ(view.grdType2.BackColor(), view.BackColor());
        EXPECT_EQ(view.grdType3.BackColor(), view.BackColor());
        // Only the horizontal position is checked, centred for a width of 6420.
        EXPECT_EQ(view.Left(), (Screen::Width() - 6420) / 2);
        ASSERT_TRUE(view.cmdSP_OK.Press());
        EXPECT_FALSE(IsLoaded<frmChemParam2>());
        EXPECT_TRUE(m.cmdPartC.HasFocus());
        UnloadAll();
        FlushUnloaded();
    }
}

TEST_F(ChemicalParametersTest, HelpGreysTheTitleStripOfEitherWindowUntilTheViewerCloses)
{
    const std::string title = "Help  -  Chemical Parameters";
    // The view is opened from a fresh computation. Its title strip is Label1, and both windows are
    // closed through frmHelp3's close button.
    frmChemParam& one = Open<frmChemParam>(Computed(ViewSimulations::NaphthaleneSolid).cmdSimP);
    // Each window has its own help key, CHEMPARAM here and CHEMPARAM2 for the second, under one
    // viewer title.
    ExpectHelpGreysStrip(one, one.Label1, one.cmdSP_Help, "CHEMPARAM", title, &frmHelp3::cmdClose);
    // The first window is unloaded and flushed, so the second computation starts without it.
    UnloadAll();
    FlushUnloaded();
    frmChemParam2& two = Open<frmChemParam2>(Computed(ViewSimulations::BenzeneType2).cmdSimP);
    ExpectHelpGreysStrip(two, two.Label1, two.cmdSP_Help, "CHEMPARAM2", title, &frmHelp3::cmdClose);
}

}  // namespace
