#pragma once

#include "core/session.h"
#include "platform/database/server.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/splash_form.h"

#include <QProgressBar>

namespace qorb {

/// Chooses the server and the accounting year, and connects the session to it.
class frmSplashScreen : public SplashForm {
public:
    frmSplashScreen(Session& session, Reaction onConnected, Reaction onExit);

    /// Where the window keeps the server type, server and database of the last connection, to propose them.
    static QString lastChoiceFile();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<db::Server> chosenServer() const;
    void takeServerName();
    void listDatabases();
    /// The database used last when it is listed, or else the newest, which is listed last.
    void proposeDatabase();
    void keepChoice() const;
    /// Fills the list of databases; false when the server could not be read.
    bool readDatabases();
    void connectAndGoOn();
    void OpenDatabaseConnection();
    void showProgress();

    Session& m_session;
    Reaction m_onConnected;
    Reaction m_onExit;
    /// Why the last reading of the list failed.
    std::optional<QString> m_unreachable;
    QString m_lastDatabase;

    ComboBox cmbType{"cmbType"};
    ComboBox cmbServer{"cmbServer"};
    DropDownList cmbDataBase{"cmbDataBase"};
    Button cmdLogOnForm{"cmdLogOnForm", Picture::LogOn};
    Button cmdExit{"cmdExit", Picture::Exit};
    Label Label1{"Label1", "LOADING"};
    QProgressBar pgbSplashScreen;
};

} // namespace qorb
