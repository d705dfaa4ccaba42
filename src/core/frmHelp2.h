// The help viewer of the identifier and emission dialogs, the environmental parameters, the diagram
// and the charts. It shows the document of the help key under its title;
// closing it gives the caller's title strip its colour back and clears the key.
#pragma once

#include "core/HelpViewer.h"

class frmHelp2 : public HelpViewerForm {
public:
    frmHelp2();

    CommandButton Command1{*this, 2760, 4200, 855, 375, "C&lose"};

    // Both read DeclCalcs::HelpTopic and do nothing for a key this viewer has no row for.
    void ResetColour() { ResetCaller(); }
    void SetFile() { ShowTopic(); }
};
