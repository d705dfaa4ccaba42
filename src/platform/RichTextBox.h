// Our rich-text box: a read-only text view that shows an RTF document and prints it.
#pragma once

#include <QString>
#include <QTextEdit>

class Printer;

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The largest file LoadFile shows. Laying out a document costs time and memory by what it
    // holds, not by its bytes: 256 KiB of empty table rows, the worst found, take about a second,
    // 1 MiB five. The help documents are far smaller.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    // Shows the RTF document at path (a file that is not RTF shows as plain text). False when the
    // file is missing, cannot be read or is larger than kMaxFileBytes: the box is then empty and
    // the caller tells the user.
    bool LoadFile(const QString& path);
    // Prints the selection, or the whole text when nothing is selected, as one job; the result
    // is that of Printer::EndDoc (see Printer::LastJob for where it went).
    bool SelPrint(Printer& printer);
    // The file shown last, as given to LoadFile.
    const QString& FileName() const { return fileName_; }

private:
    QString fileName_;
};
