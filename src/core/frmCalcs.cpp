#include "core/frmCalcs.h"

#include "core/HelpViewer.h"
#include "core/frmMain.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/QtText.h"
#include "platform/Screen.h"

namespace {

constexpr int kStyleExclamation = 48;
constexpr int kStyleInformation = 64;

}  // namespace

frmCalcs::frmCalcs() : FormBase("frmCalcs", 9135, 5745)
{
    MakeViewerLook(*this, Label1, cmdClose, {&cmdPrint, &RichTextBox1});
    cmdPrint.SetDefault(false);
    cmdPrint.SetFont(BoldFont(9.75));
    cmdPrint.OnClick([this] { cmdPrint_Click(); });
    cmdClose.OnClick([this] { cmdClose_Click(); });
}

void frmCalcs::Form_Load()
{
    Screen::Hourglass();
    CenterOnScreen();
    LoadProgramDocument(RichTextBox1.Get(), "\\HelpFile\\CalcsPartivo.rtf");
    cmdClose.SetFocus();
    Screen::DefaultPointer();
}

void frmCalcs::cmdPrint_Click()
{
    Screen::Hourglass();
    Printer& printer = Printer::Shared();
    printer.SetJobName("Partivo Model Calculations");
    RichTextBox1->SelPrint(printer);
    Screen::DefaultPointer();
    // Without a printer the job became a PDF file, and the user must learn where; a job that
    // could not be printed or written is never passed over.
    const Printer::Outcome& job = printer.LastJob();
    if (!job.ok)
        MsgBox(job.message.isEmpty() ? "The calculations could not be printed." : ToStdString(job.message),
               kStyleExclamation, "Print");
    else if (!job.message.isEmpty())
        MsgBox(ToStdString(job.message), kStyleInformation, "Print");
}

void frmCalcs::cmdClose_Click()
{
    Unload(*this);
    Form<frmMain>().cmdUseID.SetFocus();
}
