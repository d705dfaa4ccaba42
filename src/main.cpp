// Partivo: fugacity-based environmental equilibrium partitioning of one chemical over a model environment.
#include "core/DeclCalcs.h"
#include "core/FileSizeLimit.h"
#include "core/frmSplash.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/ProcessMemory.h"
#include "platform/QtText.h"

#include <QApplication>

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    KeepFreedMemoryForReuse();
    QApplication app(argc, argv);
    // The program ends by its Quit, not when a window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    DeclCalcs::ProgramFolder = ToStdString(QCoreApplication::applicationDirPath());
    // A database that cannot be read or written is reported to the user, never passed over.
    ReportDatabaseFailuresInMessageBoxes();

    Form<frmSplash>().Show();
    const int result = QApplication::exec();
    UnloadAll();
    FlushUnloaded();
    return result;
}
