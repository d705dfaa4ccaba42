// The emission dialog: its validation, its acceptance and its snapshot, through the main window.
#include "core/frmEmis.h"
#include "core/frmHelp2.h"
#include "core/frmUseID.h"
#include "frmTestFixture.h"

#include <Qt>

namespace {

// Every test opens the emission dialog from a main window whose earlier steps have already been
// passed.
class EmissionDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main_ = &StartProgram();
        main_->cmdUseID.Press();
        // OK with the dialog's opening text accepts the identifier step, so the steps after it can
        // be enabled.
        Form<frmUseID>().cmdUseOK.Press();
        // The environment and emission steps are marked accepted in the main window, which leaves
        // the Emissions button ready to press.
        AcceptStepAsItsDialogWould(main_->Image2, main_->cmdEnvP);
        AcceptStepAsItsDialogWould(main_->Image3, main_->cmdEmis);
    }

    frmEmis& Open()
    {
        // Press reports whether the press happened; Open then checks that the dialog came up
        // visible and modal.
        EXPECT_TRUE(main_->cmdEmis.Press());
        frmEmis& dialog = Form<frmEmis>();
        EXPECT_TRUE(dialog.Visible());
        EXPECT_TRUE(dialog.IsModal());
        return dialog;
    }

    frmMain* main_ = nullptr;
};

TEST_F(EmissionDialogTest, EachRejectedEntryIsToldHighlightedAndFocused)
{
    struct Case {
        const char* entry;
        // The expected title and text point into ErrMsgs, so each case is compared with the
        // program's own message strings.
        const std::string* title;
        const std::string* text;
        const char* left;  // what the box holds afterwards
    };
    using namespace ErrMsgs;
    // Empty, non-numeric, a number followed by a unit, negative, zero, and magnitudes beyond the
    // bounds on either side, including one too large for a double; the next test shows that 3e38
    // and 3e-38 themselves pass.
    const Case cases[] = {
        {"", &TtlIncomplete, &MsgIncomplete, ""},
        {"abc", &TtlNonNumeric, &MsgNonNumeric, ""},
        {"12kg", &TtlNonNumeric, &MsgNonNumeric, ""},
        {"-5", &TtlNegative, &MsgNegative, ""},
        {"0", &TtlZero, &MsgZero, ""},
        {"1e-40", &TtlBounds, &MsgExponent, ""},
        {"5e38", &TtlBounds, &MsgExponent, ""},
        {"-5e38", &TtlBounds, &MsgExponent, ""},
        {"1e999", &TtlBounds, &MsgExponent, ""},
    };
    // Preset so that every rejection can be seen to leave the stored amount untouched.
    DeclCalcs::EmisKg = 42;
    frmEmis& dialog = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Cleared for each case, so the count below covers only this entry's message box.
        TestSeam::ClearMsgBoxes();
        dialog.txtEmission.Type(c.entry);
        TestSeam::QueueMsgBoxAnswer(vbOK);
        ASSERT_TRUE(dialog.cmdEmOK.Press());

        ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].title, *c.title);
        EXPECT_EQ(TestSeam::MsgBoxes()[0].text, *c.text);
        // Each rejection empties the box, so the next Type starts from nothing.
        EXPECT_EQ(dialog.txtEmission.Text(), c.left);
        EXPECT_EQ(dialog.txtEmission.BackColor(), 0xC0C000u);
        EXPECT_TRUE(dialog.txtEmission.HasFocus());
        EXPECT_TRUE(dialog.Visible());
        EXPECT_TRUE(DeclCalcs::ErrFound);
        EXPECT_EQ(DeclCalcs::EmisKg, 42.0f);
        EXPECT_FALSE(main_->Image4.Visible());
        // A rejection leaves the emission step unaccepted in the main window and the run button
        // disabled.
        EXPECT_FALSE(main_->cmdRunSm.Enabled());
    }
    // The highlight lasts until the user types.
    dialog.txtEmission.Type("7");
    EXPECT_EQ(dialog.txtEmission.BackColor(), vbWindowBackground);
}

TEST_F(EmissionDialogTest, AcceptedAmountsIncludingTheBoundsThemselves)
{
    struct Case {
        const char* entry;
        float kg;
    };
    // The bounds are accepted exactly as written, and an entry padded with spaces is accepted
    // while the box keeps the spaces.
    const Case cases[] = {{"100000", 100000.0f}, {"3e38", 3e38f}, {"3e-38", 3e-38f}, {" 250.5 ", 250.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        frmEmis& dialog = Open();
        dialog.txtEmission.Type(c.entry);
        ASSERT_TRUE(dialog.cmdEmOK.Press());

        EXPECT_TRUE(TestSeam::MsgBoxes().empty());
        EXPECT_EQ(DeclCalcs::EmisKg, c.kg);
        EXPECT_FALSE(DeclCalcs::ErrFound);
        EXPECT_FALSE(dialog.Visible());
        // OK hides the dialog but keeps it loaded, so its text can still be read.
        EXPECT_TRUE(IsLoaded<frmEmis>());
        EXPECT_EQ(dialog.txtEmission.Text(), c.entry);
        EXPECT_TRUE(main_->Image4.Visible());
        EXPECT_TRUE(main_->cmdRunSm.Enabled());
        // Accepting moves the focus on to the run button, which it also enables.
        EXPECT_TRUE(main_->cmdRunSm.HasFocus());
    }
}

TEST_F(EmissionDialogTest, CancelPutsBackWhatTheDialogShowedWhenItOpened)
{
    frmEmis& first = Open();
    // The test expects the dialog to open showing 100000, and a cancel puts that text back.
    EXPECT_EQ(first.txtEmission.Text(), "100000");
    first.txtEmission.Type("5");
    ASSERT_TRUE(first.cmdCanc.Press());
    EXPECT_FALSE(first.Visible());
    EXPECT_EQ(Open().txtEmission.Text(), "100000");

    Form<frmEmis>().txtEmission.Type("250");
    ASSERT_TRUE(Form<frmEmis>().cmdEmOK.Press());
    frmEmis& again = Open();
    EXPECT_EQ(again.txtEmission.Text(), "250");
    again.txtEmission.Type("7");
    ASSERT_TRUE(again.cmdCanc.Press());
    // A cancel keeps the last amount accepted by OK, and the next opening shows that amount's
    // text.
    EXPECT_EQ(DeclCalcs::EmisKg, 250.0f);
    EXPECT_TRUE(main_->cmdRunSm.HasFocus());
    EXPECT_EQ(Open().txtEmission.Text(), "250");
    // Neither flag is raised by the snapshot the dialog takes on opening or by the one it puts
    // back.
    EXPECT_FALSE(DeclCalcs::SaveForm);
    EXPECT_FALSE(DeclCalcs::RestoreForm);
}

TEST_F(EmissionDialogTest, EscapeAndTheCloseBoxActAsCancel)
{
    frmEmis& dialog = Open();
    dialog.txtEmission.Type("5");
    dialog.SendKey(Qt::Key_Escape);
    EXPECT_FALSE(dialog.Visible());

    Open().txtEmission.Type("6");
    Form<frmEmis>().PressCloseBox();
    EXPECT_FALSE(Form<frmEmis>().Visible());
    // Both Escape and the close box put back the text the dialog showed on opening.
    EXPECT_EQ(Open().txtEmission.Text(), "100000");

    // Enter is OK.
    Form<frmEmis>().SendKey(Qt::Key_Return);
    EXPECT_FALSE(Form<frmEmis>().Visible());
    // Enter accepts the restored text, which becomes the stored amount.
    EXPECT_EQ(DeclCalcs::EmisKg, 100000.0f);
}

TEST_F(EmissionDialogTest, CancelAfterARejectionKeepsTheOldAmountAndTheErrorFlag)
{
    frmEmis& dialog = Open();
    dialog.txtEmission.Type("abc");
    TestSeam::QueueMsgBoxAnswer(vbOK);
    dialog.cmdEmOK.Press();
    ASSERT_TRUE(dialog.cmdCanc.Press());
    // Cancel keeps the error flag raised by the rejection; no amount has been accepted in this
    // test.
    EXPECT_TRUE(DeclCalcs::ErrFound);
    EXPECT_EQ(DeclCalcs::EmisKg, 0.0f);
    EXPECT_FALSE(main_->Image4.Visible());
    EXPECT_EQ(Open().txtEmission.Text(), "100000");
}

TEST_F(EmissionDialogTest, HelpDoesNotLeaveTheTitleStripGrey)
{
    frmEmis& dialog = Open();
    // The strip's colour is read before Help, which greys it while the viewer is up, so the check
    // after Close compares with the colour it had before.
    EXPECT_EQ(dialog.Label1.BackColor(), 0x404000u);
    // The viewer is closed from inside the handler so that the press of Help can return.
    WhenShownModal<frmHelp2>([](frmHelp2& help) { help.Command1.Press(); });
    ASSERT_TRUE(dialog.cmdHelp.Press());
    EXPECT_EQ(dialog.Label1.BackColor(), 0x404000u);
    EXPECT_EQ(DeclCalcs::HelpTopic, "");
    EXPECT_TRUE(dialog.Visible());
}

}  // namespace
