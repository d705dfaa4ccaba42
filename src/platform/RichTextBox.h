// Our rich-text box: a read-only text view that shows an RTF document and prints it.
#pragma once

#include <QString>
#include <QTextEdit>

class Printer;

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The largest file LoadFile shows. Laying out a document costs time by what it holds, not by
    // its bytes: 256 KiB of empty table cells, the worst found, take about a second, some ten
    // times a plain text of that size (bench/RichTextBox_bench.cpp). The help documents are far
    // smaller.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    enum class Load {
        Shown,     // the whole document, or as much as lays out (see RtfToTextDocument)
        Missing,   // missing or unreadable
        TooLarge,  // larger than kMaxFileBytes
        NotAFile,  // a folder, device, pipe or socket: never read, as reading may not end
    };
    // Shows the RTF document at path (a file that is not RTF shows as plain text). Anything but
    // Load::Shown leaves the box empty, and the caller tells the user.
    Load LoadFile(const QString& path);
    // Prints the selection, or the whole text when nothing is selected, as one job; the result
    // is that of Printer::EndDoc (see Printer::LastJob for where it went).
    bool SelPrint(Printer& printer);
    // The file shown last, as given to LoadFile.
    const QString& FileName() const { return fileName_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lines wrap at the width of the text area; a change lays the document out again.
    void FitWrapWidth();

    QString fileName_;
};
