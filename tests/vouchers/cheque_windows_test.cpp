/*
 * Drives the post dated cheque windows and the bank receipt that settles a cheque as a user would,
 * by keys, boxes and clicks on a Workstation, and then compares the rows of tblPostDatedCheque and
 * tblPartyBalance. The fixtures seed accounts and cheques, static helpers type a form up to the
 * point of saving, and the tests do the saving. Workstations on one database share the message
 * queue, which take() empties, so the order of saves and takes decides which messages an
 * expectation sees.
 */
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString saved = "i: Post dated cheque has saved successfully.";
const QString notFound = "Voucher # not found, please enter another.";

class Cheques : public BooksTest {
protected:
    Cheques() {
        addAccount("18-10-001", "ALPHA MILLS");
        addAccount("19-11-001", "CITY BANK");
        // Two names, so that the "z" typed by typeCheque has to pick ZAHID and not just the first
        // entry.
        for (const char* name : {"ASLAM", "ZAHID"})
            db.insert("tblCareOf", {{"Name", name}});
    }

    /// Leaves the focus on the save button.
    static void typeCheque(Workstation& typist) {
        typist.choose("mnuPostDatedCheque");
        // Prefixes are completed and text is put in capitals: "alp" becomes ALPHA MILLS, "chq
        // 4711" CHQ 4711, "city" CITY BANK. Dates are typed as day, month, year, so 05032026 is
        // stored as 2026-03-05.
        typist.type("alp\n\n05032026\n01042026\nchq 4711\n2500.5\ncity\n\nz\n");
    }

    QStringList cheques() {
        return query("SELECT VoucherType, VoucherNo, PartyCode, VDate, ChequeDate, Description, Amount, "
                     "BankCode, Status, CareOf FROM tblPostDatedCheque ORDER BY SrNo");
    }
};
ON_BOTH_ENGINES(Cheques);

TEST_P(Cheques, EachChequeGetsANumberOfItsOwn) {
    typeCheque(clerk);
    clerk.photograph("frmPostDatedCheque");
    // The second window is filled before the first is saved, so both hold number 1 and the later
    // save has to move on to 2.
    Workstation other{database};
    typeCheque(other);
    // However often the click is tried here, one saved message and one row must come of it.
    failEachStatementOf([&] { clerk.click("cmdSave"); });
    other.type("\n");

    EXPECT_THAT(messages.take(),
                ElementsAre(saved, "i: Number 1 has been taken meanwhile, so this has been saved as number 2",
                            saved));
    EXPECT_THAT(
        cheques(),
        ElementsAre("PD|1|18-10-001|2026-03-05|2026-04-01|CHQ 4711|2500.5|19-11-001|POST DATED|ZAHID",
                    "PD|2|18-10-001|2026-03-05|2026-04-01|CHQ 4711|2500.5|19-11-001|POST DATED|ZAHID"));
    // After a save the form is ready for the next cheque: numbers 1 and 2 are used, so 3 is
    // proposed.
    EXPECT_EQ(other.text("txtVoucherNo"), "3");
    EXPECT_EQ(other.text("txtAmount"), "0");
    EXPECT_EQ(other.focused(), "cmbPartyName");
}

TEST_P(Cheques, ARefusedChequeWritesNothingAndPointsAtItsFault) {
    // One wrong entry at a time in a form that is otherwise complete. The two cheque dates lie on
    // either side of the closing date: 01012000 is refused, 02012000 is accepted.
    const struct {
        QString box, wrong, right, message;
    } faults[] = {
        {"cmbPartyName", "O'NOBODY", "ALPHA MILLS", "Party name not found, please enter correct party name"},
        {"mskDate", "0503", "05032026", "Date is missing, please enter proper date"},
        {"mskChequeDate", "01012000", "02012000",
         "Sorry, you enter wrong date because data has closed at this date"},
        {"cmbBankName", "NOBANK", "CITY BANK", "Party name not found, please enter correct party name"},
        {"txtAmount", "", "1", "Amount is missing, please enter amount"},
        {"txtAmount", ".", "1", "AMOUNT is not a proper amount, please enter up to 11 digits and 4 decimals"},
    };
    typeCheque(clerk);
    for (const auto& fault : faults) {
        clerk.fill(fault.box, fault.wrong);
        clerk.click("cmdSave");
        EXPECT_THAT(messages.take(), ElementsAre(fault.message));
        EXPECT_EQ(clerk.focused(), fault.box);
        // Without this repair the next round would meet two faults, and its single expected
        // message and focus would no longer be certain.
        clerk.fill(fault.box, fault.right);
    }
    EXPECT_THAT(cheques(), IsEmpty());

    // 19-11-009 is no account. The old bank name stays while the code is being typed, and Enter
    // then clears both boxes, leaving the bare mask.
    clerk.fill("mskBankCode", "1911009");
    EXPECT_EQ(clerk.text("cmbBankName"), "CITY BANK");
    clerk.type("\n");
    EXPECT_EQ(clerk.text("cmbBankName"), "");
    EXPECT_EQ(clerk.text("mskBankCode"), "__-__-___");

    clerk.fill("cmbBankName", "NEW BANK");
    clerk.click("cmdAddParty");
    // The account comes into being while the party window is open, so the cheque window has to
    // look the name up again on return.
    addAccount("19-11-002", "NEW BANK");
    clerk.click("cmdPartyCancel");
    EXPECT_EQ(clerk.text("mskBankCode"), "19-11-002");
}

TEST_P(Cheques, OnlyARecordedChequeIsModifiedOrDeleted) {
    typeCheque(clerk);
    clerk.type("\n");
    clerk.choose("mnuModifyPostDatedCheque");
    clerk.type("\n\n9\n");
    EXPECT_THAT(messages.take(), ElementsAre(saved, notFound));
    clerk.type("1\n");
    // A detour through the party window must not lose the loaded cheque, which is modified next.
    clerk.click("cmdAddParty");
    clerk.click("cmdPartyCancel");
    clerk.fill({{"txtAmount", "99"}, {"cmbStatus", "POSTED"}});
    clerk.photograph("frmModifyPostDatedCheque");
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Post dated cheque has modified successfully."));
    EXPECT_THAT(cheques(),
                ElementsAre("PD|1|18-10-001|2026-03-05|2026-04-01|CHQ 4711|99|19-11-001|POSTED|ZAHID"));

    failEachStatementOf([&] { clerk.click("cmdDelete"); });
    // The cheque is gone by now, so a second deletion finds nothing.
    clerk.click("cmdDelete");
    clerk.type("\b"); // an empty number box cannot be left
    EXPECT_THAT(messages.take(), ElementsAre("i: Post dated cheque has deleted successfully.", notFound));
    clerk.type("\t");
    EXPECT_EQ(clerk.focused(), "txtVoucherNo");
    EXPECT_THAT(cheques(), IsEmpty());
}

TEST_P(Cheques, TheListTotalsWhatIsStillWaiting) {
    // Every fourth of the 40 cheques is posted, which makes 10 posted and 30 waiting: 10 x
    // 1,000,000.10 = 10,000,001.00 and 30 x 1,000,000.10 = 30,000,003.00. Every fifth has a long
    // party name.
    for (int number = 1; number <= 40; ++number) {
        db.insert(
            "tblPostDatedCheque",
            {{"VDate", QDate(2026, 3, 1).addDays(number)},
             {"PartyName", number % 5 ? "ALPHA MILLS" : "THE INTERNATIONAL PACKAGING AND CARTON COMPANY LTD"},
             {"BankName", "CITY BANK"},
             {"Description", "CHQ 4711"},
             {"Amount", 1000000.1},
             {"Status", number % 4 ? "POST DATED" : "POSTED"}});
    }
    clerk.choose("mnuPrintPostDatedCheque");
    const Printed list = clerk.printed();
    EXPECT_EQ(list.caption, "POST DATED CHEQUE");
    EXPECT_EQ(list.lineWith("STILL"), "Posted|10,000,001.00|STILL POST DATED|30,000,003.00");
}

/// Receipts that settle cheque 1 of 100, entered on two workstations.
class ChequeReceipts : public Cheques {
protected:
    // The accounts come from the base constructor, which has already run. The cheque is written
    // straight to the table, so no message is left behind.
    ChequeReceipts() {
        db.insert("tblPostDatedCheque", {{"VoucherType", "PD"},
                                         {"VoucherNo", 1},
                                         {"PartyCode", "18-10-001"},
                                         {"PartyName", "ALPHA MILLS"},
                                         {"Description", "CHQ 4711"},
                                         {"Amount", 100},
                                         {"Status", "POST DATED"}});
    }

    /// The bank debited and the party credited, the party's line settling the cheque.
    static void enterReceipt(Workstation& typist) {
        // The voucher is left unsaved, and the messages of its two F5 lines stay in the queue
        // until the caller takes them.
        typist.choose("mnuBankReceivedVoucher");
        typist.fill("mskDate", "05032026");
        typist.click("chkPostDatedCheque");
        typist.fill({{"cmbCHQVoucherNo", "1"},
                     {"cmbPartyName", "ALPHA MILLS"},
                     {"txtAmount", "100"},
                     {"cmbDBCR", "CR"}});
        typist.press(Qt::Key_F5);
        typist.fill({{"cmbPartyName", "CITY BANK"}, {"txtAmount", "100"}, {"cmbDBCR", "DR"}});
        typist.press(Qt::Key_F5);
    }

    QStringList receipts() {
        return query(
            "SELECT VoucherNo, PartyCode, PartyBalance FROM tblPartyBalance WHERE VoucherType = 'BR' "
            "ORDER BY SrNo");
    }
    QStringList statuses() { return query("SELECT VoucherNo, Amount, Status FROM tblPostDatedCheque"); }

    // Another name for the inherited clerk, so that the tests can speak of two equal workstations.
    Workstation& b = clerk;
    Workstation a{database};
};
ON_BOTH_ENGINES(ChequeReceipts);

TEST_P(ChequeReceipts, AChequeIsSettledOnceAndOnlyTheOneThatTheLineNamed) {
    const QString changed =
        "Post dated cheque # 1 has changed since it was loaded, so nothing has been written. Please load it again.";
    const QStringList receipt{"1|18-10-001|-100", "1|19-11-001|100"};
    enterReceipt(b);
    enterReceipt(a);
    a.press(Qt::Key_F9);
    // Drops the messages of both entries and of the first save, so that the next take shows the
    // second save alone.
    messages.take();
    b.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(), ElementsAre(changed));
    EXPECT_EQ(receipts(), receipt);
    EXPECT_THAT(statuses(), ElementsAre("1|100|POSTED"));

    // The cheque is deleted, and its number given to a new one.
    db.execute("DELETE FROM tblPartyBalance WHERE VoucherType = 'BR'");
    // The cheque must be waiting again before it can be entered on a receipt a second time.
    db.execute("UPDATE tblPostDatedCheque SET Status = 'POST DATED'");
    enterReceipt(b);
    messages.take();
    // Number and party stay the same while description and amount differ, so a match on the number
    // alone would settle the wrong cheque.
    db.execute("DELETE FROM tblPostDatedCheque");
    db.insert("tblPostDatedCheque", {{"VoucherType", "PD"},
                                     {"VoucherNo", 1},
                                     {"PartyCode", "18-10-001"},
                                     {"Description", "CHQ 4712"},
                                     {"Amount", 900},
                                     {"Status", "POST DATED"}});
    b.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(), ElementsAre(changed));
    EXPECT_THAT(receipts(), IsEmpty());
    EXPECT_THAT(statuses(), ElementsAre("1|900|POST DATED"));
}

TEST_P(ChequeReceipts, ChequeWaitsAgainWhenItsReceiptIsDeleted) {
    enterReceipt(b);
    b.press(Qt::Key_F9);
    // The messages of the two lines are still queued as well, hence Contains.
    EXPECT_THAT(messages.take(), testing::Contains("i: Voucher has saved successfully"));
    const auto load = [&] {
        b.choose("mnuPModifyJournalVoucher");
        b.fill("cmbModifyVoucherType", "BR");
        b.type("\n1\n05032026\n\n");
    };
    load();
    // Saving the loaded receipt unchanged must leave its cheque posted.
    b.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(), ElementsAre("i: Voucher has modified successfully"));
    EXPECT_THAT(statuses(), ElementsAre("1|100|POSTED"));

    load();
    // One yes for the deletion and one for the question about closing that follows it.
    messages.answerYes();
    messages.answerYes();
    b.click("cmdDeleteVoucher");
    EXPECT_THAT(messages.take(), testing::Contains("i: Voucher has deleted successfully"));
    EXPECT_THAT(receipts(), IsEmpty());
    EXPECT_THAT(statuses(), ElementsAre("1|100|POST DATED"));
}

} // namespace
} // namespace qorb::test
