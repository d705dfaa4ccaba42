// The environmental parameters view: every cell of its grid, in the compartment display order,
// with the air density of the chemical's data temperature; its layout, and its OK and Help.
#include "ViewTestFixture.h"

#include "core/frmHelp2.h"
#include "output/frmEnvParam.h"

namespace {

// Expected texts from tests/data/views/golden.py: air at 25 and at 5.5 degrees.
const Cells kNaphthaleneSolidEnvironment{
    {"", "Volume", "Density", "   Organic Carbon", "Fish Lipid"},
    {"", " m\u00B3", " kg/m\u00B3", "g/g", "g/g"},
    {"Air", "1.00E+14", "1.19", "-", "-"},
    {"  Aerosol", "2000", "2000", "-", "-"},
    {"Water", "2.00E+11", "1000", "-", "-"},
    {"  Suspended Particles", "1.00E+06", "2400", "0.200", "-"},
    {"  Fish", "2.00E+05", "1000", "-", "0.0500"},
    {"Soil", "9.00E+09", "2400", "0.0200", "-"},
    {"Sediment", "1.00E+08", "2400", "0.0400", "-"},
    {},
    {},
    {},
};
// Matches the 25 degree table except for the air density, 1.27 instead of 1.19 kg/m³, because
// colder air is denser. In both tables the three trailing rows of the 12-row grid stay empty.
const Cells kBenzeneAtMeltingPointEnvironment{
    {"", "Volume", "Density", "   Organic Carbon", "Fish Lipid"},
    {"", " m\u00B3", " kg/m\u00B3", "g/g", "g/g"},
    {"Air", "1.00E+14", "1.27", "-", "-"},
    {"  Aerosol", "2000", "2000", "-", "-"},
    {"Water", "2.00E+11", "1000", "-", "-"},
    {"  Suspended Particles", "1.00E+06", "2400", "0.200", "-"},
    {"  Fish", "2.00E+05", "1000", "-", "0.0500"},
    {"Soil", "9.00E+09", "2400", "0.0200", "-"},
    {"Sediment", "1.00E+08", "2400", "0.0400", "-"},
    {},
    {},
    {},
};

class EnvironmentalParametersTest : public ViewTest {};

TEST_F(EnvironmentalParametersTest, ShowsTheEnvironmentOfTheLastCompute)
{
    // Pairs a simulation setter with the grid it should produce. Type 2 reuses the 25 degree
    // table.
    struct Case {
        const char* name;
        void (*simulation)();
        const Cells* cells;
    };
    const Case cases[] = {
        {"type 1 at 25 degrees", ViewSimulations::NaphthaleneSolid, &kNaphthaleneSolidEnvironment},
        {"type 1 at 5.5 degrees", ViewSimulations::BenzeneAtMeltingPoint, &kBenzeneAtMeltingPointEnvironment},
        // With the air density that the chemical dialog works out at 25 degrees.
        {"type 2", ViewSimulations::BenzeneType2, &kNaphthaleneSolidEnvironment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Computed runs the simulation, and the view is opened by pressing cmdPartC on the main
        // window it returns.
        frmMain& m = Computed(c.simulation);
        frmEnvParam& view = Open<frmEnvParam>(m.cmdPartC);
        EXPECT_EQ(view.Label2.Caption(), "Default");
        ExpectCells(view.Grid1, 12, 6, *c.cells);
        // Every case unloads and flushes, so the next case opens a view loaded after its own
        // Compute.
        UnloadAll();
        FlushUnloaded();
    }
}

TEST_F(EnvironmentalParametersTest, LayoutOkAndHelp)
{
    frmMain& m = Computed(ViewSimulations::BenzeneLiquid);
    frmEnvParam& view = Open<frmEnvParam>(m.cmdPartC);
    // The first list holds the six column widths, and the second list is compared exactly as
    // given.
    ExpectShape(view.Grid1, {{2000, 1000, 1000, 1600, 1300, Grid::kDefaultColWidth}, {9, 1, 4, 4, 4, 4}});
    EXPECT_EQ(view.Grid1.Left(), 240);
    EXPECT_EQ(view.Grid1.BackColor(), view.BackColor());
    // Centred for a 7710 by 4620 form. For example, a screen 15360 wide gives Left = (15360 −
    // 7710) / 2 = 3825.
    EXPECT_EQ(view.Left(), (Screen::Width() - 7710) / 2);
    EXPECT_EQ(view.Top(), (Screen::Height() - 4620) / 2);

    // The help topic must be ENVPARAM with its own title, and the help form is closed through
    // Command1.
    ExpectHelpGreysStrip(view, view.Label1, view.cmdPC_Help, "ENVPARAM", "Help  -  Environmental Parameters",
                         &frmHelp2::Command1);

    // OK unloads the view and hands the focus to cmdPhasP on the main window.
    ASSERT_TRUE(view.cmdPC_OK.Press());
    EXPECT_FALSE(IsLoaded<frmEnvParam>());
    EXPECT_TRUE(m.cmdPhasP.HasFocus());
}

}  // namespace
