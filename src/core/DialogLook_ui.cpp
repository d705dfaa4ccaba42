/*
 * Gives a label the shared title-strip look, using the declared title colour.
 */
#include "core/DialogLook.h"

void MakeTitleStrip(Label& label)
{
    label.SetAlignment(Alignment::Center);
    label.SetFont(BoldFont(9.75));
    label.SetBackColor(kTitleColour);
    label.SetForeColor(vbWhite);
}
