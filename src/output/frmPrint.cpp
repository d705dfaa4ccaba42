/*
 * Runs the print dialog. Form_Load sets the warning texts, shows the current simulation's names
 * and texts, ticks the date box and clears all three print boxes. Print first writes the edited
 * identifier and comments back to DeclCalcs. It then runs each ticked printout as a separate print
 * job, in the order report, diagram, charts, and gathers any message each job leaves on the shared
 * Printer. Cancel and a successful Print hide the dialog and return focus to the main window's
 * File button.
 */
#include "output/frmPrint.h"

#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "core/ErrMsgs.h"
#include "core/HelpViewer.h"
#include "core/frmHelp3.h"
#include "core/frmMain.h"
#include "output/PrinterPage_ui.h"
#include "output/frmChartPrint.h"
#include "output/frmDiagPrt.h"
#include "output/PrintedReport.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/QtText.h"
#include "platform/Screen.h"

namespace {

constexpr int kStyleInformation = 64;

}  // namespace

frmPrint::frmPrint() : FormBase("frmPrint", 6900, 6360)
{
    SetShowInTaskbar(false);
    Label1.Add(*this, 0, 0, 6975, 255, "Print Simulation");
    Label1.Add(Frame3, 360, 1200, 2895, 255, "Additional Comments");
    Label1.Add(Frame3, 360, 240, 2895, 255, "Simulation Identifier");
    // The index each box gets here is the box number used in the jobs table of Command1_Click, so
    // the order of these calls must not change.
    chkPrint.Add(Frame2, 360, 360, 975, 255, "Ta&bles");
    chkPrint.Add(Frame2, 2160, 360, 1095, 255, "Dia&gram");
    chkPrint.Add(Frame2, 4080, 360, 1095, 255, "C&harts");

    MakeTitleStrip(Label1[0]);
    Label1[0].SetFont(BoldFont(9.75));
    for (Label* l : {&Label3, &Label2}) {
        l->SetAlignment(Alignment::Center);
        l->SetFont(BoldFont(9.75));
    }
    for (Frame* f : {&Frame3, &Frame2}) f->SetFont(BoldFont(8.25));
    for (CommandButton* b : {&Command1, &Command2, &cmdPS_Help}) b->SetFont(BoldFont(8.25));
    Command1.SetDefault(true);
    Command2.SetCancel(true);
    SetTabOrder({&Text2, &Text1, &chkDate, &chkPrint[0], &chkPrint[1], &chkPrint[2], &Command1, &Command2,
                 &cmdPS_Help});

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    cmdPS_Help.OnClick([this] { cmdPS_Help_Click(); });
    RegisterTitleStrip(*this, "Label1(0)", Label1[0]);
}

void frmPrint::Form_Load()
{
    // Sets the shared message style that both the "nothing selected" warning and the failure
    // report below use.
    ErrMsgs::MsgExclam = 48;
    MsgSelect = "Please select the desired print option before continuing with printing procedure.";
    TtlSelect = "Select Print Option";
    Screen::Hourglass();
    CenterOnScreen();
    ShowSimulation();
    chkDate.SetCaption("Date:  " + Clock::DateText() + "            Time:  " + Clock::TimeText());
    chkDate.SetValue(vbChecked);
    // Clearing every print box on load means nothing is printed unless it is ticked again after
    // opening.
    for (int i = 0; i < chkPrint.Count(); ++i) chkPrint[i].SetValue(vbUnchecked);
    Screen::DefaultPointer();
}

void frmPrint::ShowSimulation()
{
    using namespace DeclCalcs;
    Label3.SetCaption(ChemName);
    Label2.SetCaption(EnvName);
    Text2.SetText(SimID);
    Text1.SetText(SimComments);
}

void frmPrint::PrintSim()
{
    // The report takes the date-box state and the clock functions, so that the date and time are
    // printed only when the box is ticked.
    PrinterPage page(Printer::Shared());
    PrintedReport(page, chkDate.Value() == vbChecked, {Clock::DateText, Clock::TimeText}).PrintSim();
}

void frmPrint::PrintDiag()
{
    // The page lays itself out as it loads; it carries its own date line.
    Printer::Shared().PrintWidget(*Form<frmDiagPrt>().Window());
    // Unloading afterwards means the next diagram print loads a new page, laid out from the values
    // current at that moment.
    Unload<frmDiagPrt>();
}

void frmPrint::PrintCharts()
{
    // The page reads the date box and prints itself as it loads.
    const bool dated = chkDate.Value() == vbChecked;
    // The lambda captures the box state as it is now. frmChartPrint reads it while loading, which
    // is why it must be set before the Form call.
    frmChartPrint::DateShown = [dated] { return dated; };
    Form<frmChartPrint>();
    Unload<frmChartPrint>();
}

void frmPrint::Command1_Click()
{
    Screen::Hourglass();
    DeclCalcs::SimID = Text2.Text();
    DeclCalcs::SimComments = Text1.Text();

    // box is an index into chkPrint, name is the job name the printer receives, and print is the
    // member function that draws the pages.
    struct Job {
        int box;
        const char* name;
        void (frmPrint::*print)();
    };
    const Job jobs[] = {{0, "Partivo Simulation Report", &frmPrint::PrintSim},
                        {1, "Partivo Diagram", &frmPrint::PrintDiag},
                        {2, "Partivo Charts", &frmPrint::PrintCharts}};
    Printer& printer = Printer::Shared();
    bool any = false;
    bool failed = false;
    std::string told;
    for (const Job& job : jobs) {
        if (chkPrint[job.box].Value() != vbChecked) continue;
        any = true;
        printer.SetJobName(job.name);
        (this->*job.print)();
        // EndDoc closes the job that the print function left open. Each printout therefore becomes
        // a separate document.
        printer.EndDoc();
        // Without a printer a job becomes a PDF file, and the user must learn where; a job that
        // could not be printed or written is never passed over.
        const Printer::Outcome& outcome = printer.LastJob();
        std::string line = ToStdString(outcome.message);
        if (!outcome.ok) {
            failed = true;
            if (line.empty()) line = std::string("The printout \"") + job.name + "\" could not be printed.";
        }
        // Messages are separated by a blank line. For example, a report that was saved with a
        // message, followed by charts that failed without one, gives the saved message, a blank
        // line, then "The printout "Partivo Charts" could not be printed."
        if (!line.empty()) told += (told.empty() ? "" : "\r\n\r\n") + line;
    }

    // When no box is ticked, nothing was sent; the user is prompted and the dialog stays open.
    if (!any) {
        MsgBox(MsgSelect, ErrMsgs::MsgExclam, TtlSelect);
        Command1.SetFocus();
    } else if (failed) {
        // The dialog stays, so that the user can try again.
        MsgBox(told, ErrMsgs::MsgExclam, "Print Simulation");
        Command1.SetFocus();
    } else {
        // The information box appears only when some job left a message.
        if (!told.empty()) MsgBox(told, kStyleInformation, "Print Simulation");
        Hide();
        Form<frmMain>().cmdFile.SetFocus();
    }
    Screen::DefaultPointer();
}

void frmPrint::Command2_Click()
{
    Hide();
    Form<frmMain>().cmdFile.SetFocus();
}

void frmPrint::cmdPS_Help_Click()
{
    // The title strip stays grey while the modal help window is open.
    Label1[0].SetBackColor(kTitleGreyColour);
    DeclCalcs::HelpTopic = "PRINT";
    // Its Close sets the title strip back and clears HelpTopic.
    Form<frmHelp3>().Show(ShowStyle::Modal);
}
