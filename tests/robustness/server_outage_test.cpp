#include "robustness/own_server.h"
#include "support/workstation.h"

#include <csignal>
#include <thread>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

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

    void startServer() { pgCtl("start"); }

    QStringList posted() {
        return query("SELECT VoucherNo, PartyName, PartyBalance FROM tblPartyBalance WHERE VoucherNo <> 0 "
                     "ORDER BY SrNo");
    }

    const QString saved = "i: Voucher has saved successfully";
    const std::string lost = "The connection to the database was lost";
    const QString lostMessage = "The connection to the database was lost, please try again";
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
    EXPECT_THAT(save(), ElementsAre(lostMessage));
    EXPECT_THAT(save(), ElementsAre(lostMessage)) << "Connecting again failed";
    clerk.press(Qt::Key_F5);
    EXPECT_THAT(messages.take(), ElementsAre(lostMessage));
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

TEST_P(ServerOutage, EachActionCostsOneMessageInOwnWordsAndTheFocusStaysWhereTheClerkWas) {
    stageVoucher();
    clerk.fill("cmbPartyName", "ALPHA MILLS");
    // Each step is one thing that the clerk does, and where he is afterwards.
    struct Step {
        std::function<void()> action;
        QString focus;
    };
    const auto capitals = [&](const QString& typed) {
        return [&, typed] {
            clerk.press(Qt::Key_A, Qt::ControlModifier);
            for (const QChar letter : typed) {
                clerk.press(Qt::Key_Shift); // as a keyboard sends them
                clerk.type(letter);
            }
        };
    };
    const auto key = [&](Qt::Key pressed) { return [&, pressed] { clerk.press(pressed); }; };
    const auto eachCostsOneMessage = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            step.action();
            EXPECT_THAT(messages.take(), ElementsAre(lostMessage));
            EXPECT_EQ(clerk.focused(), step.focus);
        }
    };

    pgCtl("stop --mode fast");
    // Its code cannot be looked up, but the clerk goes on; the message comes with what he does next.
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(clerk.focused(), "txtPartyCode");
    eachCostsOneMessage({
        {key(Qt::Key_F5), "txtPartyCode"},
        {key(Qt::Key_F9), "txtPartyCode"},
    });
    // The look-ups made while typing take no keys either.
    clerk.press(Qt::Key_Backtab);
    capitals("CARTON")();
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(clerk.text("cmbPartyName"), "CARTON");
    startServer();
    clerk.fill(
        {{"cmbPartyName", "ALPHA MILLS"}, {"txtDesc", "PLATES"}, {"txtAmount", "40"}, {"cmbDBCR", "DR"}});
    pgCtl("stop --mode fast");
    eachCostsOneMessage({
        {key(Qt::Key_Tab), "cmdNew"}, // leaving the side, and the checks of ADD LINE
        {key(Qt::Key_Return), "cmdNew"},
        {key(Qt::Key_F9), "cmdNew"},
    });
    const QStringList typed = onScreen();

    startServer();
    EXPECT_EQ(onScreen(), typed);
    clerk.press(Qt::Key_Return);
    EXPECT_THAT(messages.take(), ElementsAre("i: Party has Debited/Credited successfully"));
    typeLine("CITY BANK", "40", "CR");
    addTypedLine();
    pgCtl("restart --mode fast"); // unnoticed, while the clerk looks the voucher over
    EXPECT_THAT(save(), ElementsAre(saved));
    EXPECT_THAT(posted(), ElementsAre("1|ALPHA MILLS|700.25", "1|CITY BANK|-700.25", "1|ALPHA MILLS|40",
                                      "1|CITY BANK|-40"));
}

TEST_P(ServerOutage, LettersTypedWhileTheServerIsAwayAllArriveWhereTheyWereTyped) {
    clerk.fill("cmbPartyName", "");
    pgCtl("stop --mode fast");
    clerk.type("CITY BANK"); // each key a look-up, each failing
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(clerk.text("cmbPartyName"), "CITY BANK");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(messages.take(), IsEmpty());

    startServer();
    clerk.fill({{"txtDesc", "PLATES"}, {"txtAmount", "5"}});
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(clerk.text("cmbPartyName") + '|' + clerk.text("txtPartyCode") + '|' + clerk.text("txtDesc") +
                  '|' + clerk.text("txtAmount"),
              "CITY BANK|19-11-001|PLATES|5");
}

TEST_P(ServerOutage, WhatIsTypedAfterABoxThatNeedsTheServerLandsInTheBoxesItWasMeantFor) {
    clerk.fill("cmbPartyName", "");
    pgCtl("stop --mode fast");
    clerk.type("CITY BANK\nPLATES\n4471\n");
    clerk.press(Qt::Key_Down); // the list chooses as typing does
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(clerk.focused(), "cmbDBCR");
    EXPECT_FALSE(clerk.text("cmbDBCR").isEmpty());
    clerk.press(Qt::Key_F5);
    EXPECT_THAT(messages.take(), ElementsAre(lostMessage));
    EXPECT_EQ(clerk.text("cmbPartyName") + '|' + clerk.text("txtDesc") + '|' + clerk.text("txtAmount"),
              "CITY BANK|PLATES|4471");

    startServer();
    clerk.fill("cmbDBCR", "CR");
    addTypedLine(); // which looks the code up first, now that the server is back
    EXPECT_THAT(clerk.rows("dgVoucher").join('\n').toStdString(), testing::HasSubstr("PLATES|CITY BANK"));
}

TEST_P(ServerOutage, WhatIsTypedAfterTheInvoicesLookUpsStaysWhenTheyRunAgain) {
    db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
    const db::Record common{{"PartyCode", "18-10-001"}, {"PartyName", "ALPHA MILLS"},
                            {"TitleName", "KORVELS"},   {"VDate", QDate(2026, 7, 1)},
                            {"Description", "RED BOX"}, {"Quantity", 400}};
    db::Record order = common;
    order.insert(order.end(), {{"PONo", 3}, {"PartyPONo", "PO-9"}, {"UnitPrice", 12.5}});
    db.insert("tblPurchaseOrder", order);
    db::Record challan = common;
    challan.insert(challan.end(), {{"DeliveryChallanNo", 7}, {"PONo", "PO-9"}, {"DemandNo", "D1"}});
    db.insert("tblDeliveryChallan", challan);
    clerk.choose("mnuEnterInvoice");
    clerk.fill({{"mskDate", "05072026"}, {"txtTermOfSale", "CARTONS"}, {"cmbPartyName", "ALPHA MILLS"}});
    clerk.type("\n");
    pgCtl("stop --mode fast");
    // The challan's lines, the demand's rate and quantity cannot be looked up; a slip is put right.
    clerk.type("PO-9\n7\n\nRED BOXX\b\n\n\n\nD1\n3900\b\n");
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(clerk.focused(), "txtType");

    startServer();
    clerk.type("\n"); // the look-ups run now, and fill the rate that he has not typed
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(clerk.text("cmbDescSrNo") + '|' + clerk.text("cmbDemandNo") + '|' + clerk.text("txtQuantity") +
                  '|' + clerk.text("txtRate"),
              "RED BOX|D1|390|12.5");
    clerk.type("\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Invoice Item has saved successfully"));
    EXPECT_THAT(clerk.rows("dgInvoice"), ElementsAre("RED BOX|PO-9|390|12.5"));
}

TEST_P(ServerOutage, AServerThatRefusesTheWorkstationSaysWhyInEachMessage) {
    stageVoucher();
    const QString refused = "password authentication failed for user \"sa\"";
    superuser().execute("ALTER ROLE sa PASSWORD 'another'");
    endWorkstationSessions();
    for (const Qt::Key key : {Qt::Key_F9, Qt::Key_F5}) {
        clerk.press(key);
        const QStringList shown = messages.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_THAT(shown[0].split('\n'),
                    ElementsAre(lostMessage, Says(testing::HasSubstr(refused.toStdString()))));
    }

    superuser().execute(
        "ALTER ROLE sa PASSWORD " +
        superuser()
            .value("SELECT quote_literal(?)", {qEnvironmentVariable("QORB_TEST_POSTGRES_PASSWORD")})
            .text());
    EXPECT_THAT(save(), ElementsAre(saved));
    EXPECT_THAT(posted(), ElementsAre("1|ALPHA MILLS|700.25", "1|CITY BANK|-700.25"));
}

TEST_P(ServerOutage, AVoucherWhoseCommitWasNotAnsweredIsInTheBooksOnce) {
    stageVoucher();
    {
        const LostAnswer lost;
        EXPECT_THAT(save(), ElementsAre(Says(testing::EndsWith("please look before you save it again"))));
    }
    EXPECT_THAT(posted(), ElementsAre("1|ALPHA MILLS|700.25", "1|CITY BANK|-700.25"));

    // Saving again finds the voucher in the books, says so, and begins the next one.
    EXPECT_THAT(save(), ElementsAre(saved));
    EXPECT_THAT(clerk.rows("dgVoucher"), IsEmpty());
    EXPECT_EQ(clerk.text("txtVoucherNo"), "2");
    typeLine("ALPHA MILLS", "222.22", "DR");
    addTypedLine();
    typeLine("CITY BANK", "222.22", "CR");
    addTypedLine();
    EXPECT_THAT(save(), ElementsAre(saved));
    EXPECT_THAT(posted(), ElementsAre("1|ALPHA MILLS|700.25", "1|CITY BANK|-700.25", "2|ALPHA MILLS|222.22",
                                      "2|CITY BANK|-222.22"));
}

// On a loaded machine the server's checkpointer may take a new setting well after the sessions, and until it
// does, no commit waits for the standby: the answer must be lost all the same, not the commit answered.
TEST_P(ServerOutage, ACommitIsHeldForItsLostAnswerEvenWhenTheServerTakesTheSettingLate) {
    stageVoucher();
    const auto checkpointer = pid_t(
        superuser().value("SELECT pid FROM pg_stat_activity WHERE backend_type = 'checkpointer'").whole());
    ASSERT_EQ(kill(checkpointer, SIGSTOP), 0);
    const std::jthread resume([checkpointer] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        kill(checkpointer, SIGCONT);
    });
    {
        const LostAnswer lost;
        EXPECT_THAT(save(), ElementsAre(Says(EndsWith("please look before you save it again"))));
    }
    EXPECT_THAT(posted(), ElementsAre("1|ALPHA MILLS|700.25", "1|CITY BANK|-700.25"));
}

TEST_P(ServerOutage, ACrashInTheMiddleOfASaveLeavesNoHalfVoucher) {
    // After a crash the server can tell that it cut a transaction short only when what the transaction wrote
    // had reached the disk, as it does once the walwriter's delay has passed on a loaded machine; the next
    // save then goes through at once. Kept from the disk here, for the case that it cannot tell.
    superuser().execute("ALTER SYSTEM SET wal_writer_delay = '10s'");
    superuser().execute("SELECT pg_reload_conf()");
    stageVoucher();
    const QStringList typed = onScreen();
    const QStringList before = contents(db);
    const auto saveCrashingAt = [&](const QString& statement, int occurrence) {
        clerk.session.db().beforeStatement = [&](const QString& sql) {
            if (sql.startsWith(statement) && --occurrence == 0)
                pgCtl("stop --mode immediate");
        };
        QStringList shown = save();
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
    // Nor can the server after a crash, which gives the numbers of the transactions that it cut short to
    // others: the next action says so once, and the one after it saves.
    EXPECT_THAT(save(), ElementsAre(Says(doubts)));
    EXPECT_THAT(posted(), IsEmpty());

    EXPECT_THAT(save(), ElementsAre(saved));
    EXPECT_THAT(posted(), ElementsAre("1|ALPHA MILLS|700.25", "1|CITY BANK|-700.25"));
}

} // namespace
} // namespace qorb::test
