// The documents below the rich-text box's size limit that cost its layout the most, for the
// box's tests and its benchmark alike, and the size of a help viewer's box they are laid out in.
#pragma once

#include "platform/RichTextBox.h"

#include <QByteArray>
#include <QSize>

namespace CostlyDocuments {

inline const QSize kHelpViewerBox{593, 337};

// Short words at 200 points: taller than the layout can hold.
inline QByteArray Words() { return "{\\rtf1\\ansi\\fs400 " + QByteArray(120000 / 3, 'x').replace("x", "ab ") + "}"; }

// Rows of 64 empty table cells up to the size limit.
inline QByteArray Table()
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    const QByteArray row = "\\intbl" + QByteArray(64, 'x').replace("x", "\\cell") + "\\row\n";
    while (rtf.size() + row.size() < RichTextBox::kMaxFileBytes) rtf += row;
    return rtf + "}";
}

}  // namespace CostlyDocuments
