// The simulation identifier dialog.
#include "core/frmHelp2.h"
#include "core/frmUseID.h"
#include "frmTestFixture.h"

#include <Qt>

namespace {

class IdentifierDialogTest : public WindowTest {};

TEST_F(IdentifierDialogTest, ShowsTheCurrentIdentifierCentredOnTheScreen)
{
    // The screen size is set before start-up, so the dialog is centred on 1024x768 when it loads.
    Screen::SetPixelSizeForTests(1024, 768);
    frmMain& m = StartProgram();
    DeclCalcs::SimID = "Lake study";
    DeclCalcs::SimComments = "first try";
    ASSERT_TRUE(m.cmdUseID.Press());
    frmUseID& dialog = Form<frmUseID>();

    // The dialog shows the current SimID and SimComments in its two boxes.
    EXPECT_EQ(dialog.txtUseNm.Text(), "Lake study");
    EXPECT_EQ(dialog.text1.Text(), "first try");
    EXPECT_EQ(dialog.lbUseNm.Caption(), "Enter Your Name and/or a Unique Simulation Identifier");
    EXPECT_EQ(dialog.Label1.Caption(), "Additional Description/Comments (Optional)");
    // Worked through: (15360 - 5100) / 2 = 5130 for Left, and for Top (11520 - 2895) / 2 = 4312 in
    // integer division.
    EXPECT_EQ(dialog.Left(), (1024 * 15 - 5100) / 2);
    EXPECT_EQ(dialog.Top(), (768 * 15 - 2895) / 2);
    EXPECT_EQ(dialog.lblUseID.BackColor(), 0x404000u);
    EXPECT_EQ(dialog.lblUseID.ForeColor(), 0xFFFFFFu);
    EXPECT_FALSE(Screen::IsHourglass());
}

TEST_F(IdentifierDialogTest, OkAcceptsEmptyTextsAndUnloadsTheDialog)
{
    frmMain& m = StartProgram();
    ASSERT_TRUE(m.cmdUseID.Press());
    Form<frmUseID>().txtUseNm.Type("");
    // An empty identifier is accepted: OK does not refuse it, and the next step is enabled and
    // focused.
    ASSERT_TRUE(Form<frmUseID>().cmdUseOK.Press());

    EXPECT_EQ(DeclCalcs::SimID, "");
    EXPECT_FALSE(IsLoaded<frmUseID>());
    EXPECT_TRUE(m.cmdChemP.Enabled());
    EXPECT_TRUE(m.cmdChemP.HasFocus());
    EXPECT_EQ(m.Image1.Picture(), m.Image6.Picture());
}

TEST_F(IdentifierDialogTest, EscapeAndTheCloseBoxAreIgnoredAndEnterIsOk)
{
    frmMain& m = StartProgram();
    ASSERT_TRUE(m.cmdUseID.Press());
    frmUseID& dialog = Form<frmUseID>();
    dialog.txtUseNm.Type("kept");

    // Neither Escape nor the close box closes the dialog or takes the typed text; SimID stays
    // empty and the chemical step stays disabled.
    dialog.SendKey(Qt::Key_Escape);
    dialog.PressCloseBox();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(DeclCalcs::SimID, "");
    EXPECT_FALSE(m.cmdChemP.Enabled());

    // Return acts as OK: it stores the text and unloads the dialog.
    dialog.SendKey(Qt::Key_Return);
    EXPECT_FALSE(IsLoaded<frmUseID>());
    EXPECT_EQ(DeclCalcs::SimID, "kept");
}

TEST_F(IdentifierDialogTest, HelpDoesNotLeaveTheTitleStripGrey)
{
    frmMain& m = StartProgram();
    ASSERT_TRUE(m.cmdUseID.Press());
    frmUseID& dialog = Form<frmUseID>();
    // The handler runs when the help form is shown modally and presses its Command1, so the modal
    // help returns before the checks.
    WhenShownModal<frmHelp2>([](frmHelp2& help) { help.Command1.Press(); });
    ASSERT_TRUE(dialog.cmdHelp.Press());
    EXPECT_EQ(dialog.lblUseID.BackColor(), 0x404000u);
    EXPECT_EQ(DeclCalcs::HelpTopic, "");
    EXPECT_TRUE(dialog.Visible());
}

}  // namespace
