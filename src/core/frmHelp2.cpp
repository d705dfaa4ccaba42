/*
 * Builds the Help2 viewer at its own size, closed by Command1.
 */
#include "core/frmHelp2.h"

frmHelp2::frmHelp2() : HelpViewerForm("frmHelp2", HelpViewer::Help2, {6405, 4680, 6375, 3855})
{
    UseCloseButton(Command1);
}
