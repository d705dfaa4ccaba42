// Puts an RTF document, as our reader understands it, into a QTextDocument: paragraphs with their
// indents, spacing, alignment and tab stops; runs with their fonts, sizes, styles and colours;
// tables as QTextTables.
#pragma once

#include "platform/RtfReader.h"

#include <QByteArray>

class QTextDocument;

// Qt never finishes laying out a text view's document (it has no page height) once a line lies
// deeper than about 8.4 million pixels. What is put into a document is kept above this depth by
// an upper bound of its laid-out height, which lies well above the real height.
inline constexpr double kMaxTextHeight = 4'000'000;

// Replaces the contents of target with rtf. Lengths are converted at 96 units per inch, the unit
// a QTextDocument lays out in on the screen and scales from when it prints. The document is laid
// out at target's text width (a text view's document has one; none means lines are never
// wrapped). False when the whole would lie deeper than kMaxTextHeight: then what fits is put in,
// followed by a paragraph saying that the rest is not shown.
bool RtfToTextDocument(const RtfDocument& rtf, QTextDocument& target);

// Reads data as RTF when it looks like RTF and as plain text (UTF-8) otherwise; the result is
// that of RtfToTextDocument.
bool LoadRichText(const QByteArray& data, QTextDocument& target);

// The paragraph that ends a document cut short.
extern const char* const kRestNotShownText;
