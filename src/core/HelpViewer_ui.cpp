/*
 * Keeps a process-wide map from form and label names to finders that return a registered title
 * strip only while its window is loaded, and builds the three help viewers on it. A viewer's
 * constructor passes its close button to UseCloseButton, which styles the window and wires Close.
 * Form_Load fills the strip and box from the row for DeclCalcs::HelpTopic. On Close the caller's
 * strip gets the title colour back through the map, the viewer unloads and the topic is cleared.
 */
#include "core/HelpViewer.h"

#include "core/DeclCalcs.h"
#include "core/DialogLook.h"
#include "platform/QtText.h"
#include "platform/RichTextBox.h"
#include "platform/Screen.h"

#include <map>
#include <utility>

namespace {

using StripKey = std::pair<std::string, std::string>;  // form name, label name

std::map<StripKey, HelpViewerDetail::StripFinder>& Strips()
{
    // Created on first use and never destroyed.
    static auto* strips = new std::map<StripKey, HelpViewerDetail::StripFinder>;
    return *strips;
}

}  // namespace

void HelpViewerDetail::RegisterStrip(const std::string& form, const std::string& label, StripFinder find)
{
    // A window loaded afresh registers again and replaces the finder of its discarded self.
    Strips()[{form, label}] = std::move(find);
}

bool SetTitleStripColour(const std::string& form, const std::string& label, OleColor colour)
{
    const auto it = Strips().find({form, label});
    if (it == Strips().end()) return false;
    // The finder yields nullptr while its window is unloaded, so this never loads a closed caller.
    Label* strip = it->second();
    if (!strip) return false;
    strip->SetBackColor(colour);
    return true;
}

void MakeViewerLook(FormBase& viewer, Label& title, CommandButton& close, const std::vector<Control*>& after)
{
    MakeTitleStrip(title);
    close.SetFont(BoldFont(9.75));
    close.SetDefault(true);
    viewer.SetShowInTaskbar(false);
    // The close button always leads the tab order, ahead of every control in after.
    std::vector<Control*> order{&close};
    order.insert(order.end(), after.begin(), after.end());
    viewer.SetTabOrder(order);
}

void LoadProgramDocument(RichTextBox& box, const std::string& relative)
{
    const std::string path = ProgramFilePath(DeclCalcs::ProgramFolder, relative);
    const char* why = nullptr;
    switch (box.LoadFile(ToQString(path))) {
    case RichTextBox::Load::Shown: return;
    case RichTextBox::Load::Missing: why = " is missing or cannot be read."; break;
    case RichTextBox::Load::TooLarge: why = " is too large to show."; break;
    case RichTextBox::Load::NotAFile: why = " is not a file that can be shown."; break;
    }
    // Any result other than Shown ends here: the box holds one plain line, the full path followed
    // by the reason chosen above.
    box.setPlainText(ToQString("The document " + path + why));
}

HelpViewerForm::HelpViewerForm(const char* name, HelpViewer viewer, Layout layout)
    : FormBase(name, layout.width, layout.height),
      Label1(*this, 0, 0, layout.stripWidth, 255),
      RichTextBox1(*this, 0, 240, layout.stripWidth, layout.boxHeight),
      viewer_(viewer)
{
}

void HelpViewerForm::UseCloseButton(CommandButton& close)
{
    close_ = &close;
    MakeViewerLook(*this, Label1, close, {&RichTextBox1});
    close.OnClick([this] { CloseClicked(); });
}

void HelpViewerForm::Form_Load()
{
    Screen::Hourglass();
    CenterOnScreen();
    ShowTopic();
    // close_ stays null only if the constructor never called UseCloseButton.
    if (close_) close_->SetFocus();
    Screen::DefaultPointer();
}

void HelpViewerForm::ShowTopic()
{
    const HelpTopicRow* row = FindHelpTopic(viewer_, DeclCalcs::HelpTopic);
    // A key this viewer has no row for leaves the strip and box untouched.
    if (!row) return;
    if (row->title) Label1.SetCaption(row->title);
    LoadProgramDocument(RichTextBox1.Get(), row->document);
}

void HelpViewerForm::ShowDocument(const std::string& relative, const std::string& title)
{
    ownDocument_ = true;
    Label1.SetCaption(title);
    LoadProgramDocument(RichTextBox1.Get(), relative);
}

void HelpViewerForm::ResetCaller()
{
    Screen::Hourglass();
    const HelpTopicRow* row = FindHelpTopic(viewer_, DeclCalcs::HelpTopic);
    // Rows without resetForm, such as MAIN, reset nothing, and a false result is ignored.
    if (row && row->resetForm) SetTitleStripColour(row->resetForm, row->resetLabel, kTitleColour);
    Screen::DefaultPointer();
}

void HelpViewerForm::CloseClicked()
{
    // Documents from ShowDocument skip the key table, so no strip is reset and HelpTopic is kept.
    if (ownDocument_) {
        Unload(*this);
        return;
    }
    // The diagram greys nothing for its help, so its viewer leaves every strip alone.
    if (viewer_ != HelpViewer::Help2 || DeclCalcs::HelpTopic != "DIAG") ResetCaller();
    Unload(*this);
    // Cleared only after ResetCaller, which needs the key to find its row.
    DeclCalcs::HelpTopic.clear();
}
