// The start-up, the main window's step protocol and its tools, driven through the real forms.
#include "core/frmEmis.h"
#include "core/frmUseID.h"
#include "frmTestFixture.h"

#include <vector>

namespace {

using Buttons = std::vector<CommandButton*>;

// Ten controls that a successful Compute enables together, and that opening an input step, a
// refused Compute or New Simulation disables together; checking them as one group makes a control
// missed by either switch fail the test.
std::vector<Control*> OutputGroup(frmMain& m)
{
    return {&m.fmOutpt, &m.cmdSimP, &m.cmdPartC, &m.cmdPhasP, &m.cmdDiag,
            &m.cmdCharts, &m.Frame3, &m.cmdPrint, &m.cmdNewSm, &m.cmdFile};
}

void ExpectOutputGroup(frmMain& m, bool enabled)
{
    for (Control* c : OutputGroup(m)) EXPECT_EQ(c->Enabled(), enabled);
}

// Steps 1 to 4 and Compute: which of them are enabled.
void ExpectSteps(frmMain& m, std::vector<bool> enabled)
{
    // The steps in screen order, so enabled[i] belongs to step i + 1 as the failure message
    // numbers it; enabled must hold at least five values.
    const Buttons steps{&m.cmdUseID, &m.cmdChemP, &m.cmdEnvP, &m.cmdEmis, &m.cmdRunSm};
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i]->Enabled(), enabled[i]) << "step " << i + 1;
}

// Image1 is always shown, and its picture tells the identifier step apart: Image6's picture once
// an identifier was accepted, Image7's before. Image2 to Image4 mark the chemical, environment and
// emission steps by being visible.
void ExpectMarkers(frmMain& m, bool idChecked, bool chem, bool env, bool emis)
{
    EXPECT_TRUE(m.Image1.Visible());
    EXPECT_EQ(m.Image1.Picture(), idChecked ? m.Image6.Picture() : m.Image7.Picture());
    EXPECT_EQ(m.Image2.Visible(), chem);
    EXPECT_EQ(m.Image3.Visible(), env);
    EXPECT_EQ(m.Image4.Visible(), emis);
}

// Drives the real identifier dialog through its step button; an ASSERT failing here ends only this
// helper, and the calling test goes on.
void AcceptIdentifier(frmMain& m, const std::string& id)
{
    ASSERT_TRUE(m.cmdUseID.Press());
    frmUseID& dialog = Form<frmUseID>();
    ASSERT_TRUE(dialog.Visible());
    dialog.txtUseNm.Type(id);
    ASSERT_TRUE(dialog.cmdUseOK.Press());
}

// The dialog's being hidden after OK shows that the amount was accepted.
void AcceptEmission(frmMain& m, const std::string& amount)
{
    ASSERT_TRUE(m.cmdEmis.Press());
    frmEmis& dialog = Form<frmEmis>();
    ASSERT_TRUE(dialog.Visible());
    dialog.txtEmission.Type(amount);
    ASSERT_TRUE(dialog.cmdEmOK.Press());
    ASSERT_FALSE(dialog.Visible());
}

class MainWindowTest : public WindowTest {
protected:
    // Every step accepted, with inputs the calculation takes.
    frmMain& ReadyToCompute()
    {
        // Only the identifier and emission dialogs run for real; the chemical and environment
        // steps are imitated, and SetComputableSimulation supplies the values their dialogs would
        // have loaded, before the emission OK that enables Compute.
        frmMain& m = StartProgram();
        AcceptIdentifier(m, "run 1");
        AcceptStepAsItsDialogWould(m.Image2, m.cmdEnvP);
        AcceptStepAsItsDialogWould(m.Image3, m.cmdEmis);
        SetComputableSimulation();
        AcceptEmission(m, "1000");
        return m;
    }
};

TEST_F(MainWindowTest, SplashShowsProductAndVersionThenGivesWayToTheMainWindow)
{
    frmSplash& splash = Form<frmSplash>();
    splash.Show();
    // The splash stays up for a 3000 interval before the main window replaces it.
    EXPECT_EQ(splash.SplashTimer.Interval(), 3000);
    EXPECT_TRUE(splash.SplashTimer.Enabled());
    EXPECT_EQ(splash.Label3.Caption(), DeclCalcs::MakerLine + "\r\nVersion 3.00");
    EXPECT_NE(splash.Label3.Caption().find("\u00A9"), std::string::npos);
    // The caption keeps its CRLF, while the text on screen has it as a single newline.
    EXPECT_EQ(splash.Label3.ShownText(), DeclCalcs::MakerLine + "\nVersion 3.00");
    EXPECT_FALSE(splash.Image1.Picture().IsEmpty());
    EXPECT_TRUE(Screen::IsHourglass());
    EXPECT_FALSE(IsLoaded<frmMain>());

    // Firing the timer stands for the interval running out: the splash unloads itself and the main
    // window loads maximized at 0, 0.
    splash.SplashTimer.Fire();

    EXPECT_FALSE(IsLoaded<frmSplash>());
    frmMain& m = Form<frmMain>();
    EXPECT_TRUE(m.Visible());
    EXPECT_EQ(m.GetWindowState(), WindowState::Maximized);
    EXPECT_EQ(m.Left(), 0);
    EXPECT_EQ(m.Top(), 0);
    EXPECT_EQ(m.Caption(), "PARTIVO");
    EXPECT_FALSE(Screen::IsHourglass());
}

TEST_F(MainWindowTest, StartStateEnablesOnlyTheFirstStepAndTheAlwaysAvailableTools)
{
    frmMain& m = StartProgram();
    ExpectSteps(m, {true, false, false, false, false});
    ExpectOutputGroup(m, false);
    for (CommandButton* b : Buttons{&m.cmdCalcs, &m.cmdAbout, &m.cmdHelp, &m.cmdQuit}) EXPECT_TRUE(b->Usable());
    ExpectMarkers(m, false, false, false, false);
    EXPECT_FALSE(m.Image7.Picture().IsEmpty());
    EXPECT_FALSE(m.Image6.Picture().IsEmpty());
    // Image6 and Image7 hold pictures but stay hidden; ExpectMarkers compares Image1's picture
    // against theirs.
    EXPECT_FALSE(m.Image6.Visible());
    EXPECT_FALSE(m.Image7.Visible());
    EXPECT_EQ(DeclCalcs::SimFileNo, 1);
    // 48 is the style that the failure notices in these tests are checked against.
    EXPECT_EQ(ErrMsgs::MsgExclam, 48);
    EXPECT_EQ(ErrMsgs::TtlZero, "Zero Not Permitted");
}

TEST_F(MainWindowTest, EachAcceptedStepEnablesTheNextAndMarksItself)
{
    frmMain& m = StartProgram();

    AcceptIdentifier(m, "run 1");
    EXPECT_EQ(DeclCalcs::SimID, "run 1");
    ExpectSteps(m, {true, true, false, false, false});
    ExpectMarkers(m, true, false, false, false);
    // Accepting a step moves the focus to the next one, so the user can go on with Enter.
    EXPECT_TRUE(m.cmdChemP.HasFocus());

    AcceptStepAsItsDialogWould(m.Image2, m.cmdEnvP);
    ExpectSteps(m, {true, true, true, false, false});
    ExpectMarkers(m, true, true, false, false);

    AcceptStepAsItsDialogWould(m.Image3, m.cmdEmis);
    ExpectSteps(m, {true, true, true, true, false});

    SetComputableSimulation();
    AcceptEmission(m, "1000");
    ExpectSteps(m, {true, true, true, true, true});
    ExpectMarkers(m, true, true, true, true);
    EXPECT_TRUE(m.cmdRunSm.HasFocus());
    // All steps accepted is still not enough: the output group waits for Compute.
    ExpectOutputGroup(m, false);

    ASSERT_TRUE(m.cmdRunSm.Press());
    ExpectOutputGroup(m, true);
    EXPECT_TRUE(m.cmdSimP.HasFocus());
    // A positive total amount shows that the calculation really ran, rather than only the buttons
    // being switched.
    EXPECT_GT(DeclCalcs::AmtMolTot, 0.0f);
    EXPECT_FALSE(Screen::IsHourglass());
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
}

TEST_F(MainWindowTest, OpeningAnyInputStepDisablesTheOutputGroupUntilComputeRuns)
{
    frmMain& m = ReadyToCompute();
    for (CommandButton* step : Buttons{&m.cmdUseID, &m.cmdChemP, &m.cmdEnvP, &m.cmdEmis}) {
        // Compute runs again before each step opens, so each step's disabling of the output group
        // is seen separately.
        ASSERT_TRUE(m.cmdRunSm.Press());
        ExpectOutputGroup(m, true);
        ASSERT_TRUE(step->Press());
        ExpectOutputGroup(m, false);
        // Compute stays available while an earlier step is changed.
        EXPECT_TRUE(m.cmdRunSm.Enabled());
        // Cancelling the step, or unloading the identifier dialog, does not give the outputs back;
        // only a new Compute does.
        CloseDialogs();
        ExpectOutputGroup(m, false);
    }
    // Markers of accepted steps stay after a step was reopened and cancelled.
    ExpectMarkers(m, true, true, true, true);
}

TEST_F(MainWindowTest, ComputeThatTheCalculationRefusesShowsWhyAndKeepsTheOutputDisabled)
{
    frmMain& m = ReadyToCompute();
    // A zero molar mass makes the calculation refuse, leaving its reason in CalcFailReason.
    DeclCalcs::MolMass = 0;  // no calculation can use it

    // The refusal is a notice, and the fixture fails any message box left without a queued answer.
    TestSeam::QueueMsgBoxAnswer(vbOK);
    ASSERT_TRUE(m.cmdRunSm.Press());

    ASSERT_FALSE(DeclCalcs::CalcFailReason.empty());
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find(DeclCalcs::CalcFailReason), std::string::npos);
    ExpectOutputGroup(m, false);
    EXPECT_FALSE(Screen::IsHourglass());

    // A refused Compute after a good one takes the earlier results' buttons away too.
    DeclCalcs::MolMass = 100;
    // A good Compute first, so that the following refusal has enabled outputs to take away.
    ASSERT_TRUE(m.cmdRunSm.Press());
    ExpectOutputGroup(m, true);
    DeclCalcs::MolMass = 0;
    TestSeam::QueueMsgBoxAnswer(vbOK);
    ASSERT_TRUE(m.cmdRunSm.Press());
    ExpectOutputGroup(m, false);
}

TEST_F(MainWindowTest, NewSimulationAnsweredOkReturnsToTheFirstStepAndReloadsTheDialogs)
{
    frmMain& m = ReadyToCompute();
    ASSERT_TRUE(m.cmdRunSm.Press());
    ASSERT_TRUE(m.cmdEmis.Press());
    // The emission is changed to 250 and computed again, so the values checked after the reset
    // differ from those the start state would give.
    Form<frmEmis>().txtEmission.Type("250");
    Form<frmEmis>().cmdEmOK.Press();
    ASSERT_TRUE(m.cmdRunSm.Press());
    const float results = DeclCalcs::AmtMolTot;

    TestSeam::QueueMsgBoxAnswer(vbOK);
    ASSERT_TRUE(m.cmdNewSm.Press());

    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    const TestSeam::AskedMsgBox& asked = TestSeam::MsgBoxes()[0];
    // The question's text and title are checked exactly, and its style as 33.
    EXPECT_EQ(asked.style, 33);
    EXPECT_EQ(asked.title, " New Simulation ");
    EXPECT_EQ(asked.text,
              "\"New Simulation\" results in all program \r\nforms resetting to their defaults values\r\n"
              "in order to begin a New Simulation\r\nSelect \"OK\" to Proceed.");
    ExpectSteps(m, {true, false, false, false, false});
    ExpectOutputGroup(m, false);
    ExpectMarkers(m, false, false, false, false);
    EXPECT_TRUE(m.cmdUseID.HasFocus());
    EXPECT_EQ(DeclCalcs::SimID, "");
    EXPECT_EQ(DeclCalcs::SimComments, "");
    // Both dialogs are unloaded, so their next Show loads them afresh.
    EXPECT_FALSE(IsLoaded<frmEmis>());
    EXPECT_FALSE(IsLoaded<frmUseID>());
    // The simulation's values stay until new ones replace them.
    EXPECT_EQ(DeclCalcs::EmisKg, 250.0f);
    EXPECT_EQ(DeclCalcs::AmtMolTot, results);
    EXPECT_EQ(DeclCalcs::SimFileNo, 1);
    EXPECT_FALSE(Screen::IsHourglass());

    AcceptIdentifier(m, "run 2");
    AcceptStepAsItsDialogWould(m.Image2, m.cmdEnvP);
    AcceptStepAsItsDialogWould(m.Image3, m.cmdEmis);
    ASSERT_TRUE(m.cmdEmis.Press());
    // A freshly loaded emission dialog shows 100000, not the 250 still held in EmisKg.
    EXPECT_EQ(Form<frmEmis>().txtEmission.Text(), "100000");
}

TEST_F(MainWindowTest, NewSimulationAnsweredCancelChangesNothing)
{
    frmMain& m = ReadyToCompute();
    ASSERT_TRUE(m.cmdRunSm.Press());
    TestSeam::QueueMsgBoxAnswer(vbCancel);

    ASSERT_TRUE(m.cmdNewSm.Press());

    // After Cancel the focus goes to Print; steps, outputs, markers, identifier and the loaded
    // emission dialog all stay as they were.
    EXPECT_TRUE(m.cmdPrint.HasFocus());
    ExpectSteps(m, {true, true, true, true, true});
    ExpectOutputGroup(m, true);
    ExpectMarkers(m, true, true, true, true);
    EXPECT_EQ(DeclCalcs::SimID, "run 1");
    EXPECT_TRUE(IsLoaded<frmEmis>());
}

TEST_F(MainWindowTest, QuitAndTheCloseBoxAskFirstAndEndOnlyOnOk)
{
    frmMain& m = StartProgram();

    TestSeam::QueueMsgBoxAnswer(vbCancel);
    ASSERT_TRUE(m.cmdQuit.Press());
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 33);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].title, " Program Exit ");
    EXPECT_EQ(TestSeam::MsgBoxes()[0].text, " Do you wish to exit the Partivo Program? ");
    EXPECT_TRUE(IsLoaded<frmMain>());
    EXPECT_TRUE(m.Visible());

    // The close box asks the same exit question as Quit; Cancel keeps the window and the program
    // running.
    TestSeam::QueueMsgBoxAnswer(vbCancel);
    m.PressCloseBox();
    ASSERT_EQ(TestSeam::MsgBoxes().size(), 2u);
    EXPECT_EQ(TestSeam::MsgBoxes()[1].title, " Program Exit ");
    EXPECT_TRUE(m.Visible());
    EXPECT_FALSE(ProgramEnded());

    TestSeam::QueueMsgBoxAnswer(vbOK);
    m.PressCloseBox();
    EXPECT_FALSE(IsLoaded<frmMain>());
    EXPECT_TRUE(ProgramEnded());
}

TEST_F(MainWindowTest, QuitAnsweredOkEndsTheProgram)
{
    frmMain& m = StartProgram();
    TestSeam::QueueMsgBoxAnswer(vbOK);
    ASSERT_TRUE(m.cmdQuit.Press());
    EXPECT_FALSE(IsLoaded<frmMain>());
    EXPECT_TRUE(ProgramEnded());
}

TEST_F(MainWindowTest, ScreenLayoutPlacesTheGroupsForEachListedResolution)
{
    struct Case {
        int width, height;
        // Each pair is the Left and Top of one group of controls.
        int inputs[2], run[2], outputs[2], calc[2], tools[2], program[2];
    };
    // Only the four listed resolutions get places of their own; any other size, even one with a
    // listed width such as 1280x800, keeps the design places.
    const std::vector<Case> cases{
        {800, 600, {840, 1440}, {4200, 3800}, {5520, 1440}, {9000, 1540}, {9000, 2955}, {9000, 5400}},
        {1024, 768, {1400, 2660}, {5500, 5430}, {7500, 2660}, {12000, 2660}, {12000, 4095}, {12000, 6615}},
        {1152, 864, {2100, 3250}, {6200, 5900}, {8500, 3250}, {13500, 3250}, {13500, 4685}, {13500, 7205}},
        {1280, 1024, {3000, 4500}, {7150, 7000}, {9500, 4500}, {14300, 4500}, {14300, 5935}, {14300, 8455}},
        // Not listed: the design places.
        {640, 480, {120, 240}, {3360, 3000}, {4620, 300}, {7470, 360}, {7470, 1830}, {7470, 4260}},
        {1280, 800, {120, 240}, {3360, 3000}, {4620, 300}, {7470, 360}, {7470, 1830}, {7470, 4260}},
        {1920, 1080, {120, 240}, {3360, 3000}, {4620, 300}, {7470, 360}, {7470, 1830}, {7470, 4260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetPixelSizeForTests(c.width, c.height);
        // GetScreenRes reports the size as width, "x", height.
        EXPECT_EQ(GetScreenRes(), std::to_string(c.width) + "x" + std::to_string(c.height));
        // The window is unloaded at the end of each case, so every case loads it anew under its
        // own resolution.
        frmMain& m = Form<frmMain>();
        const std::pair<Control*, const int*> places[] = {{&m.fmInputs, c.inputs}, {&m.cmdRunSm, c.run},
                                                          {&m.fmOutpt, c.outputs}, {&m.fmCalc, c.calc},
                                                          {&m.Frame3, c.tools}, {&m.Frame2, c.program}};
        for (const auto& [control, at] : places) {
            EXPECT_EQ(control->Left(), at[0]);
            EXPECT_EQ(control->Top(), at[1]);
        }
        // The layout is decided at load: a later change of resolution moves nothing.
        Screen::SetPixelSizeForTests(800, 600);
        EXPECT_EQ(m.fmInputs.Left(), c.inputs[0]);
        Unload<frmMain>();
    }
}

TEST_F(MainWindowTest, SaveToFileProposesTheNextNameAndCancellingSavesNothing)
{
    frmMain& m = ReadyToCompute();
    ASSERT_TRUE(m.cmdRunSm.Press());
    // A rejected entry that was then cancelled leaves ErrFound set; the results are still those
    // of the accepted inputs.
    DeclCalcs::ErrFound = true;

    // An empty answer stands for Cancel in the save dialog.
    TestSeam::QueueSaveAnswer("");
    ASSERT_TRUE(m.cmdFile.Press());
    ASSERT_EQ(TestSeam::SaveDialogs().size(), 1u);
    const TestSeam::AskedSave& asked = TestSeam::SaveDialogs()[0];
    EXPECT_EQ(asked.title, "Save Simulation Data");
    EXPECT_EQ(asked.filter, "CSV (*.csv)|*.csv");
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.defaultExt, "csv");
    // The flags are checked as the number 2054.
    EXPECT_EQ(asked.flags, 2054);
    EXPECT_EQ(asked.initDir, DeclCalcs::ProgramFolder);
    // The proposed name is "Sim" followed by SimFileNo, here 1.
    EXPECT_EQ(asked.fileName, "Sim1");
    EXPECT_TRUE(TestSeam::MsgBoxes().empty());
    EXPECT_EQ(DeclCalcs::SimFileNo, 1);

    TestSeam::QueueSaveAnswer("");
    ASSERT_TRUE(m.cmdFile.Press());
    // Cancelling leaves SimFileNo at 1, so Sim1 is proposed again.
    EXPECT_EQ(TestSeam::SaveDialogs()[1].fileName, "Sim1");
}

TEST_F(MainWindowTest, SaveToFileReportsAFailedWriteAndKeepsTheNumber)
{
    frmMain& m = ReadyToCompute();
    ASSERT_TRUE(m.cmdRunSm.Press());
    DeclCalcs::ErrFound = true;
    // A folder that does not exist, so opening the file for writing fails.
    const std::string path = DeclCalcs::ProgramFolder + "/no-such-folder/Sim1.csv";

    TestSeam::QueueSaveAnswer(path);
    // The failure is told in a notice that needs its own queued answer.
    TestSeam::QueueMsgBoxAnswer(vbOK);
    ASSERT_TRUE(m.cmdFile.Press());

    ASSERT_EQ(TestSeam::MsgBoxes().size(), 1u);
    EXPECT_EQ(TestSeam::MsgBoxes()[0].style, 48);
    EXPECT_NE(TestSeam::MsgBoxes()[0].text.find(path), std::string::npos);
    // A failed write does not use up the number: the next proposal is Sim1 again.
    EXPECT_EQ(DeclCalcs::SimFileNo, 1);
    TestSeam::QueueSaveAnswer("");
    ASSERT_TRUE(m.cmdFile.Press());
    EXPECT_EQ(TestSeam::SaveDialogs()[1].fileName, "Sim1");
}

}  // namespace
