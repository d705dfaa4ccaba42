// Alt with each underlined letter presses its button in every window the program has, through
// real key presses, whatever the caption's font or wrapping, and never types into a text box.
#include "core/frmAbout.h"
#include "core/frmCalcs.h"
#include "core/frmEmis.h"
#include "core/frmHelp1.h"
#include "core/frmHelp2.h"
#include "core/frmHelp3.h"
#include "core/frmUseID.h"
#include "frmTestFixture.h"
#include "support/Keyboard.h"

#include <functional>
#include <vector>

namespace {

class AccessKeyTest : public WindowTest {};

// Every button of the window with an "&" caption, each answered by a recorder instead of its
// handler, with every control enabled so that each key has its button to press.
void ExpectEveryAccessKeyPressesItsButton(FormBase& form)
{
    SCOPED_TRACE(form.Name());
    form.Show();
    for (Control* c : form.Controls()) c->SetEnabled(true);
    std::vector<CommandButton*> buttons;
    for (Control* c : form.Controls()) {
        auto* b = dynamic_cast<CommandButton*>(c);
        if (b && b->Caption().find('&') != std::string::npos) buttons.push_back(b);
    }
    ASSERT_FALSE(buttons.empty());
    std::vector<CommandButton*> pressed;
    for (CommandButton* b : buttons) b->OnClick([&pressed, b] { pressed.push_back(b); });
    TextBox* box = nullptr;
    for (Control* c : form.Controls())
        if (!box) box = dynamic_cast<TextBox*>(c);

    for (CommandButton* b : buttons) {
        SCOPED_TRACE(b->Caption());
        pressed.clear();
        if (box) {
            box->SetText("typed");
            box->SetFocus();
        }
        PressAccessKey(form, b->Caption());
        EXPECT_EQ(pressed, std::vector<CommandButton*>{b});
        if (box) {
            EXPECT_EQ(box->Text(), "typed");
        }
    }
    // A disabled button ignores its key.
    pressed.clear();
    buttons.front()->SetEnabled(false);
    PressAccessKey(form, buttons.front()->Caption());
    EXPECT_TRUE(pressed.empty());
}

TEST_F(AccessKeyTest, EveryUnderlinedLetterPressesItsButtonInEveryWindow)
{
    StartProgram();
    const std::vector<std::function<FormBase&()>> windows{
        [] () -> FormBase& { return Form<frmMain>(); },  [] () -> FormBase& { return Form<frmUseID>(); },
        [] () -> FormBase& { return Form<frmEmis>(); },  [] () -> FormBase& { return Form<frmCalcs>(); },
        [] () -> FormBase& { return Form<frmAbout>(); }, [] () -> FormBase& { return Form<frmHelp1>(); },
        [] () -> FormBase& { return Form<frmHelp2>(); }, [] () -> FormBase& { return Form<frmHelp3>(); },
    };
    for (const auto& window : windows) ExpectEveryAccessKeyPressesItsButton(window());
}

TEST_F(AccessKeyTest, TheStepsOfTheMainWindowAndTheIdentifierDialogAnswerTheirKeys)
{
    frmMain& m = StartProgram();
    // Bold captions: Alt+M does nothing while the chemical step is disabled.
    PressAccessKey(m, "Che&mical Properties");
    EXPECT_TRUE(TestSeam::ModalShown().empty());
    PressAccessKey(m, "Simulation &ID");
    ASSERT_EQ(TestSeam::ModalShown(), std::vector<std::string>{"frmUseID"});

    // In the identifier dialog the letters reach the buttons, not the focused text box.
    frmUseID& id = Form<frmUseID>();
    id.txtUseNm.SetFocus();
    id.txtUseNm.Type("run 7");
    WhenShownModal<frmHelp2>([](frmHelp2& help) {
        EXPECT_EQ(help.Label1.Caption(), "Help  -  Simulation ID");
        PressAccessKey(help, "C&lose");
    });
    PressAccessKey(id, "&Help");
    EXPECT_FALSE(IsLoaded<frmHelp2>());
    EXPECT_EQ(id.txtUseNm.Text(), "run 7");
    PressAccessKey(id, "O&K");
    EXPECT_FALSE(IsLoaded<frmUseID>());
    EXPECT_EQ(DeclCalcs::SimID, "run 7");

    // Now the chemical step answers Alt+M: it takes the focus as its click does.
    EXPECT_TRUE(m.cmdChemP.Enabled());
    m.cmdUseID.SetFocus();
    PressAccessKey(m, "Che&mical Properties");
    EXPECT_TRUE(m.cmdChemP.HasFocus());
    CloseDialogs();

    // The calculations viewer closes on Alt+L.
    PressAccessKey(m, "Displa&y");
    ASSERT_TRUE(IsLoaded<frmCalcs>());
    PressAccessKey(Form<frmCalcs>(), "C&lose");
    EXPECT_FALSE(IsLoaded<frmCalcs>());
}

}  // namespace
