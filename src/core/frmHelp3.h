// The help viewer of the main window, the about box, the property dialogs, the chemical parameters,
// the results and the print dialog. It shows the document of the help key under its title;
// closing it gives the caller's title strip its colour back and clears the key.
#pragma once

#include "core/HelpViewer.h"

class frmHelp3 : public HelpViewerForm {
public:
    frmHelp3();

    CommandButton cmdClose{*this, 3960, 5400, 975, 375, "C&lose"};

    // Both read DeclCalcs::HelpTopic and do nothing for a key this viewer has no row for.
    void ResetColour() { ResetCaller(); }
    void SetFile() { ShowTopic(); }
};
