/*
 * Shows the product name, the maker line and the version while SplashTimer runs, after
 * InitVariables has set up the shared values. When the timer fires, it shows the main window and
 * unloads itself.
 */
#include "core/frmSplash.h"

#include "core/DeclCalcs.h"
#include "core/frmMain.h"
#include "platform/Screen.h"

frmSplash::frmSplash() : FormBase("frmSplash", 5580, 3930)
{
    Label1.SetFont(BoldFont(24));
    for (Label* l : {&Label2, &Label4}) l->SetFont(BoldFont(9.75));
    for (Label* l : {&Label2, &Label3, &Label4}) l->SetAlignment(Alignment::Center);
    SetShowInTaskbar(false);
    SplashTimer.OnTimer([this] { SplashTimer_Timer(); });
}

void frmSplash::Form_Load()
{
    using namespace DeclCalcs;
    InitVariables();
    Screen::Hourglass();
    const Picture icon = LoadPicture(ProgramFolder + "/Images/Partivo.ico");
    SetIcon(icon);
    Image1.SetPicture(icon);
    Label2.SetCaption("Fugacity-Based\r\nEnvironmental Equilibrium Partitioning\r\nModel");
    Label3.SetCaption(MakerLine + "\r\n" + VersionText);
    CenterOnScreen();
}

void frmSplash::SplashTimer_Timer()
{
    // The hourglass set in Form_Load stays until this point, after the main window is shown.
    Form<frmMain>().Show();
    Unload(*this);
    Screen::DefaultPointer();
}
