#pragma once

#include "core/report_viewer.h"
#include "mainwindow/main_window.h"
#include "support/clerk.h"
#include "support/database.h"

namespace qorb::test {

/// What a report viewer shows.
struct Printed {
    QString caption;
    QString layout;
    int pages = 0;
    /// Every line of the tables and every band, page headers included, as its texts joined by "|".
    QStringList lines;

    /// The first line in which `text` stands; empty when there is none.
    QString lineWith(const QString& text) const;
};

/// The main program with ADMINISTRATOR logged on, and a clerk at it.
class Workstation : public Clerk {
public:
    explicit Workstation(const ScratchDatabase& database) : Workstation(database, database.name) {}
    /// In another database of the same server.
    Workstation(const ScratchDatabase& database, const QString& name);
    Workstation(const Settings& settings, const db::Server& server, const QString& name);
    ~Workstation();

    /// Chooses the menu item with this name.
    void choose(const QString& menuItem);
    /// Does `act` with the answer to the commit of its first write lost once the commit has been carried out,
    /// as when the link breaks just then. Returns whether anything was written.
    bool losingTheAnswer(const std::function<void()>& act);
    /// The name of the child window in front; empty when there is none.
    QString activeWindow() const;

    std::vector<frmViewReport*> viewers() const { return session.viewers->open(); }
    /// Of the newest viewer. The report is kept as <layout>.pdf when QORB_PICTURES names a folder.
    Printed printed() const;
    static Printed printed(const frmViewReport& viewer);

    Session session;

private:
    std::unique_ptr<frmMDIKorvelsZANT> m_mainWindow;
};

/// A new accounting year with one workstation. Follow the test's class with ON_BOTH_ENGINES(itsName).
class BooksTest : public EngineTest {
protected:
    BooksTest();
    void TearDown() override;

    /// With its opening row, dated 01/01/2000, and listed in the debit/credit list. Debit is positive.
    void addAccount(const QString& code, const QString& name, Amount opening = 0);
    /// A voucher of two lines under the type's next number.
    void addVoucher(const QString& type, QDate date, const QString& debited, const QString& credited,
                    Amount amount, const QString& description = "NARRATION");

    QStringList query(const QString& sql, const db::Parameters& parameters = {}) {
        return lines(db, sql, parameters);
    }

    /// Does `action` again and again, with its first, second, ... statement failing, until none is left to
    /// fail and it goes through. Each failure before the commit must show one message and change no table.
    /// `action` is the last step, such as the click on Save: that it works in the end shows that what was
    /// typed stayed. The messages of that last time are left to be taken.
    void failEachStatementOf(const std::function<void()>& action);

    Messages messages;
    /// The test's own connection, apart from the workstation's.
    const std::unique_ptr<db::Connection> connection;
    db::Connection& db;
    Workstation clerk{database};
};

} // namespace qorb::test
