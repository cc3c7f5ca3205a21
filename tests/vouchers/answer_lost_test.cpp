/*
 * Checks that voucher, invoice and cheque windows recover when a commit succeeds but its answer is
 * lost. The fixture arms a single loss on the clerk's database session, and actTwice performs an
 * action under that loss, expects the message of doubt, then performs it again. The tests then
 * read the messages of the second run, the grid and the stored rows, where a repeated write would
 * show as an extra row or a wrong amount.
 */
#include "support/workstation.h"

// A write whose commit went through but whose answer never came back: the window's next action finds out that
// it went in, shows it, and writes nothing twice.

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compared just as it is recorded, without the "i: " or "?: " that starts the other expected
// messages.
const QString doubt =
    "The connection to the database was lost\nThe work may or may not have been saved, please "
    "look before you save it again";
const QString lineAdded = "i: Party has Debited/Credited successfully";

class VoucherAnswerLost : public BooksTest {
protected:
    VoucherAnswerLost() {
        addAccount("18-10-001", "ALPHA MILLS");
        addAccount("18-10-002", "BETA TRADERS");
        addAccount("19-11-001", "CITY BANK");
        // An earlier voucher of another type. It stays out of the results below, because posted()
        // selects by type.
        addVoucher("CR", {2026, 3, 1}, "19-10-001", "18-10-002", 1000);
        db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
    }

    /// The workstation's next commit goes through, and its answer is lost with the connection.
    void loseTheNextAnswer() {
        // The flag lives in the closure: the first commit gets true and loses its answer, later
        // ones get false and go through normally. Each call installs a freshly armed closure.
        clerk.session.db().loseAnswerAfterCommit = [lose = true]() mutable {
            return std::exchange(lose, false);
        };
    }

    /// `act` is done with its answer lost, and again as the clerk would, who has not seen it through.
    void actTwice(const std::function<void()>& act, const QStringList& asked = {}) {
        loseTheNextAnswer();
        act();
        // Takes the messages of the first run only. Those of the second run stay waiting for the
        // caller, who must take them before going on.
        EXPECT_EQ(messages.take(), asked + QStringList{doubt});
        act();
    }

    // Leaves the line typed but not added, since adding it is what F5 does in the cases.
    void enterCashPayment() {
        clerk.choose("mnuPCashPaidVoucher");
        clerk.fill("mskDate", "05032026");
        clerk.fill({{"cmbPartyName", "ALPHA MILLS"}, {"txtDesc", "PAID"}, {"txtAmount", "500"}});
    }

    // Gives rows such as "1|18-10-001|500" in the order of posting. Debits are positive and
    // credits negative, so the rows of a balanced voucher add up to zero.
    QStringList posted(const QString& type) {
        return query("SELECT VoucherNo, PartyCode, PartyBalance FROM tblPartyBalance WHERE VoucherType = ? "
                     "AND VoucherNo > 0 ORDER BY SrNo",
                     {type});
    }
};
INSTANTIATE_TEST_SUITE_P(, VoucherAnswerLost, testing::Values(db::Engine::Postgres),
                         testing::PrintToStringParamName());

// Each case prepares the window, presses its key twice and then saves with F9, so the grid shows
// what the window believes and the ledger what was stored.
TEST_P(VoucherAnswerLost, EachLineActionShowsWhatWentInAndPostsItOnce) {
    const struct {
        const char* action;
        std::function<void()> before;
        Qt::Key key;
        QString done;
        QStringList grid;
        QStringList ledger;
    } cases[] = {
        {"ADD LINE",
         [] {},
         Qt::Key_F5,
         lineAdded,
         {"ALPHA MILLS|500.00"},
         {"1|18-10-001|500", "1|19-10-001|-500"}},
        {"MODIFY LINE",
         [&] {
             // The line goes in at 500 and its message is taken at once, as actTwice expects
             // nothing but the doubt. F6 then has to bring the line to 300.
             clerk.press(Qt::Key_F5);
             EXPECT_THAT(messages.take(), ElementsAre(lineAdded));
             clerk.fill("txtAmount", "300");
         },
         Qt::Key_F6,
         "i: Party has modified successfully",
         {"ALPHA MILLS|300.00"},
         {"1|18-10-001|300", "1|19-10-001|-300"}},
        {"DELETE LINE",
         [&] {
             // Two lines go in, 200 for BETA TRADERS and 500 for ALPHA MILLS. F7 is to remove the
             // second one; a deletion done twice could also take the 200 that must remain.
             clerk.fill({{"cmbPartyName", "BETA TRADERS"}, {"txtAmount", "200"}});
             clerk.press(Qt::Key_F5);
             clerk.fill({{"cmbPartyName", "ALPHA MILLS"}, {"txtAmount", "500"}});
             clerk.press(Qt::Key_F5);
             EXPECT_THAT(messages.take(), ElementsAre(lineAdded, lineAdded));
             clerk.fill("txtAmount", "500");
         },
         Qt::Key_F7,
         "i: Party has deleted successfully",
         {"BETA TRADERS|200.00"},
         {"1|18-10-002|200", "1|19-10-001|-200"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.action);
        // Clears the vouchers of the case before, as each expected ledger counts on voucher number
        // 1 and on no other rows of this type.
        db.execute("DELETE FROM tblPartyBalance WHERE VoucherType = 'CP'");
        enterCashPayment();
        each.before();
        actTwice([&] { clerk.press(each.key); });
        EXPECT_THAT(messages.take(), ElementsAre(each.done));
        QStringList grid;
        // Fields count from zero: the fifth holds the party and the sixth the amount, giving
        // "ALPHA MILLS|500.00".
        for (const QString& row : clerk.rows("dgVoucher"))
            grid << row.section('|', 4, 4) + '|' + row.section('|', 5, 5);
        EXPECT_EQ(grid, each.grid);
        clerk.photograph(QString("frmJournalVoucher-%1-answer-lost").arg(each.action));

        clerk.press(Qt::Key_F9);
        EXPECT_THAT(messages.take(), ElementsAre("i: Voucher has saved successfully"));
        EXPECT_EQ(posted("CP"), each.ledger);
        // The answer has to be waiting before unload, which asks whether to close the voucher. The
        // take that follows empties the messages for the next case.
        messages.answerYes();
        clerk.session.workspace->active()->unload();
        messages.take();
    }
}

TEST_P(VoucherAnswerLost, AnInvoiceItemIsShownAndSoldOnce) {
    clerk.choose("mnuEnterInvoice");
    clerk.fill("mskDate", "05032026");
    clerk.fill({{"txtTermOfSale", "BOXES"}, {"cmbPartyName", "ALPHA MILLS"}});
    clerk.fill({{"cmbDescSrNo", "BOX"}, {"txtQuantity", "1"}, {"txtRate", "300"}});
    // One box at 300 makes a net amount of 300. An item sold twice would show two rows and 600.
    actTwice([&] { clerk.click("cmdNew"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Invoice Item has saved successfully"));
    EXPECT_EQ(clerk.rows("dgInvoice").size(), 1);
    EXPECT_EQ(clerk.text("txtNetAmount"), "300");

    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(), ElementsAre("i: Invoice has saved successfully"));
    EXPECT_THAT(posted("SV"), ElementsAre("1|18-10-001|300", "1|20-10-002|-300"));
}

TEST_P(VoucherAnswerLost, ALoadedVoucherIsModifiedOrDeletedOnce) {
    addVoucher("JV", {2026, 3, 5}, "18-10-001", "18-10-002", 70);
    // Enter moves from the voucher type to the number 1, then to the date, and the last keys load
    // the voucher.
    const auto load = [&] {
        clerk.choose("mnuPModifyJournalVoucher");
        clerk.fill("cmbModifyVoucherType", "JV");
        clerk.type("\n1\n05032026\n\n");
    };
    load();
    // Both sides go from 70 to 90, because changing one alone would leave the voucher out of
    // balance.
    clerk.doubleClickRow("dgVoucher", 0);
    clerk.fill("txtAmount", "90");
    clerk.press(Qt::Key_F6);
    clerk.doubleClickRow("dgVoucher", 1);
    clerk.fill("txtAmount", "90");
    clerk.press(Qt::Key_F6);
    messages.take();
    actTwice([&] { clerk.press(Qt::Key_F9); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Voucher has modified successfully"));
    // The window is back at its first box, ready for another voucher.
    EXPECT_EQ(clerk.focused(), "cmbModifyVoucherType");
    EXPECT_THAT(posted("JV"), ElementsAre("1|18-10-001|90", "1|18-10-002|-90"));

    load();
    // Answers are used up in the order of the questions, so both must be queued before the first
    // click.
    messages.answerYes(); // to deleting
    messages.answerYes(); // to closing the window
    // The question about deleting belongs to the first click alone. The second reports the
    // deletion and goes on to ask about closing, which uses the second answer.
    actTwice([&] { clerk.click("cmdDeleteVoucher"); }, {"?: Are you sure you want to delete this voucher"});
    EXPECT_THAT(messages.take(), ElementsAre("i: Voucher has deleted successfully",
                                             "?: Are you sure you want to close this voucher"));
    EXPECT_THAT(posted("JV"), IsEmpty());
}

// The cheque is checked in its own table: the amount goes from 100 to 150, then the row
// disappears.
TEST_P(VoucherAnswerLost, ACorrectedOrDeletedChequeIsReportedSoAtTheNextClick) {
    db.insert("tblPostDatedCheque", {{"VoucherType", "PD"},
                                     {"VoucherNo", 1},
                                     {"PartyCode", "18-10-001"},
                                     {"PartyName", "ALPHA MILLS"},
                                     {"BankCode", "19-11-001"},
                                     {"BankName", "CITY BANK"},
                                     {"VDate", QDate(2026, 3, 5)},
                                     {"ChequeDate", QDate(2026, 4, 1)},
                                     {"Description", "CHQ 4711"},
                                     {"Amount", 100},
                                     {"Status", "POST DATED"}});
    clerk.choose("mnuModifyPostDatedCheque");
    clerk.fill("txtVoucherNo", "1\n");
    clerk.fill("txtAmount", "150");
    actTwice([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Post dated cheque has modified successfully."));
    EXPECT_THAT(query("SELECT Amount FROM tblPostDatedCheque"), ElementsAre("150"));

    // The cheque is loaded again by its number, so that the deletion starts from the corrected
    // record.
    clerk.fill("txtVoucherNo", "1\n");
    actTwice([&] { clerk.click("cmdDelete"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Post dated cheque has deleted successfully."));
    EXPECT_THAT(query("SELECT Amount FROM tblPostDatedCheque"), IsEmpty());
}

} // namespace
} // namespace qorb::test
