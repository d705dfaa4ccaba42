/*
 * Shows a message box for a style code and returns vbOK or vbCancel; while the test seam is
 * active, the answer is taken from it and no box appears.
 */
#include "platform/MsgBox.h"

#include "platform/DataControl.h"
#include "platform/Forms.h"
#include "platform/QtText.h"
#include "platform/TestSeam.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon IconOf(int style)
{
    // Only the icon bits of the style count, so a style of 49 (48 plus 1) gives Warning.
    switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int MsgBox(const std::string& text, int style, const std::string& title)
{
    if (TestSeam::Active()) return TestSeam::TakeMsgBoxAnswer({text, style, title});

    QMessageBox box(IconOf(style), ToQString(title), DisplayText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = nullptr;
    if ((style & 7) == 1) cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? cancel : ok);
    ExecQtDialog(box);
    // Escape picks Cancel when it is shown and OK otherwise, so vbCancel comes only from a box
    // that offers Cancel.
    return cancel && box.clickedButton() == static_cast<QAbstractButton*>(cancel) ? vbCancel : vbOK;
}

void ReportDatabaseFailuresInMessageBoxes()
{
    DataControl::SetErrorReport([](const std::string& title, const std::string& text) { MsgBox(text, 48, title); });
}
