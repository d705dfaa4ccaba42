// Our rich-text box: a read-only text view that shows an RTF document and prints it.
#pragma once

#include <QString>
#include <QTextEdit>

class Printer;

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Shows the RTF document at path (a file that is not RTF shows as plain text). False when the
    // file is missing or cannot be read: the box is then empty and the caller tells the user.
    bool LoadFile(const QString& path);
    // Prints the selection, or the whole text when nothing is selected, as one job; the result
    // is that of Printer::EndDoc (see Printer::LastJob for where it went).
    bool SelPrint(Printer& printer);
    // The file shown last, as given to LoadFile.
    const QString& FileName() const { return fileName_; }

private:
    QString fileName_;
};
