/*
 * Carries out the backup menu command: it asks for a path, has BackupRestore write the database
 * there and reports the end.
 */
#include "core/backup_restore.h"
#include "mainwindow/commands.h"
#include "platform/forms/messages.h"
#include "platform/forms/save_dialog.h"

namespace qorb {
namespace {

void backUp(Session& session) {
    QWidget* window = session.workspace->window();
    const QString& database = session.gDatabaseName;
    const SaveDialog dialog{.title = database + " (BACKUP) *AVOID SPACE IN BACKUP NAME",
                            .filter = database + "(*.bak)",
                            .suffix = "bak"};
    // An empty path means that the user cancelled.
    const QString path = dialog.ask(window);
    if (path.isEmpty())
        return showCritical(window, "Backup command cancelled, so backup not completed");
    {
        // The inner block removes the hourglass before the closing message waits for the user. A
        // throw skips that message.
        const Hourglass hourglass;
        BackupRestore(session.db()).BackupDatabaseToFile(database, path);
    }
    showInformation(window, "Congradulation, process of Backup has completed");
}

} // namespace

Commands backupCommands() {
    return {{"mnuUBackUp", backUp}};
}

} // namespace qorb
