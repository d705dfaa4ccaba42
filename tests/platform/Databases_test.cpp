// The databases that the build makes from the seeds beside the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chemical_input/ChemTable.h"
#include "core/Calculations.h"
#include "core/DeclCalcs.h"
#include "core/NumberRules.h"
#include "environment_input/EnvTable.h"
#include "platform/DataControl.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Resolves the running test binary through the Linux /proc link, so the folder is the build output
// that also holds the database tool and the DataFile folder with the shipped databases.
fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Steps up two levels from the test-data folder into data/DataFile; lexically_normal folds the
// ".." parts by text alone, without looking at the disk.
fs::path SeedFolder() { return (fs::path(PARTIVO_TEST_DATA) / ".." / ".." / "data" / "DataFile").lexically_normal(); }

// Reads the whole file as raw bytes so a database can be compared before and after a rebuild; a
// file that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the build's database tool on one seed and table name, writing to out; each path is wrapped
// in single quotes for the shell, all output is discarded, and the raw std::system status comes
// back, 0 when the tool succeeded.
int MakeDatabase(const fs::path& seed, const std::string& table, const fs::path& out)
{
    const std::string cmd = "'" + (ProgramFolder() / "partivo_makedb").string() + "' '" + seed.string() + "' " +
                            table + " '" + out.string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

class DatabasesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every error report raised while a test runs is kept in reports_, so a test can assert
        // that opening a table reported nothing.
        DataControl::SetErrorReport([this](const std::string&, const std::string& text) { reports_.push_back(text); });
    }
    void TearDown() override
    {
        // The installed handler captures this, so it must be removed before the fixture goes, or a
        // later report would write into a destroyed vector.
        DataControl::SetErrorReport(nullptr);
    }
    TempFolder temp_{"partivo-db"};
    // Bound to the temporary folder's path; temp_ is declared first, so it is built before this
    // reference is taken.
    const fs::path& dir_ = temp_.Path();
    std::vector<std::string> reports_;
};

TEST_F(DatabasesTest, TheProgramFolderHoldsTheShippedChemicals)
{
    DataControl dc;
    OpenTable(dc, (ProgramFolder() / "DataFile" / "PvChemDB.mdb").string(), ChemTable::kTable);
    // The streamed message is only evaluated when the assertion fails, so reports_[0] is never
    // read from an empty vector.
    ASSERT_TRUE(reports_.empty()) << reports_[0];
    int type1 = 0, type2 = 0, type3 = 0;
    for (; !dc.Eof(); dc.MoveNext()) {
        const auto type = dc.Fields("Type").Text();
        // Each comparison adds 0 or 1, counting the rows of each chemical type.
        type1 += type == "1";
        type2 += type == "2";
        type3 += type == "3";
        // value_or(0) turns a missing or unreadable molar mass into a failed check rather than a
        // skipped one.
        EXPECT_GT(dc.Fields("MW").Number().value_or(0), 0) << *dc.Name();
        EXPECT_EQ(dc.Fields("PropertyTemp").Number(), 25.0) << *dc.Name();
    }
    EXPECT_GE(type1, 25);
    EXPECT_GE(type2, 1);
    EXPECT_GE(type3, 1);

    // The shared path is pointed at the same shipped file before Search, which is handed only the
    // control and a name.
    DeclCalcs::ChemDBPath = (ProgramFolder() / "DataFile" / "PvChemDB.mdb").string();
    // Searched in capitals while the stored name is "Benzene", so the search has to ignore case.
    ASSERT_TRUE(ChemTable::Search(dc, "BENZENE"));
    EXPECT_EQ(dc.Name(), "Benzene");
    ChemRecord benzene;
    ASSERT_TRUE(ChemTable::ReadRow(dc, benzene));
    EXPECT_EQ(benzene.Type, "1");
    EXPECT_EQ(benzene.MW, "78.11");
    EXPECT_EQ(benzene.Type1, (std::array<std::string, 4>{"1780", "12700", "5.5", "2.13"}));
    // A name with commas and an apostrophe still has to be found by an exact walk.
    ASSERT_TRUE(WalkToExact(dc, "p,p'-DDT"));
    EXPECT_EQ(dc.Fields("VP").Number(), 2.0e-5);
}

TEST_F(DatabasesTest, TheProgramFolderHoldsTheShippedEnvironmentsStandardOnesFirst)
{
    DataControl dc;
    OpenTable(dc, (ProgramFolder() / "DataFile" / "PvEnv.mdb").string(), EnvTable::kTable);
    ASSERT_TRUE(reports_.empty()) << reports_[0];
    // Filling the name list leaves the first row current, which the comparison below relies on.
    const auto names = ListNames(dc);
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "Default");
    EXPECT_EQ(names[1], "Tavix - standard environment");
    EnvRecord def{"Default", {"1e14", "2e11", "9e9", "1e8", "1e6", "2e5", "2000", "2400", "2400", "2400", "1000",
                              "2000", "0.02", "0.04", "0.2", "0.05"}};
    EXPECT_TRUE(EnvTable::SameValues(dc, def));  // the first row is current after the list fill
    EnvRecord tavix = def;
    // The second shipped environment differs from the default only in these two values.
    tavix.Values[2] = "1.8e10";
    tavix.Values[3] = "5e8";
    dc.MoveNext();
    EXPECT_TRUE(EnvTable::SameValues(dc, tavix));
    // The current row is now the second one, so it must not match the default's values.
    EXPECT_FALSE(EnvTable::SameValues(dc, def));
}

// The type-2 and type-3 versions of a chemical spread over the "Default" environment as its
// type-1 values do.
TEST_F(DatabasesTest, TheThreeTypesOfAShippedChemicalGiveOneDistribution)
{
    using namespace DeclCalcs;
    DataControl env;
    OpenTable(env, (ProgramFolder() / "DataFile" / "PvEnv.mdb").string(), EnvTable::kTable);
    // The environment row is read once and reused for every chemical below.
    ASSERT_TRUE(WalkToExact(env, "Default"));
    EnvRecord def;
    ASSERT_TRUE(EnvTable::ReadRow(env, def));
    DataControl chem;
    OpenTable(chem, (ProgramFolder() / "DataFile" / "PvChemDB.mdb").string(), ChemTable::kTable);
    // Each chemical is read in three forms: its own row and the "(type 2)" and "(type 3)" rows.
    for (const std::string base : {"Benzene", "Naphthalene"}) {
        std::vector<std::array<float, 8>> shares;
        for (const std::string& name : {base, base + " (type 2)", base + " (type 3)"}) {
            ASSERT_TRUE(WalkToExact(chem, name)) << name;
            ChemRecord r;
            ASSERT_TRUE(ChemTable::ReadRow(chem, r));
            // Clears the shared calculation state so nothing from the previous chemical carries
            // into this run.
            ResetAllForTests();
            ChemType = static_cast<float>(Val(r.Type));
            MolMass = static_cast<float>(Val(r.MW));
            DataTemp = static_cast<float>(Val(r.PropertyTemp));
            // The property temperature is in degrees Celsius; adding 273.15 gives kelvin, e.g. 25
            // becomes 298.15.
            TempK = static_cast<float>(DataTemp + 273.15);
            Den[1] = static_cast<float>(2938.425 / 8.314 / TempK);
            // One table of target variables per chemical type; the row's type picks the table that
            // TypeValues fills in order, so the count of values has to fit the chosen table.
            float* type1[] = {&WatSol, &VP, &MP, &LogKow};
            float* type2[] = {&Kaw, &Ksoil_wat, &Ksed_wat, &Kpart_wat, &BCF_Fish, &Kaer_wat};
            float* type3[] = {&Kwat_air, &Ksoil_air, &Ksed_air, &Kpart_air, &KFish_air, &Kaer_air};
            const auto values = ChemTable::TypeValues(r);
            float** vars = r.Type == "1" ? type1 : r.Type == "2" ? type2 : type3;
            for (size_t i = 0; i < values.size(); ++i) *vars[i] = static_cast<float>(Val(values[i]));
            // Environment values map by position: Values[0..6] are the volumes of compartments 1
            // to 7, Values[7..11] the densities of 3 to 7 (i=3 reads Values[7]), Values[12..14]
            // the organic carbon of 3 to 5 (i=3 reads Values[12]) and Values[15] the lipid value.
            for (int i = 1; i <= 7; ++i) Vol[i] = static_cast<float>(Val(def.Values[i - 1]));
            for (int i = 3; i <= 7; ++i) Den[i] = static_cast<float>(Val(def.Values[i + 4]));
            for (int i = 3; i <= 5; ++i) OC[i] = static_cast<float>(Val(def.Values[i + 9]));
            Den[2] = 1000;
            Lipid = static_cast<float>(Val(def.Values[15]));
            EmisKg = 1000;
            CalcDistribution();
            // An empty reason means the distribution was calculated.
            ASSERT_EQ(CalcFailReason, "") << name;
            std::array<float, 8> pct{};
            // Shares are kept for compartments 1 to 7; slot 0 stays unused.
            for (int i = 1; i <= 7; ++i) pct[i] = AmtPct[i];
            shares.push_back(pct);
        }
        for (size_t t = 1; t < shares.size(); ++t) {
            for (int i = 1; i <= 7; ++i) {
                // Types 2 and 3 must match type 1 within a relative 1e-4, e.g. a share of 40 may
                // differ by at most 0.004.
                EXPECT_NEAR(shares[t][i], shares[0][i], 1e-4 * shares[0][i]) << base << " type " << t + 1 << ", compartment " << i;
            }
        }
    }
    // Leaves the shared state reset for the tests that follow.
    ResetAllForTests();
}

TEST_F(DatabasesTest, TheBuildLeavesAnExistingDatabaseUntouched)
{
    // The first build into the empty folder creates the database from the seed.
    const fs::path out = dir_ / "PvEnv.mdb";
    ASSERT_EQ(MakeDatabase(SeedFolder() / "PvEnv.seed", "Env", out), 0);
    {
        DataControl dc;
        OpenTable(dc, out.string(), EnvTable::kTable);
        // The user's edits: one row added and the seed's "Default" row deleted, so a rebuild that
        // rewrote the file would bring "Default" back and lose "My own".
        ASSERT_TRUE(dc.AddNew());
        EnvRecord mine{"My own", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0", "0", "0", "0"}};
        ASSERT_TRUE(EnvTable::WriteRow(dc, mine));
        ASSERT_TRUE(WalkToExact(dc, "Default"));
        ASSERT_TRUE(dc.Delete());
    }
    // Both contents and modification time are kept, so even a rewrite with identical bytes would
    // fail the time check.
    const std::string before = Bytes(out);
    const auto stamp = fs::last_write_time(out);
    ASSERT_EQ(MakeDatabase(SeedFolder() / "PvEnv.seed", "Env", out), 0);
    EXPECT_EQ(Bytes(out), before);
    EXPECT_EQ(fs::last_write_time(out), stamp);
    DataControl dc;
    OpenTable(dc, out.string(), EnvTable::kTable);
    const auto names = ListNames(dc);
    EXPECT_EQ(names.back(), "My own");
    EXPECT_EQ(names.front(), "Tavix - standard environment");
    // Only the database remains in the folder, so the tool left no temporary or backup file beside
    // it.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir_), {}).size(), 1u);  // no leftovers
}

TEST_F(DatabasesTest, ABadSeedMakesNoDatabase)
{
    // Three seeds the tool must reject: a value that is not a number, a header that does not list
    // the expected columns, and a row with a blank name.
    const struct {
        const char* name;
        const char* text;
    } seeds[] = {
        {"bad-number.seed", "EnvName | VolAir\nX | lots\n"},
        {"bad-header.seed", "EnvName | VolWater\n"},
        {"no-name.seed",
         "EnvName | VolAir | VolWater | VolSoil | VolSed | VolSusSed | VolFish | VolAerosol | DenSoil | DenSed | "
         "DenSusSed | DenFish | DenAerosol | OCSoil | OCSed | OCSusSed | Lipid\n | 1\n"},
    };
    for (const auto& s : seeds) {
        const fs::path seed = dir_ / s.name;
        std::ofstream(seed) << s.text;
        const fs::path out = dir_ / "out.mdb";
        // A non-zero status means the tool refused the seed, and no partial database may be left
        // at out.
        EXPECT_NE(MakeDatabase(seed, "Env", out), 0) << s.name;
        EXPECT_FALSE(fs::exists(out)) << s.name;
        // Each seed is removed so the folder can be checked empty at the end.
        fs::remove(seed);
    }
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
