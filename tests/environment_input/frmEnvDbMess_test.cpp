// The environment-database message dialog, which no path of the program opens: its two layouts,
// the checks of a new name, and where each choice hands over.
#include "EnvDialogFixture.h"

#include "core/frmHelp1.h"
#include "environment_input/frmDbOpEnv.h"
#include "environment_input/frmEnvDbMess.h"

namespace {

using namespace DeclCalcs;

class EnvDbMessTest : public EnvDialogTest {
protected:
    // Opens the environment dialog with the lake name typed, then sets DBMode, since the message
    // dialog picks its layout from DBMode when shown. Label1 is set to 0x808080 so the tests can
    // see the message dialog put 0x404000 back on its way out.
    frmEnvDbMess& Show(const std::string& mode)
    {
        env_ = &Open();  // its load empties DBMode
        env_->cboEnvName.Type("Lake district (10 000 km2, 20 % water)");
        DBMode = mode;
        env_->Label1.SetBackColor(0x808080);
        Form<frmEnvDbMess>().Show(ShowStyle::Modal);
        return Form<frmEnvDbMess>();
    }
    // The environment dialog under the message, set by Show; kept to check its title colour and to
    // cancel it at the end of each case.
    frmEnvProp* env_ = nullptr;
};

TEST_F(EnvDbMessTest, TheSaveAndDeleteLayouts)
{
    // The empty mode shows the same layout as DELETE, so the test shows that every mode other than
    // SAVE falls to the deletion layout.
    const struct {
        const char* mode;
        bool save;
        const char* first;
        const char* helpTitle;
    } cases[] = {
        {"SAVE", true, "C&hange", "Help  -  Database Message (Save)"},
        {"DELETE", false, "D&atabase", "Help  -  Database Message (Delete)"},
        {"", false, "D&atabase", "Help  -  Database Message (Delete)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        frmEnvDbMess& m = Show(c.mode);
        EXPECT_EQ(m.Label1.Caption(), "Database Message");
        EXPECT_FALSE(m.Image1.Picture().IsEmpty());
        EXPECT_EQ(m.Frame4.Visible(), c.save);
        EXPECT_EQ(m.Frame2.Visible(), !c.save);
        EXPECT_EQ(m.cmdDBMess2.Visible(), c.save);
        EXPECT_EQ(m.cmdDBMess3.Visible(), !c.save);
        EXPECT_EQ(m.cmdDBMess1.Caption(), c.first);
        // rfind(prefix, 0) == 0 checks only that Label2 begins with the prefix, leaving the rest
        // of the text free.
        EXPECT_EQ(m.Label2.Caption().rfind(c.save ? "The environment you have selected to save"
                                                  : "The environment you have selected for deletion", 0),
                  0u);
        EXPECT_EQ(m.Label4.Caption(),
                  "If neither action is desired, select \"Cancel\" to return\n\rto the Environment Properties form.");
        std::string title;
        // Runs when frmHelp1 is shown modally: it records the help title and closes the help, so
        // the Press below returns.
        WhenShownModal<frmHelp1>([&](frmHelp1& help) {
            title = help.Label1.Caption();
            help.Command1.Press();
        });
        m.cmdDBOpHelp.Press();
        EXPECT_EQ(title, c.helpTitle);
        // Once help closes, the title is back at 0x404000 whatever colour Show set.
        EXPECT_EQ(m.Label1.BackColor(), 0x404000u);

        // A leftover name shows that Cancel empties NewEnvDBName as well as DBMode.
        NewEnvDBName = "left over";
        m.cmdDBMessCanc.Press();
        EXPECT_FALSE(IsLoaded<frmEnvDbMess>());
        EXPECT_EQ(DBMode, "");
        EXPECT_EQ(NewEnvDBName, "");
        // Cancel also resets the environment dialog's title to 0x404000, undoing the 0x808080 set
        // in Show.
        EXPECT_EQ(env_->Label1.BackColor(), 0x404000u);
        // Closing the environment dialog and flushing unloaded forms lets the next Show open fresh
        // forms.
        env_->cmdEnvParmCanc.Press();
        FlushUnloaded();
    }
}

TEST_F(EnvDbMessTest, RenameChecksTheNewNameThenAddsUnderIt)
{
    frmEnvDbMess& m = Show("SAVE");
    const struct {
        const char* name;
        const char* title;
    } rejected[] = {
        {"", "Environment Name Incomplete"},
        {"DEFAULT", "Duplicate Environment Name"},
        {"lake district (10 000 km2, 20 % water)", "Duplicate Environment Name"},
    };
    for (const auto& r : rejected) {
        SCOPED_TRACE(r.name);
        TestSeam::ClearMsgBoxes();
        m.Text1.Type(r.name);
        TestSeam::QueueMsgBoxAnswer(vbOK);
        m.cmdDBMess2.Press();
        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, r.title);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
        // A rejected name leaves the dialog up in SAVE mode, with the name box coloured 0xC0C000
        // and focused for retyping.
        EXPECT_EQ(m.Text1.BackColor(), 0xC0C000u);
        EXPECT_TRUE(m.Text1.HasFocus());
        EXPECT_TRUE(m.Visible());
        EXPECT_EQ(DBMode, "SAVE");
    }
    m.Text1.Type("   ");  // blanks are a name
    // Typing again clears the highlight back to vbWindowBackground.
    EXPECT_EQ(m.Text1.BackColor(), vbWindowBackground);
    // An accepted name closes the message, switches DBMode to ADD_R and hands the name over
    // unchanged, blanks included.
    m.cmdDBMess2.Press();
    EXPECT_FALSE(IsLoaded<frmEnvDbMess>());
    EXPECT_EQ(DBMode, "ADD_R");
    EXPECT_EQ(NewEnvDBName, "   ");
    frmDbOpEnv& op = Form<frmDbOpEnv>();
    ASSERT_TRUE(op.Visible());
    EXPECT_EQ(op.lblEnvName.Caption(), "   ");
    EXPECT_EQ(op.Label23.Caption(), "Environment Addition");
    const size_t rows = StoredNames().size();
    // OK in the operation dialog adds one row under the blank name and then empties NewEnvDBName.
    op.cmdDB_OK.Press();
    EXPECT_EQ(StoredNames().size(), rows + 1);
    EXPECT_TRUE(Stored("   "));
    EXPECT_EQ(NewEnvDBName, "");
}

TEST_F(EnvDbMessTest, EachChoiceSetsItsModeAndHandsOver)
{
    const struct {
        const char* layout;
        bool database;  // cmdDBMess1, else cmdDBMess3
        const char* mode;
    } cases[] = {{"SAVE", true, "CHANGE"}, {"DELETE", true, "DELETE DB"}, {"DELETE", false, "DELETE SIM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        frmEnvDbMess& m = Show(c.layout);
        // A dump of the table before the press shows that none of the three choices changes a row.
        const std::string before = Dump();
        (c.database ? m.cmdDBMess1 : m.cmdDBMess3).Press();
        EXPECT_FALSE(IsLoaded<frmEnvDbMess>());
        EXPECT_EQ(DBMode, c.mode);
        ASSERT_TRUE(IsLoaded<frmDbOpEnv>());
        // The hand-over is a modal show of frmDbOpEnv, recorded last in the modal list.
        EXPECT_EQ(TestSeam::ModalShown().back(), "frmDbOpEnv");
        // The operation dialog acts only on its own modes; these two it leaves alone.
        Form<frmDbOpEnv>().cmdDB_OK.Press();
        EXPECT_EQ(DBMode, "");
        EXPECT_EQ(Dump(), before);  // the change wrote the values the row holds already
        EXPECT_TRUE(TestSeam::MsgBoxes().empty());
        env_->cmdEnvParmCanc.Press();
        FlushUnloaded();
    }
}

}  // namespace
