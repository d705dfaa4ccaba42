// What the help viewers (frmHelp1, frmHelp2, frmHelp3) and the calculations viewer share, and how
// a window's title strip is found again when the help it opened closes.
//
// A window whose Help button greys its title strip registers that strip in its constructor:
//
//     frmCharts::frmCharts() : FormBase("frmCharts", ...)
//     {
//         RegisterTitleStrip(*this, "lblTitle", lblTitle);
//         ...
//     }
//
// under the label name of its help key's row (HelpTopics.cpp). On Close the viewer sets the strip
// of the row back to the title colour, but only while that very window is loaded: a window that
// is not loaded is never loaded by it.
#pragma once

#include "core/HelpTopics.h"
#include "platform/Forms.h"
#include "platform/RichTextBox.h"

#include <functional>
#include <string>
#include <vector>

namespace HelpViewerDetail {
using StripFinder = std::function<Label*()>;  // the strip, or nullptr while its window is not loaded
void RegisterStrip(const std::string& form, const std::string& label, StripFinder find);
}  // namespace HelpViewerDetail

template <class T>
void RegisterTitleStrip(T& form, const std::string& labelName, Label& strip)
{
    T* const self = &form;
    Label* const label = &strip;
    HelpViewerDetail::RegisterStrip(form.Name(), labelName, [self, label]() -> Label* {
        return IsLoaded<T>() && &Form<T>() == self ? label : nullptr;
    });
}

// Sets the back colour of a registered title strip; false, with nothing done, when no window
// registered it or that window is not loaded.
bool SetTitleStripColour(const std::string& form, const std::string& label, OleColor colour);

// The look of a viewer: title strip, bold close button that is the default and takes the focus
// first, then the other controls in the order given.
void MakeViewerLook(FormBase& viewer, Label& title, CommandButton& close, const std::vector<Control*>& after);

// Shows the document at the program folder followed by the relative path; a document that is
// missing or cannot be read shows a one-line notice naming the file instead.
void LoadProgramDocument(RichTextBox& box, const std::string& relative);

// What the three help viewers share: a title strip over the document and a close button, which
// each viewer declares under its own name. The viewers keep no state of their own; every load
// starts from DeclCalcs::HelpTopic.
class HelpViewerForm : public FormBase {
public:
    Label Label1;
    Hosted<RichTextBox> RichTextBox1;

    // Shows a document of the caller's own under its own title, outside the help key table
    // (the record-differs dialog's documents under "/HelpFiles/"), with the same notice for a
    // missing document. Close then only unloads the viewer: no title strip is set back and
    // DeclCalcs::HelpTopic is left as it is. Call it on the loaded viewer before showing it:
    //     Form<frmHelp1>().ShowDocument("/HelpFiles/DBMessChemS.rtf", "Help - Chemical Database Message");
    //     Form<frmHelp1>().Show(ShowStyle::Modal);
    void ShowDocument(const std::string& relative, const std::string& title);

protected:
    struct Layout {
        int width, height;  // of the window
        int stripWidth, boxHeight;
    };
    HelpViewerForm(const char* name, HelpViewer viewer, Layout layout);
    // Called by the viewer's constructor once its close button exists.
    void UseCloseButton(CommandButton& close);

    // Hourglass, centred, the topic shown, the close button focused, default pointer.
    void Form_Load() override;
    // The viewer's own row for the key: its title (unless it has none) into the strip and its
    // document into the box. A key the viewer has no row for leaves both empty.
    void ShowTopic();
    // The title strip of the row's caller back to the title colour, under the hourglass.
    void ResetCaller();

private:
    // The only way out (Escape and the close box do nothing), so the caller always gets its
    // title strip back.
    void CloseClicked();

    HelpViewer viewer_;
    CommandButton* close_ = nullptr;
    bool ownDocument_ = false;  // shown by ShowDocument, not by the key
};
