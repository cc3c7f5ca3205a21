/*
 * Lets the user pick a server type, server and database, proposes what was used last, and connects
 * the session. Leaving the server box reads the list of databases through readDatabases(), which
 * records a failure in m_unreachable for its callers to report. The log-on button runs
 * connectAndGoOn(), which opens the connection, stores the choice, plays the progress bar and only
 * then calls m_onConnected. Contacts with the server go through failureOf(), which turns a thrown
 * Failure into a message.
 */
#include "core/start_up_window.h"

#include "core/about_window.h"
#include "core/screen_check.h"
#include "platform/forms/messages.h"

#include <QDir>
#include <QEventLoop>
#include <QPropertyAnimation>
#include <QSettings>

namespace qorb {
namespace {

constexpr auto accountingYearPrefix = "Korvel";
constexpr int progressMilliseconds = 250;

constexpr auto notEstablished = "Connection not established, please check the server configuration.";

/// Why `contact` did not get through to the server; nothing when it did.
std::optional<QString> failureOf(const std::function<void()>& contact) {
    const Hourglass hourglass;
    // Only a Failure becomes a message; an exception of another type passes through to the caller.
    try {
        contact();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.message();
    }
}

} // namespace

frmSplashScreen::frmSplashScreen(Session& session, Reaction onConnected, Reaction onExit)
    : SplashForm("frmSplashScreen", productName,
                 "Business management for printers.\nChoose the server and the accounting year."),
      m_session(session), m_onConnected(std::move(onConnected)), m_onExit(std::move(onExit)) {
    // What was used last, or on a first start the database on this machine that the manager has made.
    const QSettings last(lastChoiceFile(), QSettings::IniFormat);
    const QStringList types{"ONLINE", "OFFLINE", "LOCAL"};
    const QString lastType = last.value("type").toString();
    // A stored type that is not one of the three falls back to OFFLINE, as does the empty text of
    // a first start.
    cmbType.setItems(types, types.contains(lastType) ? lastType : "OFFLINE");
    cmbType.setToolTip("Select Server Type");
    cmbServer.setItems({"ACCOUNTS", "KORVELS", "KORVELSSOFT", "LAPTOP", "SERVER"},
                       last.value("server", "ACCOUNTS").toString());
    // Must be set before readDatabases() runs below, because proposeDatabase() looks for this name
    // in the list.
    m_lastDatabase = last.value("database").toString();
    cmbServer.setToolTip("Select Server Name");
    cmbDataBase.setToolTip("Select Database");
    pgbSplashScreen.setObjectName("pgbSplashScreen");
    pgbSplashScreen.setTextVisible(false);
    pgbSplashScreen.setFixedHeight(9);

    setContent(column({
        strip({{"SERVER TYPE", stretched(cmbType, 2)},
               {"SERVER NAME", stretched(cmbServer, 2)},
               {"DATABASE", stretched(cmbDataBase, 3)}}),
        row({cmdLogOnForm, Label1, stretched(pgbSplashScreen), cmdExit}),
    }));

    cmbServer.onLeave([this] { listDatabases(); });
    cmdLogOnForm.onClick([this] { connectAndGoOn(); });
    cmdLogOnForm.clickOnAnyKey();
    cmdExit.onClick([this] { close(); });

    CheckScreenResolution(session);
    // A folder is read at once; a server that does not answer is told of when its box is left.
    if (cmbType.text() == "OFFLINE")
        readDatabases();
}

QString frmSplashScreen::lastChoiceFile() {
    return Settings::dataFolder() + "/start-up.ini";
}

void frmSplashScreen::proposeDatabase() {
    const QStringList listed = cmbDataBase.items();
    // With A and B listed, a last choice of A gives A, and a last choice of C gives B. For an
    // empty list the index is -1, for which value() returns an empty string instead of failing.
    cmbDataBase.setText(listed.contains(m_lastDatabase) ? m_lastDatabase : listed.value(listed.size() - 1));
}

void frmSplashScreen::keepChoice() const {
    QDir().mkpath(Settings::dataFolder());
    QSettings last(lastChoiceFile(), QSettings::IniFormat);
    last.setValue("type", cmbType.text());
    last.setValue("server", cmbServer.text());
    last.setValue("database", cmbDataBase.text());
}

// Reached from cmdExit, which calls close(), and from the window's own close control alike.
void frmSplashScreen::closeEvent(QCloseEvent*) {
    m_onExit();
}

std::unique_ptr<db::Server> frmSplashScreen::chosenServer() const {
    return db::Server::named(cmbType.text(), cmbServer.text(), m_session.settings);
}

void frmSplashScreen::takeServerName() {
    // For ONLINE the host comes from the settings, and what stands in the server box is not used
    // for the name.
    m_session.gServerName =
        cmbType.text() == "ONLINE" ? m_session.settings.hosted.address.host : cmbServer.text();
}

void frmSplashScreen::listDatabases() {
    // Not a refusal: that would hold the user in this box, when the fault may be the server type.
    if (!readDatabases())
        showCritical(this, QString(notEstablished) + '\n' + *m_unreachable);
}

bool frmSplashScreen::readDatabases() {
    // Forgets the failure of the previous reading, so that connectAndGoOn() does not act on an
    // outdated one.
    m_unreachable.reset();
    const QString type = cmbType.text();
    // A type that is not in the list contacts no server and leaves the databases as they are. It
    // counts as no failure, so listDatabases() shows no message.
    if (!cmbType.items().contains(type))
        return true;
    takeServerName();
    if (type == "ONLINE") {
        cmbDataBase.setItems(m_session.settings.hosted.databases);
        proposeDatabase();
        return true;
    }
    // Emptied before the server is asked, so that a failed reading does not leave the databases of
    // another server to choose from.
    cmbDataBase.setItems({});
    m_unreachable =
        failureOf([this] { cmbDataBase.setItems(chosenServer()->databases(accountingYearPrefix)); });
    proposeDatabase();
    return !m_unreachable;
}

void frmSplashScreen::connectAndGoOn() {
    if (cmbDataBase.isEmpty()) {
        // The list is empty because the server did not answer; perhaps it does now.
        if (m_unreachable && !readDatabases())
            refuse(QString(notEstablished) + '\n' + *m_unreachable, cmbDataBase);
        else
            refuse("Database not found, please select the required account year database.", cmbDataBase);
        // Also returns when the second reading has just filled the list, so the user sees the
        // proposed database before connecting to it.
        return;
    }
    OpenDatabaseConnection();
    // OpenDatabaseConnection() has already shown the reason, and the window stays open for another
    // choice.
    if (!m_session.gConnected)
        return;
    // Reached only after a successful connection, so a choice that failed does not replace the
    // stored one.
    m_session.gDatabaseName = cmbDataBase.text();
    keepChoice();
    m_session.gMainTitle = "Korvel Business Management Software ( " + m_session.gDatabaseName + " )";
    showProgress();
    m_onConnected();
}

void frmSplashScreen::OpenDatabaseConnection() {
    takeServerName();
    // When connect() throws, use() is not called and the session keeps the connection it had, if
    // any.
    const std::optional<QString> failure = failureOf([this] {
        m_session.use(chosenServer()->connect(cmbDataBase.text(), db::Server::Login::Workstation));
    });
    m_session.gConnected = !failure;
    if (failure)
        refuse("Database configuration problem, please select the required database.\n" + *failure,
               cmbDataBase);
}

void frmSplashScreen::showProgress() {
    QPropertyAnimation animation(&pgbSplashScreen, "value");
    animation.setStartValue(pgbSplashScreen.minimum());
    animation.setEndValue(pgbSplashScreen.maximum());
    animation.setDuration(progressMilliseconds);

    // The animation is a local object that advances only while events are processed, so this loop
    // keeps it alive until it ends, after 250 milliseconds.
    QEventLoop loop;
    connect(&animation, &QAbstractAnimation::finished, &loop, &QEventLoop::quit);
    animation.start();
    // Without this flag a click or key during the animation could start connectAndGoOn() again
    // inside itself. Qt holds such input back until events are next processed without the flag.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qorb
