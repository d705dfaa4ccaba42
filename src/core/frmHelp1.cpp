/*
 * Builds the Help1 viewer at its own size, closed by Command1.
 */
#include "core/frmHelp1.h"

frmHelp1::frmHelp1() : HelpViewerForm("frmHelp1", HelpViewer::Help1, {8565, 5850, 8535, 5055})
{
    UseCloseButton(Command1);
}
