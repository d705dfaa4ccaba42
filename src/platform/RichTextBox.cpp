#include "platform/RichTextBox.h"

#include "platform/Printer.h"
#include "platform/RtfTextDocument.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool RichTextBox::LoadFile(const QString& path)
{
    fileName_ = path;
    document()->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    LoadRichText(data, *document());
    moveCursor(QTextCursor::Start);
    return true;
}

bool RichTextBox::SelPrint(Printer& printer)
{
    const QTextCursor selection = textCursor();
    if (selection.hasSelection()) {
        QTextDocument part;
        part.setDefaultFont(document()->defaultFont());
        part.setDefaultTextOption(document()->defaultTextOption());
        QTextCursor(&part).insertFragment(selection.selection());
        printer.PrintDocument(part);
    } else {
        printer.PrintDocument(*document());
    }
    return printer.EndDoc();
}
