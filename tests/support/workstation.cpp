/*
 * Opens the main window on a scratch database and checks what it writes and prints. A Workstation
 * connects a session, loads the window on it and then works that window through the inherited
 * Clerk methods. BooksTest keeps a connection of its own beside the window's, to seed accounts and
 * vouchers and to read back what was committed. Helpers turn a refused outcome into a thrown
 * Failure, so that no test goes on with half its books.
 */
#include "support/workstation.h"

#include "dbmanager/upgrade.h"
#include "parties/dbcr_book.h"
#include "parties/party_book.h"
#include "platform/report/document.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrinter>
#include <QRegularExpression>

namespace qorb::test {
namespace {

const Stamp testStamp{"ADMINISTRATOR", QDate(2026, 1, 1)};

std::unique_ptr<db::Connection> newYear(const ScratchDatabase& database) {
    std::unique_ptr<db::Connection> connection = database.connect();
    dbmanager::upgrade(*connection, database.settings.firstPassword);
    return connection;
}

void require(const Outcome<>& outcome) {
    if (outcome.refused())
        throw Failure(outcome.refusal().message);
}

} // namespace

QString Printed::lineWith(const QString& text) const {
    // Gives the first line that contains the text, or an empty string when there is none.
    return lines.filter(text).value(0);
}

Workstation::Workstation(const ScratchDatabase& database, const QString& name)
    : Workstation(database.settings, *database.server, name) {}

Workstation::Workstation(const Settings& settings, const db::Server& server, const QString& name)
    : session(settings) {
    session.use(server.connect(name, db::Server::Login::Workstation));
    session.gDatabaseName = name;
    session.gMainTitle = "Korvel Business Management Software ( " + name + " )";
    session.gUserName = "ADMINISTRATOR";
    session.gUserType = "ADMINISTRATOR";

    m_mainWindow = std::make_unique<frmMDIKorvelsZANT>(session);
    if (!m_mainWindow->load())
        throw Failure("The main window did not load");
    m_mainWindow->show();
    workIn(*m_mainWindow);
    settle();
}

Workstation::~Workstation() = default;

bool Workstation::losingTheAnswer(const std::function<void()>& act) {
    bool lost = false;
    // The hook says true the first time it is asked and false from then on, so one answer at most
    // is lost. A result of false means that it was never asked.
    session.db().loseAnswerAfterCommit = [&] { return !std::exchange(lost, true); };
    act();
    // The hook refers to the local `lost` and must not outlive this call.
    session.db().loseAnswerAfterCommit = {};
    return lost;
}

void Workstation::choose(const QString& menuItem) {
    settle();
    auto* action = m_mainWindow->findChild<QAction*>(menuItem);
    if (!action)
        throw Failure("There is no menu item " + menuItem);
    action->trigger();
    settle();
}

QString Workstation::activeWindow() const {
    settle();
    const ChildForm* window = session.workspace->active();
    return window ? window->objectName() : QString();
}

Printed Workstation::printed() const {
    // Without a viewer there is no last one to read.
    if (viewers().empty())
        throw Failure("No report is shown");
    return printed(*viewers().back());
}

Printed Workstation::printed(const frmViewReport& viewer) {
    const report::Document& document = viewer.document();
    Printed printed{viewer.windowTitle(), document.layout().name, document.pageCount()};
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const QStringList& texts : document.texts(page))
            printed.lines << texts.join('|');
        // Whatever a test prints, its layout has room for each figure on one line of its column.
        static const QRegularExpression figure(R"(^-?[\d,.]+(DR|CR)?$)");
        for (const report::Block& block : document.blocks(page)) {
            for (const report::Block::Words& words : block.words) {
                // Numbers listed with a comma and a blank, as challans are, may go on over lines.
                const QString text = words.lines.join(' ');
                // The pieces are joined without blanks to recognise a figure that was broken:
                // "1,250" and ".00 DR" give "1,250.00DR", which matches. Joined with a blank,
                // "12," and "13" give "12, 13", a list that is passed over.
                if (text.contains(", ") || !figure.match(words.lines.join("").remove(' ')).hasMatch())
                    continue;
                // A match holds at least one character, so there is a first line to measure below.
                if (words.lines.size() > 1)
                    ADD_FAILURE() << printed.layout.toStdString() << " breaks "
                                  << words.lines.join("").toStdString();
                else if (words.style.widthOf(words.lines.front()) > words.place.width())
                    ADD_FAILURE() << printed.layout.toStdString() << " has no room for "
                                  << words.lines.front().toStdString();
            }
        }
    }
    // The file is named after the layout, so a later report with the same layout replaces the
    // earlier PDF.
    if (const QString path = picturePath(printed.layout + ".pdf"); !path.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        document.print(printer);
    }
    return printed;
}

BooksTest::BooksTest() : connection(newYear(database)), db(*connection) {
    messages.onMessage = [this] {
        EXPECT_FALSE(clerk.session.db().inTransaction()) << "A message holds up the others";
    };
}

// Rows are also grouped by TitleName, so each title within a voucher has to come to zero by
// itself.
void BooksTest::TearDown() {
    // Whatever a test did, every document balances.
    EXPECT_THAT(query("SELECT VoucherType, VoucherNo FROM tblPartyBalance WHERE VoucherNo <> 0 "
                      "GROUP BY VoucherType, VoucherNo, TitleName HAVING " +
                      db::exactSum("PartyBalance") + " <> 0"),
                testing::IsEmpty());
}

void BooksTest::addAccount(const QString& code, const QString& name, Amount opening) {
    // Past the checks of CREATE ACCOUNT, so that books can hold what older ones do: codes outside the chart.
    require(TestWriter::transaction(db, [&] {
        db::Record party{{"PartyCode", code},
                         {"PartyName", name},
                         {"UserName", testStamp.userName},
                         {"EntryDate", testStamp.entryDate}};
        // These columns get empty text instead of being left out of the insert.
        for (const char* empty : {"PartyAddress", "PartyPhone", "PartyFax", "PartyEmail", "PartyDesc",
                                  "PartySaleTaxNo", "PartyNTN", "CareOf"})
            party.emplace_back(empty, "");
        db.insert("tblPartyInfo", party);
        parties::ensureListed(db, code);
        // The opening is dated 2000, well before the 2026 of the test stamp.
        setOpeningBalance(db, {code, name}, {QDate(2000, 1, 1), opening}, testStamp);
        return Outcome<>();
    }));
}

void BooksTest::addVoucher(const QString& type, QDate date, const QString& debited, const QString& credited,
                           Amount amount, const QString& description) {
    // The number is drawn inside the transaction that posts it. An amount of 500 gives one line
    // with 500 and 0 and another with 0 and 500, so the voucher balances.
    require(TestWriter::transaction(db, [&] {
        return post(db, {.type = type,
                         .number = nextVoucherNumber(db, type),
                         .date = date,
                         .lines = {{debited, amount, 0, description}, {credited, 0, amount, description}},
                         .stamp = testStamp});
    }));
}

// Repeats the action, failing its first statement, then its second, and so on, until a round runs
// through. With three statements up to and including the COMMIT there are four rounds, and the
// last one really does the work. The action therefore has to be repeatable from an unchanged
// database.
void BooksTest::failEachStatementOf(const std::function<void()>& action) {
    const QStringList before = contents(db);
    db::Connection& workstation = clerk.session.db();
    bool committed = false;
    int failing = 0;
    for (bool failed = true; failed; ++failing) {
        failed = false;
        // The captured counter starts at zero in each round, while `failing` moves on by one.
        workstation.beforeStatement = [&, statement = 0](const QString& sql) mutable {
            // After a COMMIT has gone through nothing more is failed, since the books have then
            // rightly changed. The COMMIT itself can still fail, as the flag is set only below.
            if (!committed && statement++ == failing) {
                failed = true;
                throw db::Error(db::Error::Kind::Statement, "The disk is full");
            }
            committed |= sql == "COMMIT";
        };
        QCoreApplication::processEvents(); // each try is a new thing that the user does
        action();
        // Removed before the checks, so that no statement after the action can fail, and because
        // it refers to locals.
        workstation.beforeStatement = {};
        if (failed) {
            // The pattern drops the questions, which begin with "?: ". The error has to be the
            // only other message.
            ASSERT_THAT(messages.take().filter(QRegularExpression(R"(^(?!\?: ))")),
                        testing::ElementsAre("The disk is full"))
                << "statement " << failing;
            // Read through the test's own connection, which shows whether the failed round left
            // anything committed.
            ASSERT_EQ(contents(db), before) << "statement " << failing;
        }
    }
    // Guards against an action that never reaches a COMMIT, for which the rounds would prove
    // nothing about its writing.
    EXPECT_TRUE(committed) << "The action wrote nothing in a transaction";
}

} // namespace qorb::test
