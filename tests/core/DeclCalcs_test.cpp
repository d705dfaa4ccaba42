#include "core/DeclCalcs.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace DeclCalcs;

namespace {

static_assert(std::is_same_v<decltype(ChemType), float>);
static_assert(std::is_same_v<decltype(SimFileNo), int16_t>);
// CompArray must hold exactly eight floats, indexed 0 to 7.
static_assert(sizeof(CompArray) / sizeof(float) == 8, "elements 0 to 7");

class StartValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllForTests();
        // This is set after the reset so that nothing the reset does can change the folder that
        // both database paths are built under.
        ProgramFolder = "/opt/partivo";
    }
};

TEST_F(StartValues, ProgramStartIsEmptyUntilInitVariables)
{
    EXPECT_EQ(VersionText, "");
    EXPECT_EQ(MakerLine, "");
    EXPECT_EQ(SimFileNo, 0);
    EXPECT_EQ(ChemDBPath, "");
    EXPECT_FALSE(SaveForm);
}

TEST_F(StartValues, InitVariablesSetsSignsTextsPathsAndFlags)
{
    // The flags and texts are set first, so the test shows that InitVariables clears them rather
    // than finding them already empty.
    SaveForm = RestoreForm = true;
    HelpTopic = "ChemProp";
    DBMode = "ADD";
    InitVariables();

    EXPECT_EQ(DegSign, "\u00B0");
    EXPECT_EQ(CubeSign, "\u00B3");
    EXPECT_EQ(MicroSign, "\u00B5");
    EXPECT_EQ(MicroSign2, "\u00B5");
    EXPECT_EQ(CircledC, "\u00A9");
    EXPECT_EQ(VersionText, "Version 3.00");
    EXPECT_EQ(ReleaseText, "September 2004.");
    // lead word, blank, circled C, blank, holder, " - ", year
    const std::string lead = "Copyright \u00A9 the Partivo maintainers - ";
    // rfind at position 0 is a prefix test. The year is not pinned to a value; the remainder must
    // be exactly four digits.
    ASSERT_EQ(MakerLine.rfind(lead, 0), 0u) << MakerLine;
    const std::string year = MakerLine.substr(lead.size());
    EXPECT_TRUE(year.size() == 4 && year.find_first_not_of("0123456789") == std::string::npos) << year;

    EXPECT_EQ(ChemDBPath, "/opt/partivo/DataFile/PvChemDB.mdb");
    EXPECT_EQ(EnvDBPath, "/opt/partivo/DataFile/PvEnv.mdb");

    EXPECT_FALSE(SaveForm);
    EXPECT_FALSE(RestoreForm);
    EXPECT_EQ(HelpTopic, "");
    EXPECT_EQ(DBMode, "");
    EXPECT_EQ(SimFileNo, 1);
}

TEST_F(StartValues, SecondRunChangesNothingAndLeavesTheSimulationAlone)
{
    InitVariables();
    ChemType = 2;
    SimID = "run 7";
    Vol[Air] = 1e14f;
    Z[Water] = 1;
    const std::string maker = MakerLine;
    InitVariables();
    EXPECT_EQ(MakerLine, maker);
    EXPECT_EQ(SimFileNo, 1);
    EXPECT_EQ(ChemType, 2.0f);
    EXPECT_EQ(SimID, "run 7");
    EXPECT_EQ(Vol[Air], 1e14f);
    EXPECT_EQ(Z[Water], 1.0f);
}

}  // namespace
