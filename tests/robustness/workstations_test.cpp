/*
 * Runs workers as child processes on one shared database and then checks the books against what
 * they told. runTogether starts a crew, gathers each member's report up to its "ready" and only
 * then releases them with a line each; the reports fill progress and figures, and audit compares
 * progress with the stored documents, balances and tables. Test and workers derive the same
 * documents from the shared seed, so worker and index are enough to name one. The books have to be
 * opened first, and audit has to wait until the crew has ended.
 */
#include "dbmanager/upgrade.h"
#include "parties/party_book.h"
#include "robustness/documents.h"
#include "robustness/worker.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>

// Several workstations, each a process of its own. QORB_TEST_SEED gives other amounts and moments, and
// QORB_TEST_KILLS a longer run.

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int patience = 60'000;

int environmentNumber(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// What a worker has told of one document.
struct Progress {
    Document document;
    // Counts saves, not documents: a purchase with two amounts reaches 2 and 2. One more begun
    // than confirmed means that the worker ended in between.
    int begun = 0;
    int confirmed = 0;
    std::set<QString> numbers;
};

class Workstations : public EngineTest {
protected:
    void openBooks(int workers) {
        const auto db = database.connect();
        dbmanager::upgrade(*db, database.settings.firstPassword);
        db->insert("tblTitleName", {{"TitleName", "KORVELS"}});
        std::vector accounts{supplier, bank, purchases};
        for (int worker = 0; worker < workers; ++worker)
            accounts.push_back(customerOf(worker));
        for (const auto& [code, name] : accounts) {
            // A fatal assertion only leaves this function, so the tests call it within
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_FALSE(TestWriter::transaction(*db, [&] {
                             return parties::createParty(*db, {code, name}, {{2000, 1, 1}},
                                                         {"CLERK", {2026, 1, 1}}, false);
                         }).refused());
        }
    }

    /// Runs the workers to their ends. All of them type, and then all save or print in the same instant.
    void runTogether(int firstWorker, int workers, int documents, bool doomed) {
        // A map, because a QProcess can be neither copied nor moved, and erasing one leaves the
        // iterators to the others valid.
        std::map<int, QProcess> crew;
        for (int worker = firstWorker; worker < firstWorker + workers; ++worker) {
            start(crew[worker],
                  {GetParam(), database.folder.path(), database.name, seed, worker, documents, doomed});
        }
        while (!crew.empty() && !HasFailure()) {
            for (auto member = crew.begin(); member != crew.end();) {
                auto& [worker, process] = *member;
                // Whoever is ready early stays blocked until the line below is written, so the
                // order of listening does not matter.
                const bool ready = listenUntilReady(worker, process);
                if (!ready)
                    expectEnd(process, doomed);
                member = ready ? std::next(member) : crew.erase(member);
            }
            // Each member still in the crew is ready by now, which is what makes their saves meet.
            // No event loop runs here, so the write has to be waited for.
            for (auto& [worker, process] : crew) {
                process.write("go\n");
                process.waitForBytesWritten(patience);
            }
        }
    }

    /// Every confirmed save is there once, whole and under the number that its clerk was told. A save that
    /// was cut short is there whole or not at all, and there is nothing else.
    void audit() {
        const auto db = database.connect();
        std::map<QString, StoredDocument> stored = storedDocuments(*db);
        std::map<QString, int> balances;
        std::set<QString> numbers;
        for (const auto& [mark, told] : progress) {
            SCOPED_TRACE(mark.toStdString());
            // Creates an empty entry when nothing is stored under the mark, as for a document
            // whose only save was undone. Erasing it leaves in the map what no worker told of.
            const StoredDocument found = stored[mark];
            stored.erase(mark);

            // With 2 begun and 1 confirmed, the rows of both saves mean that the cut one was kept;
            // otherwise they have to be the rows of the first alone, and half a save matches
            // neither.
            const int saves = found.rows == told.document.rows(told.begun) ? told.begun : told.confirmed;
            EXPECT_EQ(found.rows, told.document.rows(saves));
            if (told.begun > told.confirmed)
                ++figures[saves == told.begun ? "cut short and kept" : "cut short and undone"];
            for (const auto& [code, amount] : told.document.postings(saves))
                balances[code] += amount;

            EXPECT_LE(found.numbers.size(), 1u);
            if (told.confirmed > 0) {
                EXPECT_EQ(found.numbers, told.numbers);
            }
            // The set spans all documents, so a second insertion of a number shows that two
            // documents share it.
            for (const QString& number : found.numbers)
                EXPECT_TRUE(numbers.insert(number).second) << number.toStdString() << " is shared";
        }
        for (const auto& [mark, stray] : stored)
            ADD_FAILURE() << "Nobody saved " << stray.rows.join(", ").toStdString();
        expectSoundTables(*db, balances);
    }

    void showFigures() const {
        std::cout << "seed " << seed;
        for (const auto& [name, count] : figures)
            std::cout << ", " << name.toStdString() << ' ' << count;
        std::cout << '\n';
    }

    const int seed = environmentNumber("QORB_TEST_SEED", 1);
    // Keyed by the document's mark and kept across calls of runTogether, so one audit covers all
    // the crews.
    std::map<QString, Progress> progress;
    std::map<QString, int> figures;

    /// A worker that is `frozen` stops inside its first save, and waits there until it is killed.
    void start(QProcess& process, const Shift& shift, bool frozen = false) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (frozen)
            environment.insert("QORB_TEST_FREEZE", "1");
        environment.insert("TMPDIR", m_leftovers.path());
        process.setProcessEnvironment(environment);
        // Only the error channel is passed through. Standard output stays with the test, which
        // reads the reports from it.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), shift.arguments());
    }

private:
    /// False when the worker has ended or hangs.
    bool listenUntilReady(int worker, QProcess& process) {
        // Lines already received are read before waiting, since a wait only answers to new data. A
        // part of a line goes round again.
        while (process.canReadLine() || process.waitForReadyRead(patience)) {
            if (!process.canReadLine())
                continue;
            const QStringList words = QString(process.readLine().trimmed()).split(' ');
            if (words[0] == "ready")
                return true;
            ++figures[words[0]];
            if (words.size() == 1)
                continue;
            // "saved 2 JV 5" counts for the document of index 2 and adds "JV 5" to its numbers;
            // two saves under one number leave one entry.
            const Document document(seed, worker, words[1].toInt());
            Progress& told = progress.try_emplace(document.mark, Progress{document}).first->second;
            ++(words[0] == "saved" ? told.confirmed : told.begun);
            if (words[0] == "saved")
                told.numbers.insert(words.mid(2).join(' '));
        }
        return false;
    }

    void expectEnd(QProcess& process, bool doomed) {
        // The result is not used, because it is also false for a process that had ended before the
        // call; the state decides.
        process.waitForFinished(5'000);
        ASSERT_EQ(process.state(), QProcess::NotRunning) << "A worker hangs";
        // After a signal, the exit code is the signal's number.
        EXPECT_EQ(process.exitStatus(), doomed ? QProcess::CrashExit : QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), doomed ? SIGKILL : EXIT_SUCCESS);
        ++figures[doomed ? "killed" : "finished"];
    }

    static void expectSoundTables(db::Connection& db, const std::map<QString, int>& balances) {
        for (const auto& [code, balance] : balances)
            EXPECT_EQ(accountBalance(db, code), Amount(balance)) << code.toStdString();
        // Debits are stored as positive and credits as negative, so the table as a whole adds up
        // to zero.
        EXPECT_EQ(db.value("SELECT " + db::exactSum("PartyBalance") + " FROM tblPartyBalance").amount(), 0);

        // A fixed account is made by the first posting to it, and several may be the first.
        for (const char* repeated :
             {"PartyCode FROM tblPartyInfo", "PartyCode FROM tblPartyBalance WHERE VoucherNo = 0",
              "RecordNo FROM tblPurchaseStock", "RecordNo FROM tblPurchaseOrder"})
            EXPECT_THAT(lines(db, QString("SELECT %1 GROUP BY 1 HAVING COUNT(*) > 1").arg(repeated)),
                        IsEmpty())
                << repeated;
        if (GetParam() == db::Engine::Sqlite) {
            EXPECT_THAT(lines(db, "PRAGMA integrity_check"), ElementsAre("ok"));
        }
    }

    /// A killed worker cannot remove its temporary files.
    const QTemporaryDir m_leftovers;
};
ON_BOTH_ENGINES(Workstations);

TEST_P(Workstations, EightSaveAndPrintAtOnce) {
    constexpr int workers = 8;
    constexpr int documents = Document::kinds;
    ASSERT_NO_FATAL_FAILURE(openBooks(workers));
    runTogether(0, workers, documents, /*doomed=*/false);
    audit();

    EXPECT_EQ(progress.size(), std::size_t(workers * documents));
    EXPECT_EQ(figures["printed"], workers * documents);
    // Without a clash the saves may simply have run one after another, and the checks above would
    // show little about contention.
    EXPECT_GT(figures["clash"], 0) << "The workers never met";
    showFigures();
}

TEST_P(Workstations, OneThatIsKilledWhileSavingLeavesNoHalfDocument) {
    // Some die beside others that go on. Then nobody is left, and the next have to recover the file.
    constexpr int atOnce = 4;
    const int kills = environmentNumber("QORB_TEST_KILLS", atOnce * Document::kinds);
    ASSERT_LT(kills, 1000) << "The workers' customers are all of one group";
    ASSERT_NO_FATAL_FAILURE(openBooks(kills));
    // Worker numbers run on from crew to crew, so each worker has a customer of its own: 10 kills
    // make crews of 4, 4 and 2, each opening the books that the one before left.
    for (int worker = 0; worker < kills && !HasFailure(); worker += atOnce)
        runTogether(worker, std::min(atOnce, kills - worker), /*documents=*/3, /*doomed=*/true);
    audit();

    EXPECT_GT(figures["cut short and undone"], 0) << "No kill hit a save";
    showFigures();
}

TEST_P(Workstations, OneThatFreezesInTheMiddleOfASaveHoldsUpNobody) {
    if (GetParam() == db::Engine::Sqlite)
        GTEST_SKIP() << "SQLite has no server to end a stopped workstation's session";
    ASSERT_NO_FATAL_FAILURE(openBooks(2));
    // The program's own limit is 20 seconds; the test shortens it for the sessions that it opens.
    qputenv("QORB_TRANSACTION_IDLE_SECONDS", "3");
    QProcess frozen;
    start(frozen, {GetParam(), database.folder.path(), database.name, seed, 0, 1, false}, /*frozen=*/true);
    while (frozen.waitForReadyRead(patience) && !frozen.readAll().contains("ready")) {
    }
    frozen.write("go\n");
    frozen.waitForBytesWritten(patience);
    const QString state = QString("/proc/%1/stat").arg(frozen.processId());
    QElapsedTimer waited;
    waited.start();
    // The state letter follows the name in parentheses, and T stands for stopped: "41 (worker) T
    // 1" leaves "T 1".
    const auto isStopped = [&] {
        QFile stat(state);
        return stat.open(QFile::ReadOnly) &&
               QString(stat.readAll()).section(')', 1).trimmed().startsWith('T');
    };
    while (!isStopped() && waited.elapsed() < patience)
        QThread::msleep(10);
    ASSERT_TRUE(isStopped()) << "The worker did not come to its save";

    Messages messages;
    Workstation clerk(database);
    const Account customer = customerOf(1);
    clerk.choose("mnuPJournalVoucher");
    clerk.fill("mskDate", "05032026");
    // W1D0 is the mark of worker 1's first document, which lets storedDocuments find a voucher
    // typed here by hand.
    for (const auto& [account, side] : {std::pair(customer, "DR"), std::pair(bank, "CR")}) {
        clerk.fill(
            {{"cmbPartyName", account.name}, {"txtDesc", "W1D0"}, {"txtAmount", "75"}, {"cmbDBCR", side}});
        clerk.click("cmdNew");
    }
    // Drops the messages of the two added lines, so that the next take holds the answer to the
    // save alone.
    messages.take();
    waited.restart();
    clerk.click("cmdModifyVoucher");
    EXPECT_THAT(messages.take(), ElementsAre("i: Voucher has saved successfully"));
    // The bound lies between the shortened limit of 3 seconds and the program's 20: a save held up
    // until the first ends the frozen session passes, one held up until the second fails.
    EXPECT_LT(waited.elapsed(), 15'000) << "The others waited for the frozen one";

    frozen.kill();
    frozen.waitForFinished(patience);
    // The variable belongs to the whole process, so tests that run later would otherwise inherit
    // the short limit.
    qunsetenv("QORB_TRANSACTION_IDLE_SECONDS");
    const auto db = database.connect();
    const std::map<QString, StoredDocument> stored = storedDocuments(*db);
    EXPECT_FALSE(stored.contains("W0D0")) << "The frozen save was not undone";
    ASSERT_TRUE(stored.contains("W1D0"));
    // The first number of the series, so the undone save has not used one up.
    EXPECT_EQ(stored.at("W1D0").numbers, std::set<QString>{"JV 1"});
}

} // namespace
} // namespace qorb::test
