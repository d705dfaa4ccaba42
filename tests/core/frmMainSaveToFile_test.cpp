// The main window's Save To File: the results file written under the chosen name, and a failed
// write that changes nothing.
#include "frmTestFixture.h"
#include "support/FileSizeLimit.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveToFileTest : public WindowTest {
protected:
    frmMain& Computed()
    {
        frmMain& m = StartProgram();
        SetComputableSimulation();
        DeclCalcs::SimID = "Run 1";
        DeclCalcs::CalcDistribution();
        EXPECT_TRUE(DeclCalcs::CalcFailReason.empty());
        m.EnableOutputGroup(true);
        return m;
    }

    TempFolder folder_;
};

TEST_F(SaveToFileTest, TheChosenFileHoldsTheSimulationAndTheNextNameIsProposed)
{
    frmMain& m = Computed();
    const fs::path path = folder_.Path() / "Sim1.csv";
    TestSeam::QueueSaveAnswer(path.string());
    ASSERT_TRUE(m.cmdFile.Press());
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    const std::string file = ReadFile(path);
    EXPECT_EQ(file.substr(0, 15), "Partivo Model\r\n");
    EXPECT_NE(file.find("\r\nSimulation ID,Run 1\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nCHEMICAL NAME,Test chemical,\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nChemical Type, 2 \r\n"), std::string::npos);
    EXPECT_TRUE(file.ends_with(", 100 \r\n"));
    EXPECT_EQ(DeclCalcs::SimFileNo, 2);
    EXPECT_TRUE(m.cmdAbout.HasFocus());
    EXPECT_FALSE(Screen::IsHourglass());

    TestSeam::QueueSaveAnswer("");
    ASSERT_TRUE(m.cmdFile.Press());
    EXPECT_EQ(TestSeam::SaveDialogs()[1].fileName, "Sim2");
}

// Root may write into any folder, so the save runs under an ordinary user id there.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        if (::geteuid() == 0) switched_ = ::seteuid(65534) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (switched_) (void)::seteuid(0);
    }
    bool Ready() const { return ::geteuid() != 0; }

private:
    bool switched_ = false;
};

TEST_F(SaveToFileTest, AFailedWriteInAReadOnlyFolderKeepsTheOldFileAndTheNumber)
{
    frmMain& m = Computed();
    const fs::path readOnly = folder_.Path() / "read-only";
    fs::create_directory(readOnly);
    const fs::path path = readOnly / "Sim1.csv";
    std::ofstream(path, std::ios::binary) << "older results\r\n";
    ::chmod(folder_.Path().c_str(), 0755);
    ::chmod(path.c_str(), 0644);
    ::chmod(readOnly.c_str(), 0555);

    TestSeam::QueueSaveAnswer(path.string());
    TestSeam::QueueMsgBoxAnswer(1);
    {
        AsOrdinaryUser user;
        ASSERT_TRUE(user.Ready());
        ASSERT_TRUE(m.cmdFile.Press());
    }
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find(path.string()), std::string::npos);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("Permission denied"), std::string::npos);
    EXPECT_EQ(ReadFile(path), "older results\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(readOnly), fs::directory_iterator()), 1);
    EXPECT_EQ(DeclCalcs::SimFileNo, 1);
    EXPECT_FALSE(Screen::IsHourglass());
}

// Under a file-size limit the write fails as on a full disk: told, the old file and the number
// kept, no temporary file left, and the program (with its simulation) still there.
TEST_F(SaveToFileTest, AWritePastTheFileSizeLimitIsToldAndKeepsTheOldFile)
{
    frmMain& m = Computed();
    const fs::path path = folder_.Path() / "Sim1.csv";
    std::ofstream(path, std::ios::binary) << "older results\r\n";
    TestSeam::QueueSaveAnswer(path.string());
    TestSeam::QueueMsgBoxAnswer(1);
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.Set());
        ASSERT_TRUE(m.cmdFile.Press());
    }
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, "The results file could not be written:\r\n" + path.string() + "\r\nFile too large.");
    EXPECT_EQ(ReadFile(path), "older results\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1);
    EXPECT_EQ(DeclCalcs::SimFileNo, 1);
    EXPECT_TRUE(m.cmdFile.Enabled());
    EXPECT_EQ(DeclCalcs::SimID, "Run 1");
}

// A name that stands for a named pipe, here through a link, is not replaced: the message names
// the pipe, which stays a pipe with nothing added beside it, and the simulation is still there.
TEST_F(SaveToFileTest, APipeIsRefusedWithItsNameAndStaysAPipe)
{
    frmMain& m = Computed();
    const fs::path pipe = folder_.Path() / "pipe";
    ASSERT_TRUE(SpecialFiles::MakeFifo(pipe));
    const fs::path link = folder_.Path() / "Sim1.csv";
    fs::create_symlink("pipe", link);
    const std::vector<std::string> names = NamesIn(folder_.Path());
    // The dialog's answer stands for the name chosen and Yes to replacing it.
    TestSeam::QueueSaveAnswer(link.string());
    TestSeam::QueueMsgBoxAnswer(1);
    ASSERT_TRUE(m.cmdFile.Press());
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text,
              "The results file could not be written:\r\n" + link.string() + "\r\n" + pipe.string() +
                  " is a named pipe (FIFO), and a save can only replace a file.");
    EXPECT_EQ(SpecialFiles::KindAt(pipe), S_IFIFO);
    EXPECT_EQ(SpecialFiles::KindAt(link), S_IFLNK);
    EXPECT_EQ(NamesIn(folder_.Path()), names);
    EXPECT_EQ(DeclCalcs::SimFileNo, 1);
    EXPECT_TRUE(m.cmdFile.Enabled());
    EXPECT_EQ(DeclCalcs::SimID, "Run 1");
    EXPECT_EQ(DeclCalcs::ChemName, "Test chemical");
    EXPECT_FALSE(Screen::IsHourglass());
}

}  // namespace
