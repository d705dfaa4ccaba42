#include "platform/RichTextBox.h"

#include "platform/Printer.h"
#include "platform/RtfTextDocument.h"

#include <QFile>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads at most limit + 1 bytes of a regular file, whatever size it claims; a pipe is opened
// without waiting for a writer and then refused.
RichTextBox::Load ReadDocument(const QString& path, qint64 limit, QByteArray& data)
{
    using Load = RichTextBox::Load;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Load::Missing;
    struct stat st {};
    Load result = Load::Shown;
    if (::fstat(fd, &st) != 0) {
        result = Load::Missing;
    } else if (!S_ISREG(st.st_mode)) {
        result = Load::NotAFile;
    } else {
        data.resize(limit + 1);
        qint64 got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = Load::Missing;
                break;
            }
            if (n == 0) break;
            got += n;
        }
        data.truncate(got);
        if (result == Load::Shown && got > limit) result = Load::TooLarge;
    }
    ::close(fd);
    if (result != Load::Shown) data.clear();
    return result;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A document is laid out once, at the width it is shown at: a scroll bar that came and went,
    // or the box being shown, would lay a long document out again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    FitWrapWidth();
}

void RichTextBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    FitWrapWidth();
}

void RichTextBox::FitWrapWidth()
{
    // The box's own size holds before it is first shown, when its viewport's does not yet.
    const int width = std::max(1, contentsRect().width() - verticalScrollBar()->sizeHint().width());
    if (lineWrapColumnOrWidth() != width) setLineWrapColumnOrWidth(width);
}

RichTextBox::Load RichTextBox::LoadFile(const QString& path)
{
    fileName_ = path;
    document()->clear();
    FitWrapWidth();
    QByteArray data;
    const Load result = ReadDocument(path, kMaxFileBytes, data);
    if (result != Load::Shown) return result;
    LoadRichText(data, *document());
    moveCursor(QTextCursor::Start);
    return Load::Shown;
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
