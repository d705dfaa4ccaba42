// The environment database operation dialog on a real database file: each mode adds, changes or
// deletes the row and the environment dialog's list and boxes follow; refused writes change
// nothing and are told once; the standard environments survive every attempt.
#include "EnvDialogFixture.h"

#include "chemical_input/frmDBMess.h"
#include "core/frmHelp1.h"
#include "environment_input/frmDbOpEnv.h"
#include "support/FileSizeLimit.h"

#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace {

using namespace DeclCalcs;

// Names of stored rows; PickName compares them exactly, so they must match the file's spelling.
const std::string kLake = "Lake district (10 000 km2, 20 % water)";
const std::string kArid = "Arid inland region (10 000 km2)";

// Adds to the environment dialog fixture a way to open the operation dialog directly in any mode,
// and the checks made after it closes.
class DbOpEnvTest : public EnvDialogTest {
protected:
    // The environment dialog in `mode` for the operation dialog, as Save, Delete or the
    // record-differs dialog leave it, and the operation dialog shown over it.
    frmDbOpEnv& OpenOperation(frmEnvProp& d, const std::string& mode)
    {
        // The operation dialog takes its mode and kind from these globals, so they are set before
        // Show; the captions checked in the tests change with DBMode.
        DBMode = mode;
        DBKind = "Environment";
        // Label1 goes gray as the callers leave it; ExpectClosedCleanly checks that closing
        // restores 0x404000.
        d.Label1.SetBackColor(0x808080);
        Form<frmDbOpEnv>().Show(ShowStyle::Modal);
        return Form<frmDbOpEnv>();
    }

    // The sixteen value captions gathered as a record, so they compare directly with Shown and
    // Stored.
    static std::array<std::string, 16> Labels(frmDbOpEnv& op) { return op.ShownRecord().Values; }

    // After OK the dialog is unloaded and the mode, the new name and the NewEnv flag are cleared;
    // the environment dialog stays visible with its label colour restored.
    void ExpectClosedCleanly(frmEnvProp& d)
    {
        EXPECT_FALSE(IsLoaded<frmDbOpEnv>());
        EXPECT_EQ(DBMode, "");
        EXPECT_EQ(NewEnvDBName, "");
        EXPECT_FALSE(NewEnv);
        EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
        EXPECT_TRUE(d.Visible());
    }
};

TEST_F(DbOpEnvTest, AddStoresTheRowAsTypedAndSelectsIt)
{
    frmEnvProp& d = Open();
    // Set for an environment not yet stored; with it, Save opens the operation dialog for an
    // addition, as the captions below show.
    NewEnv = true;
    // Quotes, a semicolon and a comment marker in the name must come back from the file and the
    // list unchanged.
    d.cboEnvName.Type("O'Brien's \"valley\"; DROP TABLE Env; --");
    // Values typed in forms the file does not keep: the dialog shows them as typed, while the file
    // gives back 10000000000000 and 0.25.
    d.txtVol[0].Type("1.0e13");
    d.txtDen[3].Type("1000.0");
    d.txtOC[2].Type(".25");
    const std::string name = d.cboEnvName.Text();
    const auto typed = Shown(d);
    d.cmdSave.Press();

    frmDbOpEnv& op = Form<frmDbOpEnv>();
    ASSERT_TRUE(op.Visible());
    EXPECT_EQ(op.Label23.Caption(), "Environment Addition");
    EXPECT_EQ(op.Label1.Caption(), "\n\rThe following addition will be made to the\n\rEnvironment Database.");
    EXPECT_EQ(op.cmdDB_OK.Caption(), "&Add");
    EXPECT_EQ(op.lblEnvName.Caption(), name);
    EXPECT_EQ(Labels(op), typed);  // the texts exactly as typed
    // lblDen[5] and lblDen[6] carry the air and water densities, which are not among the sixteen
    // stored values.
    EXPECT_EQ(op.lblDen[5].Caption(), d.lblDensity[0].Caption());
    EXPECT_EQ(op.lblDen[6].Caption(), "1000");
    EXPECT_EQ(op.lblColumn[0].Caption(), "Volume\n\rm\u00B3");
    EXPECT_FALSE(op.Image1.Picture().IsEmpty());
    EXPECT_EQ(d.Label1.BackColor(), 0x808080u);

    // The new name is expected at the end of the list, read afresh from the file.
    const std::vector<std::string> before = StoredNames();
    op.cmdDB_OK.Press();
    ExpectClosedCleanly(d);
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    std::vector<std::string> expected = before;
    expected.push_back(name);
    EXPECT_EQ(StoredNames(), expected);  // as the next run will find it
    ASSERT_TRUE(Stored(name));
    EXPECT_EQ(Stored(name)->Values[0], "10000000000000");
    EXPECT_EQ(Stored(name)->Values[14], "0.25");
    EXPECT_EQ(List(d), expected);
    EXPECT_EQ(d.cboEnvName.Text(), name);
    // After the addition the boxes show the file's form of the numbers, not the typed text.
    EXPECT_EQ(Shown(d), Stored(name)->Values);

    // Saved and compared again: equal, so nothing more to save.
    TestSeam::QueueMsgBoxAnswer(vbOK);
    d.cmdSave.Press();
    EXPECT_EQ(TestSeam::MsgBoxes().at(0).title, "Cannot Save Current Environment");
}

TEST_F(DbOpEnvTest, ChangeOverwritesTheRowFoundIgnoringCaseNameIncluded)
{
    frmEnvProp& d = Open();
    // Only the first letter's case changes, so the row is found ignoring case and takes the new
    // spelling as its name.
    PickName(d, kLake);
    std::string lower = kLake;
    lower[0] = 'l';
    d.cboEnvName.Type(lower);
    d.txtVol[2].Type("9.5e8");
    d.txtLipid.Type("0.08");
    // Called before OpenOperation, which does not go through Save.
    d.AssignValues();
    frmDbOpEnv& op = OpenOperation(d, "CHANGE");
    EXPECT_EQ(op.Label23.Caption(), "Environment Change");
    EXPECT_EQ(op.cmdDB_OK.Caption(), "C&hange");
    EXPECT_EQ(op.lblEnvName.Caption(), lower);
    EXPECT_EQ(op.lbllipid.Caption(), "0.08");

    const size_t rows = StoredNames().size();
    op.cmdDB_OK.Press();
    ExpectClosedCleanly(d);
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    // The row is overwritten, not added: the count stays the same and the old spelling is gone,
    // since Stored looks up the exact name.
    EXPECT_EQ(StoredNames().size(), rows);
    EXPECT_FALSE(Stored(kLake));
    ASSERT_TRUE(Stored(lower));
    EXPECT_EQ(Stored(lower)->Values[2], "950000000");
    EXPECT_EQ(Stored(lower)->Values[15], "0.08");
    // The renamed row keeps its place in the list.
    EXPECT_EQ(List(d)[2], lower);
    EXPECT_EQ(d.cboEnvName.Text(), lower);
    EXPECT_EQ(Shown(d), Stored(lower)->Values);
}

TEST_F(DbOpEnvTest, DeleteRemovesTheRowAndShowsTheFirstOne)
{
    frmEnvProp& d = Open();
    PickName(d, kArid);
    // The name is retyped in another case with the values untouched: DBMode is DELETE, and the row
    // is found ignoring case.
    d.cboEnvName.Type("arid inland region (10 000 km2)");
    d.cmdDBDel.Press();
    frmDbOpEnv& op = Form<frmDbOpEnv>();
    ASSERT_EQ(DBMode, "DELETE");
    EXPECT_EQ(op.Label23.Caption(), "Environment Deletion");
    EXPECT_EQ(op.cmdDB_OK.Caption(), "&Delete");
    EXPECT_EQ(Labels(op), Stored(kArid)->Values);  // as stored, without air and water densities
    EXPECT_EQ(op.lblDen[5].Caption(), "");
    EXPECT_EQ(op.lblDen[6].Caption(), "");

    op.cmdDB_OK.Press();
    ExpectClosedCleanly(d);
    EXPECT_FALSE(Stored(kArid));
    // One row fewer. The list follows the file, and the dialog shows Default, whose Delete button
    // is disabled as for any standard name.
    EXPECT_EQ(StoredNames().size(), 4u);
    EXPECT_EQ(List(d), StoredNames());
    EXPECT_EQ(EnvName, "Default");
    EXPECT_EQ(d.cboEnvName.Text(), "Default");
    EXPECT_EQ(Shown(d), Stored("Default")->Values);
    EXPECT_FALSE(d.cmdDBDel.Enabled());
}

TEST_F(DbOpEnvTest, DeleteFromTheSimulationRestoresOnlyAStoredName)
{
    frmEnvProp& d = Open();
    PickName(d, kLake);
    // A value now differs from the stored row, and Delete goes to DELETE_SIM instead, leaving the
    // file alone.
    d.txtVol[3].Type("42");
    d.cmdDBDel.Press();
    ASSERT_EQ(DBMode, "DELETE_SIM");
    frmDbOpEnv& op = Form<frmDbOpEnv>();
    EXPECT_EQ(op.Label1.Caption(), "\n\rThe following environment will be deleted from\n\rthe current simulation");
    EXPECT_EQ(op.lblVol[3].Caption(), "42");
    const std::string before = Dump();
    // Answers the one restore message; the boxes then show the stored row again and EnvName is
    // kLake.
    TestSeam::QueueMsgBoxAnswer(vbOK);
    op.cmdDB_OK.Press();
    ExpectClosedCleanly(d);
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, ErrMsgs::TtlRestore);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, ErrMsgs::MsgRestore);
    EXPECT_EQ(Shown(d), Stored(kLake)->Values);
    EXPECT_EQ(EnvName, kLake);
    EXPECT_EQ(Dump(), before);

    // Not stored under exactly this name: nothing is restored, so nothing is said.
    TestSeam::ClearMsgBoxes();
    // Neither name is stored exactly as typed, the second differing only in case, so no row is
    // restored: the typed 43 stays and no message appears.
    for (const std::string name : {std::string("Nowhere"), std::string("LAKE DISTRICT (10 000 KM2, 20 % WATER)")}) {
        SCOPED_TRACE(name);
        d.cboEnvName.Type(name);
        d.txtVol[3].Type("43");
        d.cmdDBDel.Press();
        ASSERT_EQ(DBMode, "DELETE_SIM");
        Form<frmDbOpEnv>().cmdDB_OK.Press();
        EXPECT_TRUE(TestSeam::MsgBoxes().empty());
        EXPECT_EQ(d.txtVol[3].Text(), "43");
        EXPECT_EQ(EnvName, name);
        EXPECT_EQ(d.cboEnvName.Text(), name);
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(DbOpEnvTest, CancelAndHelpLeaveEverythingAsItWas)
{
    frmEnvProp& d = Open();
    d.cboEnvName.Type("Unsaved");
    d.AssignValues();
    const std::string before = Dump();
    for (const char* mode : {"ADD", "CHANGE", "DELETE", "DELETE_SIM", "ADD_R", "other"}) {
        SCOPED_TRACE(mode);
        // NewEnv is set for every mode to show that Cancel keeps it, unlike the OK paths.
        NewEnv = true;
        frmDbOpEnv& op = OpenOperation(d, mode);
        // An unknown mode leaves the title empty but still shows the name.
        if (std::string(mode) == "other") {
            EXPECT_EQ(op.Label23.Caption(), "");
            EXPECT_EQ(op.lblEnvName.Caption(), "Unsaved");
        }
        std::string title;
        // Registered before the Help press. The handler runs while frmHelp1 is shown: it records
        // the help title, checks that the operation dialog's title is gray and closes the help.
        WhenShownModal<frmHelp1>([&](frmHelp1& help) {
            title = help.Label1.Caption();
            EXPECT_EQ(Form<frmDbOpEnv>().Label23.BackColor(), 0x808080u);
            help.Command1.Press();
        });
        op.cmdDB_Help.Press();
        EXPECT_EQ(title, "Help  -  Database Addition/Change/Deletion");
        EXPECT_EQ(op.Label23.BackColor(), 0x404000u);
        op.cmdDB_Canc.Press();
        EXPECT_FALSE(IsLoaded<frmDbOpEnv>());
        // Cancel clears the mode but keeps NewEnv and EnvName, and restores the environment
        // dialog's label.
        EXPECT_EQ(DBMode, "");
        EXPECT_TRUE(NewEnv);
        EXPECT_EQ(d.Label1.BackColor(), 0x404000u);
        EXPECT_EQ(EnvName, "Unsaved");
        FlushUnloaded();
    }
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    NewEnv = false;
}

TEST_F(DbOpEnvTest, TheStandardEnvironmentsSurviveEveryAttempt)
{
    frmEnvProp& d = Open();
    const std::string before = Dump();
    // The standard names in their own and in other case, each tried with CHANGE and DELETE.
    for (const std::string name : {std::string("Default"), std::string("default"),
                                   std::string("TAVIX - STANDARD ENVIRONMENT")}) {
        for (const char* mode : {"CHANGE", "DELETE"}) {
            SCOPED_TRACE(name + " " + mode);
            TestSeam::ClearMsgBoxes();
            // Picks the stored spelling, then types the tested one over it.
            PickName(d, name == "Default" || name == "default" ? "Default" : "Tavix - standard environment");
            d.cboEnvName.Type(name);
            d.txtVol[2].Type("1");
            d.AssignValues();
            frmDbOpEnv& op = OpenOperation(d, mode);
            TestSeam::QueueMsgBoxAnswer(vbOK);
            // Each attempt is refused with one style 48 message naming the standard environment
            // and the name as typed; the file and the list stay as they were.
            op.cmdDB_OK.Press();
            ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
            EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
            EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("standard environment"), std::string::npos);
            EXPECT_NE(TestSeam::MsgBoxes()[0].text.find(name), std::string::npos);
            EXPECT_EQ(Dump(), before);
            EXPECT_EQ(List(d), StoredNames());
            FlushUnloaded();
        }
    }
    // Save and Delete of the dialog never get that far: they are disabled for any case.
    d.cboEnvName.Type("dEfAuLt");
    // Press returns false because both buttons are disabled for a standard name in any case.
    EXPECT_FALSE(d.cmdSave.Press());
    EXPECT_FALSE(d.cmdDBDel.Press());
    EXPECT_EQ(Dump(), before);
}

TEST_F(DbOpEnvTest, TheRecordDiffersDialogChangesOrRenamesThroughTheOperationDialog)
{
    frmEnvProp& d = Open();
    PickName(d, kLake);
    // A stored row with one value changed, so Save opens the record-differs dialog.
    d.txtVol[2].Type("8.5e8");
    const size_t rows = StoredNames().size();

    // RENAME: added under the new name, the stored row untouched.
    d.cmdSave.Press();
    frmDBMess& differs = Form<frmDBMess>();
    ASSERT_TRUE(differs.Visible());
    EXPECT_EQ(differs.lblTitle.Caption(), "Environment Database Message");
    // The second option adds the values under the new name typed here.
    differs.optSave[1].SetValue(true);
    differs.txtNewNm.Type("Lake district, wetter");
    differs.cmdOK.Press();
    frmDbOpEnv& add = Form<frmDbOpEnv>();
    ASSERT_TRUE(add.Visible());
    EXPECT_EQ(add.Label23.Caption(), "Environment Addition");
    EXPECT_EQ(add.lblEnvName.Caption(), "Lake district, wetter");
    add.cmdDB_OK.Press();
    ExpectClosedCleanly(d);
    EXPECT_EQ(StoredNames().size(), rows + 1);
    EXPECT_EQ(Stored("Lake district, wetter")->Values[2], "850000000");
    // The stored row keeps its value of 8e8.
    EXPECT_EQ(Stored(kLake)->Values[2], "800000000");
    EXPECT_EQ(d.cboEnvName.Text(), "Lake district, wetter");
    FlushUnloaded();

    // CHANGE: the stored row takes the values.
    PickName(d, kLake);
    d.txtVol[2].Type("9e8");
    d.cmdSave.Press();
    // The first option changes the stored row itself, so the row count stays one above the start.
    Form<frmDBMess>().optSave[0].SetValue(true);
    Form<frmDBMess>().cmdOK.Press();
    ASSERT_EQ(Form<frmDbOpEnv>().Label23.Caption(), "Environment Change");
    Form<frmDbOpEnv>().cmdDB_OK.Press();
    ExpectClosedCleanly(d);
    EXPECT_EQ(Stored(kLake)->Values[2], "900000000");
    EXPECT_EQ(StoredNames().size(), rows + 1);
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
}

TEST_F(DbOpEnvTest, AStandardEnvironmentIsNotChangedThroughTheRecordDiffersDialog)
{
    frmEnvProp& d = Open();
    const std::string before = Dump();
    // As Save would leave it if it could be reached for a standard name in other case.
    d.cboEnvName.Type("default");
    d.txtVol[2].Type("1");
    d.AssignValues();
    DBMode = "ADD";
    DBKind = "Environment";
    Form<frmDBMess>().Show(ShowStyle::Modal);
    Form<frmDBMess>().optSave[0].SetValue(true);
    Form<frmDBMess>().cmdOK.Press();
    ASSERT_TRUE(IsLoaded<frmDbOpEnv>());
    TestSeam::QueueMsgBoxAnswer(vbOK);
    Form<frmDbOpEnv>().cmdDB_OK.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    // The refusal quotes the name as typed; the file and the name box are unchanged.
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("\"default\" was not changed"), std::string::npos);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(d.cboEnvName.Text(), "default");
}

// A write the file refuses: the table stays as it was, one message names the operation and
// the environment, and the list still shows what the file holds.
void ExpectRefused(frmEnvProp& d, const std::string& mode, const std::string& verb,
                   const std::function<void()>& fault, const std::function<void()>& unfault, const std::string& before,
                   const std::function<std::string()>& dump)
{
    // The fault is applied after the dialog is shown and removed right after OK, before any ASSERT
    // can leave this function, so a lock or limit never outlives the call.
    SCOPED_TRACE(mode);
    TestSeam::ClearMsgBoxes();
    // A new name for ADD; kLake, a stored row, for CHANGE and DELETE.
    d.cboEnvName.Type(mode == "ADD" ? "Refused place" : kLake);
    d.txtVol[2].Type("7e8");
    d.AssignValues();
    DBMode = mode;
    Form<frmDbOpEnv>().Show(ShowStyle::Modal);
    fault();
    TestSeam::QueueMsgBoxAnswer(vbOK);
    Form<frmDbOpEnv>().cmdDB_OK.Press();
    unfault();
    // One style 48 message containing "was not" with the verb, and the name in the box; the dialog
    // is closed and the mode cleared.
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    const auto& m = TestSeam::MsgBoxes()[0];
    EXPECT_EQ(m.style, 48);
    EXPECT_NE(m.text.find("was not " + verb), std::string::npos) << m.text;
    EXPECT_NE(m.text.find(d.cboEnvName.Text()), std::string::npos) << m.text;
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(IsLoaded<frmDbOpEnv>());
    EXPECT_EQ(DBMode, "");
}

TEST_F(DbOpEnvTest, AWriteHeldOffByAnotherCopyChangesNothingAndIsToldOnce)
{
    frmEnvProp& d = Open();
    // A short busy timeout, so the held lock makes the write fail rather than wait.
    d.dbenvdata.SetBusyTimeout(50);
    const std::string before = Dump();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(envPath_.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE on the second connection takes the write lock, so the dialog's write is
    // refused while Dump can still read; ROLLBACK releases it.
    auto lock = [&] { ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); };
    auto unlock = [&] { sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr); };
    const std::pair<const char*, const char*> modes[] = {{"ADD", "added"}, {"CHANGE", "changed"}, {"DELETE", "deleted"}};
    for (const auto& [mode, verb] : modes) {
        if (std::string(mode) == "DELETE") PickName(d, kLake);
        ExpectRefused(d, mode, verb, lock, unlock, before, [this] { return Dump(); });
        // After each refusal the list still matches the file.
        EXPECT_EQ(List(d), StoredNames());
    }
    sqlite3_close(other);
}

// Under a file-size limit the write fails as on a full disk, whether no byte may be written or
// the journal stops part-way: told once, nothing stored, no journal left beside the database.
TEST_F(DbOpEnvTest, AWritePastTheFileSizeLimitChangesNothingAndIsToldOnce)
{
    frmEnvProp& d = Open();
    const std::string before = Dump();
    const std::filesystem::path folder = std::filesystem::path(envPath_).parent_path();
    // The folder's file names before the writes, compared at the end of each round.
    const std::vector<std::string> beforeFiles = NamesIn(folder);
    for (const rlim_t bytes : {rlim_t{0}, rlim_t{1024}}) {
        SCOPED_TRACE(bytes);
        // Held in an optional, so the fault step creates the limit and the unfault step destroys
        // it.
        std::optional<FileSizeLimit> limit;
        auto fill = [&] {
            limit.emplace(bytes);
            ASSERT_TRUE(limit->Set());
        };
        auto free = [&] { limit.reset(); };
        ExpectRefused(d, "ADD", "added", fill, free, before, [this] { return Dump(); });
        EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("the disk is full"), std::string::npos) << TestSeam::MsgBoxes()[0].text;
        PickName(d, kLake);
        ExpectRefused(d, "CHANGE", "changed", fill, free, before, [this] { return Dump(); });
        EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("the disk is full"), std::string::npos) << TestSeam::MsgBoxes()[0].text;
        EXPECT_EQ(List(d), StoredNames());
        EXPECT_EQ(NamesIn(folder), beforeFiles);
    }
}

TEST_F(DbOpEnvTest, AMissingDatabaseIsToldAndNothingIsShownAsSaved)
{
    // Removed before the dialog opens, so its list cannot be read; one message is queued and
    // answered.
    std::filesystem::remove(envPath_);
    TestSeam::QueueMsgBoxAnswer(vbOK);
    frmEnvProp& d = Open();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);  // the list could not be read
    EXPECT_EQ(d.cboEnvName.ListCount(), 0);
    EXPECT_EQ(d.cboEnvName.Text(), "");
    // Save stays enabled with an empty list, so an addition can still be tried.
    EXPECT_TRUE(d.cmdSave.Enabled());

    TestSeam::ClearMsgBoxes();
    d.cboEnvName.Type("Somewhere");
    TypeValues(d, DefaultRecord().Values);
    d.cmdSave.Press();
    ASSERT_EQ(DBMode, "ADD");
    TestSeam::QueueMsgBoxAnswer(vbOK);
    Form<frmDbOpEnv>().cmdDB_OK.Press();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find("\"Somewhere\" was not added"), std::string::npos);
    EXPECT_FALSE(IsLoaded<frmDbOpEnv>());
    EXPECT_EQ(d.cboEnvName.ListCount(), 0);
    // The refused addition does not create the database file.
    EXPECT_FALSE(std::filesystem::exists(envPath_));
}

TEST_F(DbOpEnvTest, AWriteToAReadOnlyFileChangesNothingAndIsToldOnce)
{
    namespace fs = std::filesystem;
    const std::string before = Dump();
    // The program folder and its data folder lose write access for everyone but the owner, and the
    // file becomes read-only for all.
    for (const fs::path& dir : {ProgramDir(), ProgramDir() / "DataFile"})
        fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // In the child, a super-user first drops to another user and group, exiting with 2 if that
    // fails. The child exits 0 only when it was warned at opening, the save was refused with one
    // message, and the list matches the file.
    fs::permissions(envPath_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The super-user writes any file, so the program runs as an ordinary user in a child process.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                std::exit(2);
            frmEnvProp& d = Open();
            const auto& m = TestSeam::MsgBoxes();
            // Told once at opening that changes cannot be saved, then once for the refused save.
            const bool warned = m.size() == 1 && m[0].text.find("cannot be saved") != std::string::npos;
            d.cboEnvName.Type("Refused place");
            d.cmdSave.Press();
            Form<frmDbOpEnv>().cmdDB_OK.Press();
            const bool told = m.size() == 2 && m[1].style == 48 &&
                              m[1].text.find("\"Refused place\" was not added") != std::string::npos &&
                              m[1].text.find("read-only") != std::string::npos;
            const bool listed = List(d) == StoredNames() && !IsLoaded<frmDbOpEnv>();
            if (!told)
                for (const auto& x : m) std::fprintf(stderr, "%s\n", x.text.c_str());
            std::exit(warned && told && listed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Back in the parent, the file is unchanged.
    EXPECT_EQ(Dump(), before);
}

}  // namespace
