/*
 * Starts the program in one of two ways: any argument leads to a run without a window, whose
 * status becomes the exit code, and none opens the window once the settings have loaded.
 */
#include "dbmanager/command_line.h"
#include "dbmanager/manager_window.h"
#include "platform/files/private_files.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace qorb;
    // Comes first, so that it is in force before the settings or a database are touched.
    keepNewFilesToOwner();
    QCoreApplication::setApplicationName(dbmanager::programName);
    QCoreApplication::setApplicationVersion(QORB_VERSION);

    if (argc > 1) {
        const QCoreApplication application(argc, argv); // this kind needs no display
        return dbmanager::runUnattended(QCoreApplication::arguments());
    }

    const QApplication application(argc, argv);
    applyTheme();
    QApplication::setWindowIcon(picture("qorb-vosk"));
    Settings settings;
    if (!guarded(nullptr, [&] { settings = Settings::load(); }))
        return EXIT_FAILURE;
    for (const QString& warning : settings.warnings)
        showCritical(nullptr, warning);
    dbmanager::frmVOSK window(std::move(settings));
    window.show();
    return QApplication::exec();
}
