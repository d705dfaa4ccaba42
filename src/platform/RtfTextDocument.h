// Puts an RTF document, as our reader understands it, into a QTextDocument: paragraphs with their
// indents, spacing, alignment and tab stops; runs with their fonts, sizes, styles and colours;
// tables as QTextTables.
#pragma once

#include "platform/RtfReader.h"

#include <QByteArray>

class QTextDocument;

// Replaces the contents of target with rtf. Lengths are converted at 96 units per inch, the unit
// a QTextDocument lays out in on the screen and scales from when it prints.
void RtfToTextDocument(const RtfDocument& rtf, QTextDocument& target);

// Reads data as RTF when it looks like RTF and as plain text (UTF-8) otherwise.
void LoadRichText(const QByteArray& data, QTextDocument& target);
