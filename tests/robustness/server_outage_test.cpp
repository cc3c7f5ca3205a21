#include "dbmanager/process.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

/// While this lives, scratch databases are made on a PostgreSQL server that no other test uses.
class OwnServer {
public:
    OwnServer() {
        // The server lasts until the command's input is closed, so it cannot outlive a crashed test either.
        m_script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_script.start(QORB_SCRIPT_FOLDER "/with-postgres",
                       {"sh", "-c", "env | grep ^QORB_TEST_POSTGRES_; echo; read -r _"});
        for (QByteArray line = nextLine(); !line.isEmpty(); line = nextLine()) {
            const QByteArray name = line.first(line.indexOf('='));
            m_commonServer[name] = qgetenv(name);
            qputenv(name, line.sliced(name.size() + 1));
        }
    }

    ~OwnServer() {
        for (const auto& [name, value] : m_commonServer)
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        m_script.closeWriteChannel();
        m_script.waitForFinished();
    }

    static void pgCtl(const QString& arguments) {
        const Ended ended =
            runProgram("bash", {"-c", qEnvironmentVariable("QORB_TEST_POSTGRES_CTL") + arguments});
        EXPECT_EQ(ended.status, 0) << ended.errors.toStdString();
    }

private:
    QByteArray nextLine() {
        while (!m_script.canReadLine()) {
            if (!m_script.waitForReadyRead(60'000))
                throw Failure("The test's own server did not start");
        }
        return m_script.readLine().chopped(1);
    }

    QProcess m_script;
    std::map<QByteArray, QByteArray> m_commonServer;
};

class ServerOutage : protected OwnServer, public BooksTest {
protected:
    ServerOutage() {
        addAccount("18-10-001", "ALPHA MILLS");
        addAccount("19-11-001", "CITY BANK");
        clerk.choose("mnuPJournalVoucher");
        clerk.fill("mskDate", "05032026");
    }

    void typeLine(const QString& party, const QString& amount, const QString& side) {
        clerk.fill(
            {{"cmbPartyName", party}, {"txtDesc", "CARTONS"}, {"txtAmount", amount}, {"cmbDBCR", side}});
    }

    void addTypedLine() {
        clerk.press(Qt::Key_F5);
        EXPECT_THAT(messages.take(), ElementsAre("i: Party has Debited/Credited successfully"));
    }

    void stageVoucher() {
        typeLine("ALPHA MILLS", "700.25", "DR");
        addTypedLine();
        typeLine("CITY BANK", "700.25", "CR");
        addTypedLine();
    }

    QStringList save() {
        clerk.press(Qt::Key_F9);
        return messages.take();
    }

    QStringList onScreen() const {
        QStringList texts = clerk.rows("dgVoucher");
        for (const char* box : {"mskDate", "txtVoucherNo", "cmbPartyName", "txtPartyCode", "txtDesc",
                                "txtAmount", "cmbDBCR", "txtTotalDebit", "txtTotalCredit"})
            texts << clerk.text(box);
        return texts;
    }

    void startServer() {
        pgCtl("start");
        EXPECT_THROW(db.value("SELECT 1"), db::Error); // the test's own connection has to notice too
    }

    QStringList posted() {
        return query("SELECT VoucherNo, PartyName, PartyBalance FROM tblPartyBalance WHERE VoucherNo <> 0 "
                     "ORDER BY SrNo");
    }

    const QString saved = "i: Voucher has saved successfully";
    const std::string lost = "The connection to the database was lost";
};
INSTANTIATE_TEST_SUITE_P(, ServerOutage, testing::Values(db::Engine::Postgres),
                         testing::PrintToStringParamName());

MATCHER_P(Says, matcher, "") {
    return testing::ExplainMatchResult(matcher, arg.toStdString(), result_listener);
}

TEST_P(ServerOutage, WhatWasTypedAndStagedStaysAndIsSavedWhenTheServerIsBack) {
    stageVoucher();
    typeLine("ALPHA MILLS", "40", "DR");
    const QStringList typed = onScreen();

    pgCtl("stop --mode fast");
    EXPECT_THAT(save(), ElementsAre(Says(StartsWith(lost))));
    EXPECT_THAT(save(), ElementsAre(Says(testing::HasSubstr("127.0.0.1"))));
    clerk.press(Qt::Key_F5);
    EXPECT_THAT(messages.take(), ElementsAre(Says(testing::HasSubstr("127.0.0.1"))));
    EXPECT_EQ(onScreen(), typed);

    startServer();
    EXPECT_THAT(posted(), IsEmpty());
    addTypedLine();
    typeLine("CITY BANK", "40", "CR");
    addTypedLine();
    EXPECT_THAT(query("SELECT * FROM tblPartyBalanceEmpty"), IsEmpty()) << "The lines are private no more";
    EXPECT_THAT(save(), ElementsAre(saved));
    EXPECT_THAT(posted(), ElementsAre("1|ALPHA MILLS|700.25", "1|CITY BANK|-700.25", "1|ALPHA MILLS|40",
                                      "1|CITY BANK|-40"));
}

TEST_P(ServerOutage, ACrashInTheMiddleOfASaveLeavesNoHalfVoucher) {
    stageVoucher();
    const QStringList typed = onScreen();
    const QStringList before = contents(db);
    const auto saveCrashingAt = [&](const QString& statement, int occurrence) {
        clerk.session.db().beforeStatement = [&](const QString& sql) {
            if (sql.startsWith(statement) && --occurrence == 0)
                pgCtl("stop --mode immediate");
        };
        const QStringList shown = save();
        clerk.session.db().beforeStatement = {};
        startServer();
        EXPECT_EQ(contents(db), before);
        EXPECT_EQ(onScreen(), typed);
        return shown;
    };

    // Without an answer to the commit, the workstation cannot tell that the voucher is not in the books.
    const auto doubts = EndsWith("please look before you save it again");
    EXPECT_THAT(saveCrashingAt("INSERT INTO tblPartyBalance ", 2),
                ElementsAre(Says(AllOf(StartsWith(lost), Not(doubts)))));
    EXPECT_THAT(saveCrashingAt("COMMIT", 1), ElementsAre(Says(AllOf(StartsWith(lost), doubts))));

    EXPECT_THAT(save(), ElementsAre(saved));
    EXPECT_THAT(posted(), ElementsAre("1|ALPHA MILLS|700.25", "1|CITY BANK|-700.25"));
}

} // namespace
} // namespace qorb::test
