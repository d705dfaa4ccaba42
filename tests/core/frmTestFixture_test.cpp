// The window tests' own program folder: copies of the databases, failures seen as message
// boxes, unanswered message boxes caught.
#include "chemical_input/ChemTable.h"
#include "frmTestFixture.h"

#include <gtest/gtest-spi.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const fs::path& Shipped()
{
    static const fs::path folder = ToStdString(QCoreApplication::applicationDirPath());
    return folder;
}

class FixtureTest : public WindowTest {};

TEST_F(FixtureTest, TheDatabasesAreCopiesInTheTestsOwnFolderAlsoAfterStartUp)
{
    StartProgram();
    for (const auto& [path, name] : {std::pair{ChemDB(), "PvChemDB.mdb"}, std::pair{EnvDB(), "PvEnv.mdb"}}) {
        EXPECT_EQ(fs::path(path), ProgramDir() / "DataFile" / name);
        EXPECT_EQ(Bytes(path), Bytes(Shipped() / "DataFile" / name)) << name;
    }
    EXPECT_NE(ProgramDir(), Shipped());
    // The help documents and pictures are the shipped ones.
    EXPECT_TRUE(fs::exists(ProgramDir() / "HelpFile" / "General.rtf"));
    EXPECT_FALSE(LoadPicture(DeclCalcs::ProgramFolder + "/Images/Check.ico").IsEmpty());

    // A row written through the program lands in the copy only.
    DataControl dc;
    ChemTable::Open(dc);
    const size_t before = dc.RecordCount();
    ASSERT_TRUE(dc.AddNew());
    ChemRecord r{"Fixture chemical", "2", "100", "25", {}, {"0.1", "1", "2", "3", "4", "5"}, {}};
    ASSERT_TRUE(ChemTable::WriteRow(dc, r));
    ChemTable::Open(dc);
    EXPECT_EQ(dc.RecordCount(), before + 1);
    EXPECT_NE(Bytes(ChemDB()), Bytes(Shipped() / "DataFile" / "PvChemDB.mdb"));
}

TEST_F(FixtureTest, ADatabaseFailureReachesTheTestAsAMessageBox)
{
    DeclCalcs::ChemDBPath = (ProgramDir() / "no-such-folder" / "PvChemDB.mdb").string();
    TestSeam::QueueMsgBoxAnswer(vbOK);
    DataControl dc;
    ChemTable::Open(dc);
    EXPECT_TRUE(dc.Eof());
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, "Chemical Database");
}

TEST_F(FixtureTest, AMessageBoxLeftUnansweredFailsTheTest)
{
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    EXPECT_EQ(MsgBox("Answered", 49, "Question"), vbCancel);
    ExpectEveryMessageBoxAnswered();

    EXPECT_EQ(MsgBox("Delete it?", 49, "Question"), vbOK);
    EXPECT_NONFATAL_FAILURE(ExpectEveryMessageBoxAnswered(), "Delete it?");
    TestSeam::Reset();  // this test's own failure is the one expected above
}

}  // namespace
