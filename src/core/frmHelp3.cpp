/*
 * Builds the Help3 viewer at its own size, closed by cmdClose.
 */
#include "core/frmHelp3.h"

frmHelp3::frmHelp3() : HelpViewerForm("frmHelp3", HelpViewer::Help3, {8940, 5850, 8895, 5055})
{
    UseCloseButton(cmdClose);
}
