// The about box: its texts, the new-features viewer over it, and where the focus goes on Close.
#include "core/frmTestFixture.h"

#include "core/frmAbout.h"
#include "core/frmHelp3.h"

namespace {

class AboutTest : public WindowTest {};

// The about box opens modally with no main window started; the test reads its captions, picture
// and focus right after Show returns.
TEST_F(AboutTest, ShowsTheMakerLineAndVersionOnTwoLinesAndCitesOnlyOurOwnDocument)
{
    // Called before the box is shown, since the maker-line caption below is checked against the
    // DeclCalcs value.
    DeclCalcs::InitVariables();  // as the start-up does
    // On the test seam a modal Show returns at once with the box still up, so the same instance is
    // fetched again to read it.
    Form<frmAbout>().Show(ShowStyle::Modal);
    frmAbout& f = Form<frmAbout>();
    // The maker line and the version are joined by CR LF, which puts them on two lines of the
    // label.
    EXPECT_EQ(f.Label7.Caption(), DeclCalcs::MakerLine + "\r\n" + "Version 3.00");
    EXPECT_NE(DeclCalcs::MakerLine.find("the Partivo maintainers"), std::string::npos);
    EXPECT_EQ(f.Label3.Caption(), "Fugacity-Based\r\nEnvironmental Equilibrium Partitioning\r\nModel");
    EXPECT_EQ(f.Label4.Caption(),
              "Based on the following publication:\r\nPartivo maintainers, 2026. Partivo Calculations\r\n"
              "Fugacity capacities, fugacity and amounts; edition 3.00\r\nSupplied with the program as CalcsPartivo.rtf");
    // The maker, its postal and web address, an empty line, and the two lines of credits.
    EXPECT_EQ(f.Label5.Caption(),
              "The Partivo maintainers\r\nPostal address: none given\r\nWeb address: none given\r\n\r\n"
              "Program: the Partivo maintainers\r\nHelp and calculations documents: the Partivo maintainers");
    EXPECT_FALSE(f.Image1.Picture().IsEmpty());
    // Command1 is the button that closes the box (see the next test), and it holds the focus when
    // the box opens.
    EXPECT_TRUE(f.Command1.HasFocus());
}

TEST_F(AboutTest, NewFeaturesOpensOverTheAboutBoxAndCloseFocusesTheAboutButton)
{
    frmMain& main = StartProgram();
    // The handler runs when frmAbout is shown modally, so it must be registered before the press
    // that opens the box; the nested handler does the same for the viewer.
    WhenShownModal<frmAbout>([](frmAbout& about) {
        // The focus is put on New Features first, so the check inside the viewer shows that the
        // press moved it to Command1.
        about.cmdNewFeats.SetFocus();
        WhenShownModal<frmHelp3>([&about](frmHelp3& help) {
            EXPECT_TRUE(about.Command1.HasFocus());
            EXPECT_EQ(DeclCalcs::HelpTopic, "NEWFEATS");
            EXPECT_EQ(help.Label1.Caption(), "New Features");
            EXPECT_EQ(ToStdString(help.RichTextBox1->FileName()), DeclCalcs::ProgramFolder + "/HelpFile/NewFeats.rtf");
            // Closing inside the handler is what lets the press of New Features return.
            help.cmdClose.Press();
        });
        about.cmdNewFeats.Press();
        // The key is set only while the viewer is up and is cleared on its Close.
        EXPECT_EQ(DeclCalcs::HelpTopic, "");
        EXPECT_TRUE(IsLoaded<frmAbout>());
        about.Command1.Press();
    });
    main.cmdAbout.Press();
    // ModalShown lists every modal window in the order it was shown.
    EXPECT_EQ(TestSeam::ModalShown(), (std::vector<std::string>{"frmAbout", "frmHelp3"}));
    EXPECT_FALSE(IsLoaded<frmAbout>());
    EXPECT_TRUE(main.cmdAbout.HasFocus());
    EXPECT_FALSE(Screen::IsHourglass());
}

}  // namespace
