// The help viewer of the database dialogs. It shows the document of the help key under its title;
// closing it gives the caller's title strip its colour back and clears the key.
#pragma once

#include "core/HelpViewer.h"

class frmHelp1 : public HelpViewerForm {
public:
    frmHelp1();

    CommandButton Command1{*this, 3840, 5400, 855, 375, "C&lose"};

    // Both read DeclCalcs::HelpTopic and do nothing for a key this viewer has no row for.
    void LoadFile() { ShowTopic(); }
    void ResetTitle() { ResetCaller(); }
};
