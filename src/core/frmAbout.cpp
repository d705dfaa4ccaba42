#include "core/frmAbout.h"

#include "core/DeclCalcs.h"
#include "core/HelpTopics.h"
#include "core/frmHelp3.h"
#include "core/frmMain.h"
#include "platform/Screen.h"

namespace {

const std::string CRLF = "\r\n";

}  // namespace

frmAbout::frmAbout() : FormBase("frmAbout", 6915, 6675)
{
    SetShowInTaskbar(false);
    Label1.SetFont(BoldFont(24));
    Label3.SetFont(BoldFont(9.75));
    Command1.SetFont(BoldFont(9.75));
    for (Label* l : {&Label3, &Label4, &Label5, &Label7}) l->SetAlignment(Alignment::Center);
    Image1.SetStretch(true);
    SetTabOrder({&Command1, &cmdNewFeats});

    cmdNewFeats.OnClick([this] { cmdNewFeats_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
}

void frmAbout::Form_Load()
{
    using namespace DeclCalcs;
    Screen::Hourglass();
    CenterOnScreen();
    Image1.SetPicture(LoadPicture(ProgramFilePath(ProgramFolder, "\\Images\\Partivo.ico")));
    Label3.SetCaption("Fugacity-Based" + CRLF + "Environmental Equilibrium Partitioning" + CRLF + "Model");
    Label7.SetCaption(MakerLine + CRLF + VersionText);
    // The publication the model rests on is the calculations document that comes with the
    // program: authors, year and title; subtitle and edition; where it is found.
    Label4.SetCaption("Based on the following publication:" + CRLF +
                      "Partivo maintainers, 2026. Partivo Calculations" + CRLF +
                      "Fugacity capacities, fugacity and amounts; edition 3.00" + CRLF +
                      "Supplied with the program as CalcsPartivo.rtf");
    // The maker, its postal and web address (it has neither), then the credits.
    Label5.SetCaption("The Partivo maintainers" + CRLF + "Postal address: none given" + CRLF +
                      "Web address: none given" + CRLF + CRLF + "Program: the Partivo maintainers" + CRLF +
                      "Help and calculations documents: the Partivo maintainers");
    Command1.SetFocus();
    Screen::DefaultPointer();
}

void frmAbout::cmdNewFeats_Click()
{
    Command1.SetFocus();
    DeclCalcs::HelpTopic = "NEWFEATS";
    Form<frmHelp3>().Show(ShowStyle::Modal);
}

void frmAbout::Command1_Click()
{
    Unload(*this);
    Form<frmMain>().cmdAbout.SetFocus();
}
