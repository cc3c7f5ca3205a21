/*
 * Lets the user name a server and a database, then upgrades that database if the server has it or
 * creates it if not. Leaving the server box fills the list of databases; the process button runs
 * process(), which wraps manageDatabase() and resets the bar when that throws. Listing and
 * processing each build a Manager from what the boxes hold at that moment, and its progress comes
 * back through showProgress() in thousandths.
 */
#include "dbmanager/manager_window.h"

#include "platform/files/private_files.h"
#include "platform/forms/messages.h"
#include "platform/forms/save_dialog.h"

#include <QCoreApplication>
#include <QDir>

namespace qorb::dbmanager {

frmVOSK::frmVOSK(Settings settings)
    : SplashForm("frmVOSK", programName,
                 "The database manager.\nChoose an accounting year to bring it up to date,\n"
                 "or type the name of a new one, such as Korvels" +
                     QString::number(QDate::currentDate().year()) + '.'),
      m_settings(std::move(settings)) {
    cmbType.setItemsShowingFirst({"OFFLINE", "LOCAL", "ONLINE"});
    cmbServer.setItemsShowingFirst({"ACCOUNTS", "KORVELS", "KORVELSSOFT", "LAPTOP", "SERVER"});
    ProgressBar1.setObjectName("ProgressBar1");
    ProgressBar1.setRange(0, 1000);
    ProgressBar1.setTextVisible(false);
    ProgressBar1.setFixedHeight(9);

    setContent(column({
        strip({{"SERVER TYPE", stretched(cmbType, 2)},
               {"SERVER NAME", stretched(cmbServer, 2)},
               {"DATABASE", stretched(cmbDataBase, 3)}}),
        row({cmdProcess, Label2, stretched(ProgressBar1), lblManageDatabase, cmdEnd}),
    }));

    // The list must never offer one server's databases for a run on another.
    for (DropDownList* box : {&cmbType, &cmbServer})
        box->onChange([this] { cmbDataBase.setItems({}, cmbDataBase.text()); });
    cmbServer.onLeave([this] { listDatabases(); });
    cmdProcess.onClick([this] { process(); });
    cmdProcess.clickOnAnyKey();
    cmdEnd.onClick([this] { close(); });
}

Manager frmVOSK::chosenManager() const {
    return Manager(cmbType.text(), cmbServer.text(), m_settings);
}

void frmVOSK::listDatabases() {
    // No connection is tried for an ONLINE server here, so the name of its database has to be
    // typed.
    if (cmbType.text() == "ONLINE")
        return;
    // Emptied before connecting, so that a failed connection leaves no names from an earlier
    // listing.
    cmbDataBase.setItems({});
    try {
        const Hourglass hourglass;
        cmbDataBase.setItems(chosenManager().server().databases(accountingYearPrefix));
    } catch (const Failure& failure) {
        // Not a refusal: that would hold the user in this box, when the fault may be the server type.
        showCritical(this, "Connection not established, please check the server configuration.\n" +
                               failure.message());
    }
}

void frmVOSK::process() {
    if (cmbDataBase.isEmpty()) {
        refuse("Database not found, please select the required account year database.", cmbDataBase);
        return;
    }
    try {
        manageDatabase();
    } catch (...) {
        // A cancelled save dialog comes this way too, as askForNewDatabase() throws for it.
        showProgress(0);
        throw;
    }
    // Focus moves first, because Qt would choose the next widget itself if the focused button were
    // hidden.
    cmdEnd.focus();
    cmdProcess.hide();
    Label2.hide();
    lblManageDatabase.setText("MANAGING DATABASE PROCESS HAS COMPLETED.");
}

void frmVOSK::manageDatabase() {
    const Manager manager = chosenManager();
    const Progress progress = [this](int thousandths) { showProgress(thousandths); };
    {
        // The hourglass ends with this block, so it is gone while the save dialog waits for the
        // user; a second one covers the creation.
        const Hourglass hourglass;
        showProgress(100);
        if (manager.has(cmbDataBase.trimmed()))
            return manager.upgradeDatabase(cmbDataBase.trimmed(), progress);
    }
    const QString path = askForNewDatabase(manager);
    // The dialog may return another name than the one typed: a path ending in /Korvels2025 gives
    // the database Korvels2025 and the file Korvels2025.mdf.
    const QString database = QFileInfo(path).fileName();
    const Hourglass hourglass;
    manager.createDatabase(database, path + ".mdf", progress);
    cmbDataBase.setText(database);
}

QString frmVOSK::askForNewDatabase(const Manager& manager) {
    SaveDialog dialog{.fileName = cmbDataBase.trimmed()};
    if (cmbType.text() == "OFFLINE") {
        dialog.folder = manager.server().location();
        makePrivateFolder(dialog.folder); // before the first database there is none to open
    }
    QString path = dialog.ask(this);
    if (path.isEmpty())
        throw Failure("Saving was cancelled, so the database has not been created.", "DataBase");
    return path;
}

void frmVOSK::showProgress(int thousandths) {
    ProgressBar1.setValue(thousandths);
    lblManageDatabase.setText(QString::number(thousandths / 10) + '%');
    // The run blocks the event loop, so the bar is repainted from here. User input is held back,
    // or a click could start a second run inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qorb::dbmanager
