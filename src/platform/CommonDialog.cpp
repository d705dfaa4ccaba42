/*
 * ShowSave hands its properties to the test seam when it is active, or runs a Qt save dialog built
 * from them. Either way, the chosen path (native separators) or "" is written back into FileName.
 */
#include "platform/CommonDialog.h"

#include "platform/Forms.h"
#include "platform/QtText.h"
#include "platform/TestSeam.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace {

// "CSV (*.csv)|*.csv" -> "CSV (*.csv)": Qt reads the patterns from the last parentheses.
QStringList NameFilters(const std::string& filter)
{
    const QStringList parts = ToQString(filter).split('|');
    QStringList out;
    // Parts are read in description/pattern pairs, and a trailing unpaired part is ignored.
    // Example: "CSV|*.csv;*.txt" gives "CSV (*.csv *.txt)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        out << (desc.endsWith("(" + patterns + ")") ? desc : desc + " (" + patterns + ")");
    }
    return out;
}

}  // namespace

bool CommonDialog::ShowSave()
{
    if (TestSeam::Active()) {
        std::string path;
        const bool chosen =
            TestSeam::TakeSaveAnswer({DialogTitle, Filter, FilterIndex, DefaultExt, InitDir, FileName, Flags}, &path);
        FileName = chosen ? path : std::string();
        return chosen;
    }

    QFileDialog dialog(QApplication::activeWindow(), ToQString(DialogTitle), ToQString(InitDir));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1; a value out of range leaves Qt's own choice.
        if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
    }
    dialog.setDefaultSuffix(ToQString(DefaultExt));
    // Qt confirms overwrites by default, so without the flag that prompt is turned off.
    if (!(Flags & cdlOFNOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!FileName.empty()) dialog.selectFile(ToQString(FileName));

    const bool accepted = ExecQtDialog(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    FileName = accepted ? ToStdString(QDir::toNativeSeparators(dialog.selectedFiles().first())) : std::string();
    return accepted;
}
