/*
 * Works the database manager's window by keys, clicks and dialogs on both engines, then checks the
 * texts shown and what the server holds. The fixture shows the window over a scratch database, and
 * chooseServer leads to the database box. saveAs merely registers an answer, so it has to come
 * before the key or click that opens the dialog. A run ends in the completed text or in
 * expectFailure, after which the same window can be tried again.
 */
#include "dbmanager/manager_window.h"
#include "support/clerk.h"
#include "support/database.h"

#include <QFileDialog>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString completed = "MANAGING DATABASE PROCESS HAS COMPLETED.";

class ManagerWindow : public EngineTest {
protected:
    ManagerWindow() { window.show(); }

    /// From the first box, by keyboard, to the database's.
    void chooseServer() {
        if (database.serverType == "LOCAL")
            clerk.press(Qt::Key_Down);
        clerk.type("\n\n");
    }

    /// Without a path the dialog is accepted as it opens.
    void saveAs(const QString& path = {}) {
        // The path is captured by value because the handler runs after this method has returned.
        messages.onNextDialog([path](QDialog& dialog) {
            if (!path.isEmpty())
                dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            dialog.accept();
        });
    }

    bool isSeeded(const QString& name) {
        return database.server->connect(name, db::Server::Login::Workstation)
            ->exists("SELECT 1 FROM tblLogon");
    }

    void expectFailure(const char* cause) {
        const QStringList texts = messages.take();
        // Stops this helper before front() could be called on an empty list; the test that called
        // it still goes on.
        ASSERT_EQ(texts.size(), 1) << cause;
        EXPECT_THAT(texts.front().toStdString(), testing::HasSubstr(cause));
        EXPECT_EQ(clerk.text("lblManageDatabase"), "0%");
        EXPECT_TRUE(clerk.sees("cmdProcess"));
        // Exactly one name: the test's own database must survive the failure, and no second one
        // may be left in this list.
        EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
    }

    const QString fresh = database.otherName("New");
    // Declared before the window, so it exists first and outlives it; the clerk, which holds a
    // pointer to the window, is destroyed first.
    Messages messages;
    dbmanager::frmVOSK window{database.settings};
    Clerk clerk{&window};
};
ON_BOTH_ENGINES(ManagerWindow);

TEST_P(ManagerWindow, UpgradesAListedDatabaseByKeyboardAlone) {
    const QString unlisted = "KorvelX" + database.name;
    // It has to exist while the boxes are filled, or its absence from the list would prove
    // nothing.
    database.server->create(unlisted);
    chooseServer();
    database.server->drop(unlisted);
    EXPECT_TRUE(clerk.items("cmbDataBase").contains(database.name));
    EXPECT_FALSE(clerk.items("cmbDataBase").contains(unlisted));

    clerk.type("\n\n");
    EXPECT_THAT(messages.take(),
                ElementsAre("Database not found, please select the required account year database."));
    EXPECT_EQ(clerk.focused(), "cmbDataBase");

    clerk.type(database.name + '\n');
    clerk.photograph("frmVOSK");
    clerk.type("x");
    EXPECT_EQ(clerk.text("lblManageDatabase"), completed);
    EXPECT_FALSE(clerk.sees("cmdProcess"));
    EXPECT_TRUE(isSeeded(database.name));
    clerk.photograph("frmVOSK-completed");

    clerk.type("\n");
    EXPECT_FALSE(window.isVisible());
}

TEST_P(ManagerWindow, ANewDatabaseGoesIntoTheServersFolder) {
    chooseServer();
    saveAs();
    clerk.type(fresh + "\n\n");
    EXPECT_EQ(clerk.text("lblManageDatabase"), completed);
    EXPECT_TRUE(isSeeded(fresh));
    // On the other engine the comparison demands that no such file appears in the folder.
    EXPECT_EQ(QFile::exists(database.folder.filePath(fresh + ".mdf")), GetParam() == db::Engine::Sqlite);
}

TEST_P(ManagerWindow, TheChosenFileNamesTheDatabaseOrNothingIsMade) {
    const QTemporaryDir elsewhere;
    chooseServer();
    messages.onNextDialog([](QDialog& dialog) { dialog.reject(); });
    clerk.type(fresh + "\n\n");
    expectFailure("cancelled");

    // The folder is new but the name is taken, so the refusal concerns the server's databases, not
    // a file in the way.
    saveAs(elsewhere.filePath(database.name));
    clerk.click("cmdProcess");
    expectFailure("There is already a database");

    const QString renamed = database.otherName("Renamed");
    saveAs(elsewhere.filePath(renamed));
    clerk.click("cmdProcess");
    // The box still held the typed name; the file's name replaces it, and nothing is made under
    // the typed one.
    EXPECT_EQ(clerk.text("cmbDataBase"), renamed);
    EXPECT_TRUE(isSeeded(renamed));
    EXPECT_FALSE(database.server->has(fresh));
    EXPECT_EQ(QFile::exists(elsewhere.filePath(renamed + ".mdf")), GetParam() == db::Engine::Sqlite);
    database.server->drop(renamed); // while its folder is still there
}

TEST_P(ManagerWindow, AFailedRunIsNeverCalledCompleted) {
    // A table under this name makes the database itself refuse a statement in the middle of the
    // run.
    database.connect()->execute("CREATE TABLE TrialBalance (InTheWayOfTheView bigint)");
    chooseServer();
    clerk.type(database.name + "\n\n");
    expectFailure("The database could not do this");

    clerk.fill("cmbType", "ONLINE");
    clerk.type("\n\n");
    EXPECT_THAT(clerk.items("cmbDataBase"), IsEmpty());
    clerk.click("cmdProcess");
    expectFailure("KORVELSSOFT or SERVER");

    if (GetParam() == db::Engine::Sqlite) {
        const QString damaged = "KorvelsDamaged"; // not listed with the test's own database
        const QString file = damagedDatabase(database.folder.path(), damaged);
        clerk.fill({{"cmbType", "OFFLINE"}, {"cmbServer", "ACCOUNTS"}, {"cmbDataBase", damaged}});
        clerk.click("cmdProcess");
        expectFailure(qPrintable(
            QString("The database %1 cannot be opened, its file %2 is damaged").arg(damaged, file)));
    }

    clerk.fill({{"cmbType", "OFFLINE"}, {"cmbServer", "LAPTOP"}});
    // The message comes on leaving the server box, without a click on the button, and the focus
    // still moves on.
    clerk.type("\n");
    expectFailure("Connection not established, please check the server configuration.\n"
                  R"(The settings name no folder for the OFFLINE server "LAPTOP")");
    EXPECT_EQ(clerk.focused(), "cmbDataBase");
}

} // namespace
} // namespace qorb::test
