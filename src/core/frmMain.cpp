/*
 * Drives the whole simulation from one window. The input steps open their dialogs, which enable
 * later steps and set marker images, and the Emissions OK enables Compute. Compute enables the
 * output group only when the distribution is computed with no fail reason. Opening any input step
 * disables the output group again, so it stays off until the next Compute. New Simulation unloads
 * the input dialogs and returns the buttons and markers to their Form_Load state, and Quit and the
 * close box share one confirmation.
 */
#include "core/frmMain.h"

#include "chemical_input/frmChemProp.h"
#include "core/Calculations.h"
#include "core/DeclCalcs.h"
#include "core/ErrMsgs.h"
#include "core/Module1_ui.h"
#include "core/NumberRules.h"
#include "core/frmAbout.h"
#include "core/frmCalcs.h"
#include "core/frmEmis.h"
#include "core/frmHelp3.h"
#include "core/frmUseID.h"
#include "environment_input/frmEnvProp.h"
#include "output/ResultsFile.h"
#include "output/frmCharts.h"
#include "output/frmDiagram.h"
#include "output/frmPrint.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/Screen.h"

#include <array>
#include <string>

namespace {

const std::string CRLF = "\r\n";

// The left and top position that a control is moved to.
struct Place {
    int left, top;
};

// New places of fmInputs, cmdRunSm, fmOutpt, fmCalc, Frame3 and Frame2, by resolution.
struct Layout {
    const char* resolution;
    std::array<Place, 6> places;
};

// One row per handled resolution, with the six places in the control order used by
// SetScreenLayout. For example, at 1024x768 fmInputs goes to 1400, 2660 and cmdRunSm goes to 5500,
// 5430.
constexpr std::array<Layout, 4> kLayouts{{
    {"800x600", {{{840, 1440}, {4200, 3800}, {5520, 1440}, {9000, 1540}, {9000, 2955}, {9000, 5400}}}},
    {"1024x768", {{{1400, 2660}, {5500, 5430}, {7500, 2660}, {12000, 2660}, {12000, 4095}, {12000, 6615}}}},
    {"1152x864", {{{2100, 3250}, {6200, 5900}, {8500, 3250}, {13500, 3250}, {13500, 4685}, {13500, 7205}}}},
    {"1280x1024", {{{3000, 4500}, {7150, 7000}, {9500, 4500}, {14300, 4500}, {14300, 5935}, {14300, 8455}}}},
}};

}  // namespace

frmMain::frmMain() : FormBase("frmMain", 9660, 6450)
{
    SetBorderStyle(BorderStyle::Sizable);
    SetControlBox(true);
    SetCaption("PARTIVO");
    SetWindowState(WindowState::Maximized);

    const Font groupFont = BoldFont(12);
    const Font buttonFont = BoldFont(8.25);
    fmInputs.SetFont(groupFont);
    fmOutpt.SetFont(groupFont);
    for (Frame* f : {&fmCalc, &Frame3, &Frame2}) f->SetFont(buttonFont);
    for (CommandButton* b : {&cmdUseID, &cmdChemP, &cmdEnvP, &cmdEmis, &cmdRunSm, &cmdSimP, &cmdPartC, &cmdPhasP,
                             &cmdDiag, &cmdCharts})
        b->SetFont(buttonFont);
    // Image6 and Image7 only store the check and arrow pictures that the markers copy, so they are
    // kept hidden.
    Image6.SetVisible(false);
    Image7.SetVisible(false);

    cmdUseID.OnClick([this] { cmdUseID_Click(); });
    cmdChemP.OnClick([this] { cmdChemP_Click(); });
    cmdEnvP.OnClick([this] { cmdEnvP_Click(); });
    cmdEmis.OnClick([this] { cmdEmis_Click(); });
    cmdRunSm.OnClick([this] { cmdRunSm_Click(); });
    // frmChemParam (ChemType 1) or frmChemParam2 (otherwise) opens here once it exists.
    cmdSimP.OnClick([this] { OpenOutputWindow(); });
    // frmEnvParam opens here once it exists.
    cmdPartC.OnClick([this] { OpenOutputWindow(); });
    // frmResults opens here once it exists.
    cmdPhasP.OnClick([this] { OpenOutputWindow(); });
    cmdDiag.OnClick([this] { OpenOutputWindow<frmDiagram>(); });
    // The charts open without a pointer change.
    cmdCharts.OnClick([] { Form<frmCharts>().Show(ShowStyle::Modal); });
    cmdCalcs.OnClick([this] { OpenOutputWindow<frmCalcs>(); });
    cmdAbout.OnClick([this] { OpenOutputWindow<frmAbout>(); });
    cmdPrint.OnClick([this] { cmdPrint_Click(); });
    cmdFile.OnClick([this] { cmdFile_Click(); });
    cmdNewSm.OnClick([this] { cmdNewSm_Click(); });
    cmdHelp.OnClick([this] { cmdHelp_Click(); });
    cmdQuit.OnClick([this] { cmdQuit_Click(); });
}

void frmMain::Form_Load()
{
    using namespace DeclCalcs;
    Screen::Hourglass();
    Move(0, 0);

    const Picture program = LoadPicture(ProgramFolder + "/Images/Partivo.ico");
    const Picture arrow = LoadPicture(ProgramFolder + "/Images/Point.ico");
    const Picture check = LoadPicture(ProgramFolder + "/Images/Check.ico");
    SetIcon(program);
    Image7.SetPicture(arrow);
    Image6.SetPicture(check);
    Image1.SetPicture(arrow);
    for (Image* i : {&Image2, &Image3, &Image4}) i->SetPicture(check);

    SetScreenLayout();

    // The start state has only Simulation ID enabled, Image1 carrying the arrow and the other
    // markers hidden; New Simulation restores this same state.
    for (CommandButton* b : {&cmdChemP, &cmdEmis, &cmdEnvP}) b->SetEnabled(false);
    EnableOutputGroup(false);
    cmdRunSm.SetEnabled(false);

    Image1.SetVisible(true);
    Image1.SetPicture(Image7.Picture());
    for (Image* i : {&Image2, &Image3, &Image4}) i->SetVisible(false);

    InitVariables();
    Screen::DefaultPointer();
    ErrMsgs::LoadMessages();
}

void frmMain::SetScreenLayout()
{
    const std::string resolution = GetScreenRes();
    // The first matching row moves the controls and returns; with no match, the design positions
    // from the member initialisers stay.
    for (const Layout& layout : kLayouts) {
        if (resolution != layout.resolution) continue;
        // This order must match the places of every Layout row; changing one means changing the
        // other.
        Control* const controls[] = {&fmInputs, &cmdRunSm, &fmOutpt, &fmCalc, &Frame3, &Frame2};
        for (size_t i = 0; i < layout.places.size(); ++i)
            controls[i]->Move(layout.places[i].left, layout.places[i].top);
        return;
    }
}

void frmMain::EnableOutputGroup(bool enabled)
{
    // Frame3 and its New Simulation, Print and Save buttons belong to the group, so these tools
    // also wait for a successful Compute.
    for (Control* c : std::initializer_list<Control*>{&fmOutpt, &cmdSimP, &cmdPartC, &cmdPhasP, &cmdDiag, &cmdCharts,
                                                      &Frame3, &cmdPrint, &cmdNewSm, &cmdFile})
        c->SetEnabled(enabled);
}

void frmMain::CloseBoxPressed() { cmdQuit_Click(); }

// The common start of every input step: the output group waits for the next Compute, and an
// accepted step's dialog is snapshotted so that its Cancel can put back what it shows now.
void frmMain::OpenInputStep(CommandButton& step)
{
    Screen::Hourglass();
    EnableOutputGroup(false);
    struct Snapshot {
        CommandButton* step;
        Image* marker;
        void (*routine)();
    };
    // Only the entry of the step being opened can match; Simulation ID has none, so opening it
    // only disables the output group.
    const Snapshot snapshots[] = {{&cmdChemP, &Image2, Module1::SaveRestoreChem},
                                  {&cmdEnvP, &Image3, Module1::SaveRestoreEnv},
                                  {&cmdEmis, &Image4, Module1::SaveRestoreEmis}};
    for (const Snapshot& s : snapshots) {
        // A visible marker means the step was accepted before, so there is a state to snapshot. On
        // a first opening, such as Emissions with Image4 hidden, nothing is saved.
        if (s.step == &step && s.marker->Visible()) {
            DeclCalcs::SaveForm = true;
            s.routine();
        }
    }
    Screen::DefaultPointer();
}

void frmMain::OpenOutputWindow()
{
    Screen::Hourglass();
    Screen::DefaultPointer();
}

template <class T>
void frmMain::OpenOutputWindow()
{
    Screen::Hourglass();
    Form<T>().Show(ShowStyle::Modal);
    Screen::DefaultPointer();
}

void frmMain::cmdUseID_Click()
{
    OpenInputStep(cmdUseID);
    Form<frmUseID>().Show(ShowStyle::Modal);
}

void frmMain::cmdChemP_Click()
{
    OpenInputStep(cmdChemP);
    Form<frmChemProp>().Show(ShowStyle::Modal);
}

void frmMain::cmdEnvP_Click()
{
    OpenInputStep(cmdEnvP);
    frmEnvProp& env = Form<frmEnvProp>();
    // The dialog's first density label is filled from the current air density before the dialog
    // shows.
    env.lblDensity[0].SetCaption(PlainNum(DeclCalcs::Den[DeclCalcs::Air]));
    env.Show(ShowStyle::Modal);
}

void frmMain::cmdEmis_Click()
{
    OpenInputStep(cmdEmis);
    Form<frmEmis>().Show(ShowStyle::Modal);
}

void frmMain::cmdRunSm_Click()
{
    Screen::Hourglass();
    // CalcDistribution reports failure through a non-empty CalcFailReason, which is checked before
    // any output is enabled.
    DeclCalcs::CalcDistribution();
    if (!DeclCalcs::CalcFailReason.empty()) {
        // No results to show: the output group stays disabled until a Compute succeeds.
        EnableOutputGroup(false);
        Screen::DefaultPointer();
        MsgBox("The distribution could not be computed:" + CRLF + DeclCalcs::CalcFailReason, ErrMsgs::MsgExclam,
               "Compute");
        return;
    }
    EnableOutputGroup(true);
    // Focus moves to the first output button, Chemical Parameters.
    cmdSimP.SetFocus();
    Screen::DefaultPointer();
}

void frmMain::cmdPrint_Click()
{
    Screen::Hourglass();
    // All four texts, not only the chemical name and identifier: the dialog is only hidden between
    // uses and would otherwise show the environment and comments of an earlier simulation.
    Form<frmPrint>().ShowSimulation();
    // The pointer is reset before the modal Show, which returns only when the print dialog closes.
    Screen::DefaultPointer();
    Form<frmPrint>().Show(ShowStyle::Modal);
}

void frmMain::cmdFile_Click()
{
    // Only a computed simulation enables this button, so the results written are those of
    // accepted inputs, whatever a later rejected entry left in ErrFound.
    CommonDialog1.DefaultExt = "csv";
    CommonDialog1.DialogTitle = "Save Simulation Data";
    CommonDialog1.Filter = "CSV (*.csv)|*.csv";
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = CommonDialog::cdlOFNOverwritePrompt | CommonDialog::cdlOFNHideReadOnly |
                          CommonDialog::cdlOFNPathMustExist;
    CommonDialog1.InitDir = DeclCalcs::ProgramFolder;
    // The suggested name counts the saved files; for example, it is Sim3 when SimFileNo is 3.
    CommonDialog1.FileName = "Sim" + std::to_string(DeclCalcs::SimFileNo);
    // A cancelled dialog or an empty name writes nothing and leaves the counter unchanged.
    if (!CommonDialog1.ShowSave() || CommonDialog1.FileName.empty()) return;

    Screen::Hourglass();
    std::string error;
    // The clock's date and time text are passed with the file name; on failure, error holds the
    // reason shown below.
    const bool saved = SaveFileCSV(CommonDialog1.FileName, {Clock::DateText, Clock::TimeText}, &error);
    Screen::DefaultPointer();
    if (!saved) {
        MsgBox("The results file could not be written:" + CRLF + CommonDialog1.FileName + CRLF + error,
               ErrMsgs::MsgExclam, "Save Simulation Data");
        return;
    }
    // The counter moves on only after a successful write, so a failed save offers the same name
    // again.
    ++DeclCalcs::SimFileNo;
    cmdAbout.SetFocus();
}

void frmMain::cmdNewSm_Click()
{
    const std::string text = "\"New Simulation\" results in all program " + CRLF +
                             "forms resetting to their defaults values" + CRLF +
                             "in order to begin a New Simulation" + CRLF + "Select \"OK\" to Proceed.";
    // Any answer but OK leaves the simulation untouched and puts focus on Print Simulation.
    if (MsgBox(text, 33, " New Simulation ") != vbOK) {
        cmdPrint.SetFocus();
        return;
    }
    Screen::Hourglass();
    cmdUseID.SetEnabled(true);
    for (CommandButton* b : {&cmdChemP, &cmdEmis, &cmdEnvP}) b->SetEnabled(false);
    EnableOutputGroup(false);
    cmdRunSm.SetEnabled(false);
    Image1.SetPicture(Image7.Picture());
    for (Image* i : {&Image2, &Image3, &Image4}) i->SetVisible(false);
    // Cleared so that frmUseID, which reads them in its Form_Load, opens with empty boxes.
    DeclCalcs::SimID.clear();
    DeclCalcs::SimComments.clear();
    // Unloading rather than hiding makes each dialog run its Form_Load, with its defaults, on its
    // next opening.
    Unload<frmUseID>();
    Unload<frmChemProp>();
    Unload<frmEnvProp>();
    Unload<frmEmis>();
    Unload<frmPrint>();
    cmdUseID.SetFocus();
    Screen::DefaultPointer();
}

void frmMain::cmdHelp_Click()
{
    Screen::Hourglass();
    DeclCalcs::HelpTopic = "MAIN";
    Form<frmHelp3>().Show(ShowStyle::Modal);
    Screen::DefaultPointer();
}

void frmMain::cmdQuit_Click()
{
    // Unload and EndProgram run only after OK; the close box reaches this through CloseBoxPressed.
    if (MsgBox(" Do you wish to exit the Partivo Program? ", 33, " Program Exit ") != vbOK) return;
    Unload(*this);
    EndProgram();
}
