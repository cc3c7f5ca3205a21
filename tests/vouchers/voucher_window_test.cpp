/*
 * Exercises the voucher window from entry to deletion and checks what reaches tblPartyBalance and
 * the reports built on it. A test opens the window through begin for a new voucher or load for a
 * recorded one, adds lines from the party box with addLine, and saves with F9. Until then the
 * lines are just a draft, so the tests change the database between loading and saving to play the
 * part of another workstation. The helpers depend on keyboard focus and on an empty message queue,
 * so their order matters.
 */
#include "core/database_book.h"
#include "orders/services_book.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Messages are compared as whole texts. "i: " marks information and "?: " a question, while
// refusals have no mark.
const QString lineAdded = "i: Party has Debited/Credited successfully";
const QString lineModified = "i: Party has modified successfully";
const QString lineDeleted = "i: Party has deleted successfully";
const QString saved = "i: Voucher has saved successfully";
const QString modified = "i: Voucher has modified successfully";
const QString unbalanced = "Debit and Credit amount are not same, please check your entry";
const QString closed = "Sorry, you enter wrong date because data has closed at this date";
const QString deleteQuestion = "?: Are you sure you want to delete this voucher";
const QString closeQuestion = "?: Are you sure you want to close this voucher";
const QString noVoucher = "No voucher # found, please enter correct voucher #";
const QDate march5(2026, 3, 5);

class Vouchers : public BooksTest {
protected:
    Vouchers() {
        // The opening balance of 900 shows up in txtBalance and as OpeningBalance in the ledger,
        // but is not counted among the movements of the year.
        addAccount("18-10-001", "ALPHA MILLS", 900);
        addAccount("19-11-001", "CITY BANK");
    }

    /// By keys, from the party box. Cash vouchers need no side.
    void addLine(Workstation& typist, const QString& party, const QString& amount, const QString& side = {}) {
        // An ASSERT in a helper ends just the helper and not the test, but it keeps the keys from
        // going into the wrong box.
        ASSERT_EQ(typist.focused(), "cmbPartyName");
        // Part of a name is enough. The second Enter skips the description, which keeps its
        // earlier text.
        typist.type(party + "\n\n" + amount + "\n");
        if (!side.isEmpty())
            typist.press(side == "DR" ? Qt::Key_Down : Qt::Key_Up);
        typist.type("\n\n");
        // This take empties the queue, so messages of earlier steps must have been taken before a
        // line is added.
        EXPECT_THAT(messages.take(), ElementsAre(lineAdded));
    }
    void addLine(const QString& party, const QString& amount, const QString& side = {}) {
        addLine(clerk, party, amount, side);
    }

    // Ends in the party box, where addLine has to start. The number box holds the proposed number.
    void begin(const QString& menuItem) {
        clerk.choose(menuItem);
        clerk.type("05032026\n\n\n\n");
    }

    // Loading fills the boxes with a line of the voucher, so F6 or F7 can follow at once. The
    // focus is then one Enter before the party box.
    void load(const QString& type, const QString& number, const QString& date = "05032026") {
        clerk.choose("mnuPModifyJournalVoucher");
        clerk.fill("cmbModifyVoucherType", type);
        clerk.type("\n" + number + "\n" + date + "\n\n");
    }

    void save() { clerk.press(Qt::Key_F9); }

    /// Saving under number 1, which the voucher of 5 holds, is refused and writes nothing.
    void expectVoucherOneRefused() {
        save();
        EXPECT_THAT(messages.take(),
                    ElementsAre("Voucher # already exist, duplication is not allowed, please "
                                "change the voucher #."));
        EXPECT_EQ(clerk.focused(), "txtVoucherNo");
        EXPECT_THAT(posted(), ElementsAre("CP|1|2026-03-05|21-10-001|5", "CP|1|2026-03-05|19-10-001|-5"));
    }

    // A debit is a positive PartyBalance and a credit a negative one. Rows numbered 0 are no
    // vouchers and are left out. The order by SrNo shows whether rows have kept their place.
    QStringList posted() {
        return query("SELECT VoucherType, VoucherNo, VDate, PartyCode, PartyBalance FROM tblPartyBalance "
                     "WHERE VoucherNo <> 0 ORDER BY SrNo");
    }

    void expectBooks(const QStringList& ledger, const QStringList& cashBook,
                     const QStringList& trialBalance) {
        // The three reports read their period and party from these parameters, so they have to be
        // written before the queries. The ledger covers account 18-10-001, the other two every
        // account that moved.
        writeReportParameters(
            db, {{"SDate", QDate(2026, 1, 1)}, {"EDate", QDate(2026, 12, 31)}, {"PartyCode", "18-10-001"}});
        EXPECT_EQ(query("SELECT OpeningBalance, VoucherType, PartyDR, PartyCR FROM Ledger "
                        "WHERE SrNo IS NOT NULL ORDER BY SrNo"),
                  ledger);
        EXPECT_EQ(query("SELECT PartyName, PartyBalance FROM CashVoucher ORDER BY PartyName"), cashBook);
        EXPECT_EQ(query("SELECT PartyCode, PartyBalance FROM TrialBalance ORDER BY PartyCode"), trialBalance);
    }
};
ON_BOTH_ENGINES(Vouchers);

TEST_P(Vouchers, ACashVoucherIsEnteredModifiedAndDeletedByKeyboardAlone) {
    clerk.choose("mnuPCashPaidVoucher");
    EXPECT_EQ(clerk.text("txtPCashInHand"), "0 DR");
    // The comma, the apostrophe and the last blank are dropped and the rest is put in capitals,
    // giving REFUND OK. The typing stops just before the Enter that adds the line.
    clerk.type("05032026\n\n\n77\nalp\nrefund, o'k \n500.1\n\n");
    failEachStatementOf([&] { clerk.type("\n"); });
    EXPECT_THAT(messages.take(), ElementsAre(lineAdded));
    // Still the recorded balance, since the line of 500.10 has not been saved.
    EXPECT_EQ(clerk.text("txtBalance"), "900 DR");
    // The side CR is ignored: a cash paid voucher debits its parties, and the grid shows 199.90
    // under debit.
    addLine("office", "199.9", "CR");
    EXPECT_THAT(clerk.rows("dgVoucher"), ElementsAre("CP|05/03/2026|1|REFUND OK|ALPHA MILLS|500.10|0.00",
                                                     "CP|05/03/2026|1|REFUND OK|OFFICE RENT|199.90|0.00"));
    clerk.photograph("frmJournalVoucher");
    failEachStatementOf([&] { save(); });

    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // Saving adds the cash line itself, a credit of 500.1 + 199.9 = 700. The invoice number 77
    // goes to the party lines but not to the cash line.
    EXPECT_THAT(
        query("SELECT InvoiceNo, PartyName, PartyDR, PartyCR, PartyDesc, UserName FROM tblPartyBalance "
              "WHERE VoucherType = 'CP' AND EntryDate = ? ORDER BY SrNo",
              {clerk.session.gToday}),
        ElementsAre("77|ALPHA MILLS|500.1|0|REFUND OK|ADMINISTRATOR",
                    "77|OFFICE RENT|199.9|0|REFUND OK|ADMINISTRATOR",
                    "|CASH IN HAND|0|700|CASH IN HAND|ADMINISTRATOR"));
    expectBooks({"900|CP|500.1|0"}, {"ALPHA MILLS|500.1", "OFFICE RENT|199.9"},
                {"18-10-001|500.1", "19-10-001|-700", "21-10-004|199.9"});
    EXPECT_EQ(clerk.focused(), "cmbVoucherType");
    EXPECT_EQ(clerk.text("txtVoucherNo"), "2");
    EXPECT_EQ(clerk.text("txtPCashInHand"), "700 CR");
    EXPECT_THAT(clerk.rows("dgVoucher"), IsEmpty());

    load("CP", "1");
    // The cash credit of the loaded voucher is not counted, because saving will replace it. 700 CR
    // without it is 0 DR.
    EXPECT_EQ(clerk.text("txtPCashInHand"), "0 DR");
    clerk.type("\n\n\n40");
    failEachStatementOf([&] { clerk.press(Qt::Key_F6); });
    EXPECT_THAT(messages.take(), ElementsAre(lineModified));
    // F8 moves to the grid and Down to its second line, OFFICE RENT, which F7 then deletes.
    clerk.press(Qt::Key_F8);
    clerk.press(Qt::Key_Down);
    failEachStatementOf([&] { clerk.press(Qt::Key_F7); });
    EXPECT_THAT(messages.take(), ElementsAre(lineDeleted));
    addLine("tele", "2");
    failEachStatementOf([&] { save(); });
    EXPECT_THAT(messages.take(), ElementsAre(modified));
    // Rows that were kept stay where they were, so the added telephone line comes after the cash
    // line, which has been worked out anew as 40 + 2 = 42.
    EXPECT_THAT(posted(), ElementsAre("CP|1|2026-03-05|18-10-001|40", "CP|1|2026-03-05|19-10-001|-42",
                                      "CP|1|2026-03-05|21-10-006|2"));
    expectBooks({"900|CP|40|0"}, {"ALPHA MILLS|40", "TELEPHONE BILLS|2"},
                {"18-10-001|40", "19-10-001|-42", "21-10-006|2"});
    clerk.photograph("frmJournalVoucherLoad");

    clerk.type("\n\n\n\n");
    clerk.type("\t\t");
    // Enter presses whatever has the focus, so the test stops here if that is not the delete
    // button.
    ASSERT_EQ(clerk.focused(), "cmdDeleteVoucher");
    failEachStatementOf([&] {
        // Queued inside the lambda, so that each run of it brings its own yes. No yes is left for
        // the question about closing, and the window stays open.
        messages.answerYes();
        clerk.type("\n");
    });
    EXPECT_THAT(messages.take(),
                ElementsAre(deleteQuestion, "i: Voucher has deleted successfully", closeQuestion));
    expectBooks({}, {}, {});
    EXPECT_EQ(clerk.focused(), "cmbModifyVoucherType");
}

TEST_P(Vouchers, OnlyExactlyEqualTotalsArePostedAndUnderTheHeaderOnScreen) {
    // Takes JV number 1, so the voucher below has to become number 2 when its type is changed to
    // JV.
    addVoucher("JV", march5, "21-10-001", "19-11-001", 5);
    begin("mnuBankPaidVoucher");
    addLine("alp", "0.1", "DR");
    addLine("office", "0.2", "DR");
    // 0.1 + 0.2 is 0.3, and a difference of 0.0001 is enough to refuse the voucher. The corrected
    // .3 must then balance exactly, which sums in binary floating point would miss.
    addLine("city", "0.3001", "CR");
    // A bank voucher has no cash to show.
    EXPECT_EQ(clerk.text("txtCCashInHand"), "");
    save();
    EXPECT_THAT(messages.take(), ElementsAre(unbalanced));

    clerk.fill("txtAmount", ".3");
    clerk.click("cmdModify");
    // The lines were entered under BP and 5 March. Every posted row must carry the type, number
    // and date that the header shows when it is saved.
    clerk.fill({{"mskDate", "06032026"}, {"cmbVoucherType", "JV"}});
    clerk.click("cmdModifyVoucher");
    EXPECT_THAT(messages.take(), ElementsAre(lineModified, saved));
    EXPECT_THAT(posted().mid(2), ElementsAre("JV|2|2026-03-06|18-10-001|0.1", "JV|2|2026-03-06|21-10-004|0.2",
                                             "JV|2|2026-03-06|19-11-001|-0.3"));
}

TEST_P(Vouchers, CashInHandIsExactAndKeepsItsSign) {
    // An amount that ends in half a paisa shows how cash is rounded. The exact .125 is displayed
    // as .12. After 89.01 is received the exact rest is 123,456,700.115, which is displayed as .12
    // as well, so a half goes to the even digit. Subtracting from the rounded figure would have
    // given .11.
    addVoucher("CP", march5, "21-10-001", "19-10-001", *Amount::parse("123456789.125"));
    begin("mnuPCashReceivedVoucher");
    EXPECT_EQ(clerk.text("txtPCashInHand"), "123,456,789.12 CR");
    // The DR is ignored here too: a cash received voucher credits the party and debits cash.
    addLine("alp", "89.01", "DR");
    EXPECT_EQ(clerk.text("txtCCashInHand"), "123,456,700.12 CR");
    save();
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(posted().mid(2),
                ElementsAre("CR|1|2026-03-05|18-10-001|-89.01", "CR|1|2026-03-05|19-10-001|89.01"));
    // 900 - 89.01, now that the voucher is saved.
    EXPECT_EQ(clerk.text("txtBalance"), "810.99 DR");
    clerk.fill("cmbPartyName", "");
    EXPECT_EQ(clerk.text("txtBalance"), "") << "no balance of the party named before";
}

// Each row spoils one box and presses one key. Exactly one message must follow, and the focus must
// land on the box at fault.
TEST_P(Vouchers, ARefusedLineOrSaveNamesItsFaultOnce) {
    const struct {
        QString box, text;
        Qt::Key key;
        QString message;
    } faults[] = {
        {"txtVoucherNo", "", Qt::Key_F5, "Voucher # is missing, please enter voucher #"},
        {"cmbPartyName", "O'NOBODY", Qt::Key_F5, "Party name not found, please enter correct party name"},
        {"txtAmount", "", Qt::Key_F7, "Amount is missing, please enter amount"},
        {"txtAmount", ".", Qt::Key_F5,
         "AMOUNT is not a proper amount, please enter up to 11 digits and 4 decimals"},
        {"txtAmount", "99999999999", Qt::Key_F5,
         "DEBIT is too large for the ledger, it can hold at most 11 digits"},
        {"mskDate", "3102", Qt::Key_F5, "Date is missing, please enter proper date"},
        {"mskDate", "31022026", Qt::Key_Return, "Wrong date, please enter correct date"},
        {"mskDate", "01012000", Qt::Key_Return, closed},
        {"mskDate", "01012000", Qt::Key_F9, closed},
        {"txtVoucherNo", "0", Qt::Key_F9, "The number of a document must be 1 or more"},
    };
    begin("mnuPCashPaidVoucher");
    addLine("alp", "5");
    for (const auto& fault : faults) {
        // Repairs what the row before has spoilt, so that each message has a single cause.
        clerk.fill({{"mskDate", "05032026"}, {"cmbPartyName", "ALPHA MILLS"}, {"txtAmount", "1"}});
        clerk.fill(fault.box, fault.text);
        clerk.press(fault.key);
        EXPECT_THAT(messages.take(), ElementsAre(fault.message));
        EXPECT_EQ(clerk.focused(), fault.box);
    }

    clerk.fill("txtVoucherNo", "1");
    // The line of 5 is still the selected one and is deleted. That leaves nothing for F6 to modify
    // and nothing to save.
    clerk.press(Qt::Key_F7);
    clerk.fill("txtAmount", "1");
    clerk.press(Qt::Key_F6);
    save();
    EXPECT_THAT(messages.take(),
                ElementsAre(lineDeleted, "No entry is selected, please select the entry in the list",
                            "No entry is till entered, so data can not be saved"));
    EXPECT_EQ(clerk.text("txtTotalDebit"), "0.00");
    EXPECT_EQ(clerk.focused(), "cmbPartyName");
    EXPECT_THAT(posted(), IsEmpty());
}

TEST_P(Vouchers, TwoWorkstationsEndWithTwoWholeVouchers) {
    begin("mnuPCashPaidVoucher");
    addLine("alp", "10");
    // Opened while the first voucher is still a draft, so both windows propose number 1.
    Workstation other{database};
    other.choose("mnuPCashPaidVoucher");
    other.type("05032026\n\n\n\n");
    addLine(other, "office", "7");
    other.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(), ElementsAre(saved));

    // The draft can still grow after its number has been lost. All its lines move to number 2
    // together, with one cash line of 10 + 1 = 11.
    addLine("tele", "1");
    save();
    EXPECT_THAT(
        messages.take(),
        ElementsAre("i: Number 1 has been taken meanwhile, so this has been saved as number 2", saved));
    EXPECT_THAT(posted(), ElementsAre("CP|1|2026-03-05|21-10-004|7", "CP|1|2026-03-05|19-10-001|-7",
                                      "CP|2|2026-03-05|18-10-001|10", "CP|2|2026-03-05|21-10-006|1",
                                      "CP|2|2026-03-05|19-10-001|-11"));
}

TEST_P(Vouchers, ANumberFreedAndTakenAgainMeanwhileIsNotShared) {
    addVoucher("CP", march5, "21-10-001", "19-10-001", 5);
    // Voucher 1 exists while the window opens and is then deleted, so entering the date proposes 1
    // again. By the time of saving that number has been taken once more.
    clerk.choose("mnuPCashPaidVoucher");
    db.execute("DELETE FROM tblPartyBalance WHERE VoucherType = 'CP'");
    clerk.type("05032026\n\n\n\n");
    addLine("alp", "10");
    addVoucher("CP", march5, "21-10-002", "19-10-001", 6);
    save();
    EXPECT_THAT(
        messages.take(),
        ElementsAre("i: Number 1 has been taken meanwhile, so this has been saved as number 2", saved));
}

TEST_P(Vouchers, ANumberTypedOverTheProposedOneNeverJoinsAnotherVoucher) {
    addVoucher("CP", march5, "21-10-001", "19-10-001", 5);
    begin("mnuPCashPaidVoucher");
    addLine("alp", "10");
    // A proposed number may be replaced on saving, but a number that the user typed is refused
    // when it is taken, and the user has to choose.
    clerk.fill("txtVoucherNo", "1");
    expectVoucherOneRefused();

    // Another day's voucher 1 is another voucher.
    clerk.fill({{"mskDate", "06032026"}, {"txtVoucherNo", "1"}});
    save();
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(posted().mid(2),
                ElementsAre("CP|1|2026-03-06|18-10-001|10", "CP|1|2026-03-06|19-10-001|-10"));
}

TEST_P(Vouchers, ANumberProposedBeforeAndTypedAgainIsRefusedLikeAnyTypedNumber) {
    begin("mnuPCashPaidVoucher");
    EXPECT_EQ(clerk.text("txtVoucherNo"), "1");
    // Entering the date again now proposes 2. The 1 typed afterwards was once a proposal but
    // counts as typed, so it is refused and not replaced.
    addVoucher("CP", march5, "21-10-001", "19-10-001", 5); // as another workstation would
    clerk.fill("mskDate", "05032026");
    clerk.type("\n");
    ASSERT_EQ(clerk.text("txtVoucherNo"), "2");
    // Filling the party box last leaves the focus there, as addLine requires.
    clerk.fill({{"txtVoucherNo", "1"}, {"cmbPartyName", ""}});
    addLine("alp", "10");
    expectVoucherOneRefused();
}

TEST_P(Vouchers, ALoadedVoucherWithoutLinesIsNotRepostedButStays) {
    addVoucher("JV", march5, "21-10-001", "19-11-001", 5);
    load("JV", "1");
    // Both lines are removed in the editor. Saving an empty voucher is refused, so the recorded
    // rows stay as they were.
    for (int line = 0; line < 2; ++line) {
        clerk.press(Qt::Key_F8);
        clerk.press(Qt::Key_F7);
    }
    save();
    EXPECT_THAT(messages.take(),
                ElementsAre(lineDeleted, lineDeleted, "No entry is till entered, so data can not be saved"));
    EXPECT_EQ(clerk.focused(), "cmbPartyName");
    EXPECT_THAT(posted(), ElementsAre("JV|1|2026-03-05|21-10-001|5", "JV|1|2026-03-05|19-11-001|-5"));
}

TEST_P(Vouchers, AVoucherThatTookThePlaceOfTheLoadedOneIsLeftAlone) {
    const QString changed =
        "JV voucher # 1 of 05/03/2026 has changed since it was loaded, so nothing has been written. Please load it again.";
    addVoucher("JV", march5, "21-10-001", "19-11-001", 5);
    load("JV", "1");
    // The new voucher has the same type, number and date but another party and amount. Matching on
    // the header alone would overwrite or delete it.
    db.execute("DELETE FROM tblPartyBalance WHERE VoucherNo = 1");
    addVoucher("JV", march5, "21-10-002", "19-11-001", 6);
    save();
    // Answers the question about deletion. The check for changes comes after the answer, so the
    // refusal follows the question.
    messages.answerYes();
    clerk.click("cmdDeleteVoucher");
    EXPECT_THAT(messages.take(), ElementsAre(changed, deleteQuestion, changed));
    EXPECT_THAT(posted(), ElementsAre("JV|1|2026-03-05|21-10-002|6", "JV|1|2026-03-05|19-11-001|-6"));
}

TEST_P(Vouchers, NoLineIsDeletedWhileAnotherIsHighlighted) {
    begin("mnuPCashPaidVoucher");
    addLine("alp", "1");
    addLine("office", "2");
    // Deleting needs an amount in the box, or it would be refused for that reason instead. This is
    // the amount of the second line.
    clerk.fill("txtAmount", "2");
    clerk.press(Qt::Key_F8);
    // Now the first line is highlighted while the boxes hold an entry for the second. Neither is
    // deleted, and the total stays 1 + 2.
    clerk.press(Qt::Key_Up);
    clerk.click("cmdDelete");
    EXPECT_THAT(messages.take(), ElementsAre("No entry is selected, please select the entry in the list"));
    EXPECT_EQ(clerk.text("txtTotalDebit"), "3.00"); // in the form of the grid that it sums
}

TEST_P(Vouchers, AMovedVoucherGoesWholeAndNeverOntoAnother) {
    addVoucher("CP", march5, "21-10-001", "19-10-001", 5);
    addVoucher("CP", march5, "21-10-002", "19-10-001", 6);
    load("CP", "1");
    // Number 2 of the same day belongs to the other voucher, so the move is refused.
    clerk.fill("txtVoucherNo", "2");
    clerk.click("cmdModifyVoucher");
    EXPECT_THAT(
        messages.take(),
        ElementsAre("Voucher # already exist, duplication is not allowed, please change the voucher #."));
    EXPECT_EQ(clerk.focused(), "txtVoucherNo");

    // A free number need not be the next one. The cash line moves along with the party line, and
    // both keep their SrNo, so they are still listed first.
    clerk.fill({{"txtVoucherNo", "9"}, {"mskDate", "01042026"}});
    clerk.click("cmdModifyVoucher");
    EXPECT_THAT(messages.take(), ElementsAre(modified));
    EXPECT_THAT(posted(), ElementsAre("CP|9|2026-04-01|21-10-001|5", "CP|9|2026-04-01|19-10-001|-5",
                                      "CP|2|2026-03-05|21-10-002|6", "CP|2|2026-03-05|19-10-001|-6"));
}

TEST_P(Vouchers, OnlyTheAutomaticCashLineIsKeptOutOfTheEditor) {
    // In a journal voucher the cash line was typed by the user, so the editor shows it and counts
    // its 50.00.
    addVoucher("JV", march5, "19-11-001", "19-10-001", 50);
    load("JV", "1");
    EXPECT_EQ(clerk.text("txtTotalCredit"), "50.00");
    save();

    addVoucher("CR", march5, "19-10-001", "18-10-001", 8);
    // The cash line of a CR is built on saving, so a voucher that has lost it gets it back as the
    // sum of its parties, here 8.
    db.execute("DELETE FROM tblPartyBalance WHERE VoucherType = 'CR' AND PartyCode = '19-10-001'");
    load("CR", "1");
    save();
    EXPECT_THAT(messages.take(), ElementsAre(modified, modified));
    EXPECT_THAT(posted(), ElementsAre("JV|1|2026-03-05|19-11-001|50", "JV|1|2026-03-05|19-10-001|-50",
                                      "CR|1|2026-03-05|18-10-001|-8", "CR|1|2026-03-05|19-10-001|8"));
}

TEST_P(Vouchers, InvoicesStayBalancedAndKeepWhatTheEditorDoesNotShow) {
    // Two invoices share type, number and date and differ in their title, so they are loaded
    // together as four lines: EAST in 0 and 1, WEST in 2 and 3.
    for (const char* title : {"EAST", "WEST"}) {
        const Posting invoice{
            "SV", 3, march5, title, {{"18-10-001", 10, 0, "", "", "ASLAM", 4}, {"20-10-002", 0, 10}}};
        ASSERT_FALSE(TestWriter::transaction(db, [&] { return post(db, invoice); }).refused());
    }
    load("SV", "3");
    const auto changeAmount = [&](int line) {
        clerk.doubleClickRow("dgVoucher", line);
        clerk.fill("txtAmount", "12");
        clerk.click("cmdModify");
        save();
    };
    clerk.photograph("frmJournalVoucherModify");
    changeAmount(2);
    changeAmount(3);
    EXPECT_THAT(messages.take(), ElementsAre(lineModified, unbalanced, lineModified, modified));
    // Title, record number and care-of have no place in the editor, but they must survive the
    // save, including on the lines that were changed.
    EXPECT_THAT(query("SELECT TitleName, RecordNo, CareOf, PartyBalance FROM tblPartyBalance "
                      "WHERE VoucherType = 'SV' ORDER BY SrNo"),
                ElementsAre("EAST|4|ASLAM|10", "EAST|0||-10", "WEST|4|ASLAM|12", "WEST|0||-12"));
}

TEST_P(Vouchers, AnAddedLineNeverTakesTheNumberOfALoadedOne) {
    // The table is emptied so that the two loaded rows can be given the serial numbers 1 and 2
    // without a clash.
    db.execute("DELETE FROM tblPartyBalance");
    addVoucher("JV", march5, "21-10-001", "19-11-001", 5);
    db.execute("UPDATE tblPartyBalance SET SrNo = CASE WHEN PartyDR > 0 THEN 1 ELSE 2 END");
    load("JV", "1");
    clerk.type("\n");
    addLine("alp", "3");
    clerk.fill("txtAmount", "3");
    // If the added line had taken number 1 or 2, deleting it by number would remove a loaded line
    // too. Of three lines, two must be left.
    clerk.click("cmdDelete");
    EXPECT_THAT(messages.take(), ElementsAre(lineDeleted));
    EXPECT_THAT(clerk.rows("dgVoucher"), testing::SizeIs(2));
}

TEST_P(Vouchers, WhatIsNoVoucherIsNeitherLoadedNorRepostedNorDeleted) {
    // Number 0 is no voucher, whatever rows the ledger holds under it.
    load("JV", "0", "01012000");
    EXPECT_THAT(messages.take(), ElementsAre(noVoucher));
    EXPECT_EQ(clerk.focused(), "txtShowVoucherNo");

    addVoucher("JV", march5, "21-10-001", "19-11-001", 5);
    load("JV", "1");
    // The voucher vanishes after it was loaded. Saving must not bring it back, and deleting must
    // not report a success.
    db.execute("DELETE FROM tblPartyBalance WHERE VoucherNo = 1");
    save();
    messages.answerYes();
    clerk.click("cmdDeleteVoucher");
    const QString gone =
        "JV voucher # 1 of 05/03/2026 has changed since it was loaded, so nothing has been written. Please load it again.";
    EXPECT_THAT(messages.take(), ElementsAre(gone, deleteQuestion, gone));
    EXPECT_THAT(posted(), IsEmpty());
}

TEST_P(Vouchers, DeletingAVoucherLeavesOtherDocumentsWhole) {
    addAccount("14-10-001", "INK CO");
    ASSERT_FALSE(TestWriter::transaction(db, [&] {
                     return orders::addServices(
                         db, {1, "", march5, "PRINTING", "18-10-001", 800, "14-10-001", 0, ""},
                         {"A", march5});
                 }).refused());
    const QStringList services = posted();
    // The service entry posts a row with a zero amount as well. It has the number and date of the
    // voucher deleted below, and the type alone tells them apart.
    ASSERT_THAT(services, testing::Contains("OS|1|2026-03-05|14-10-001|0"));

    addVoucher("JV", march5, "18-10-001", "19-11-001", 5);
    load("JV", "1");
    messages.answerYes();
    messages.answerYes();
    clerk.click("cmdDeleteVoucher");
    EXPECT_THAT(messages.take(),
                ElementsAre(deleteQuestion, "i: Voucher has deleted successfully", closeQuestion));
    // Its row without an amount too: a window that holds it would take the voucher for changed.
    EXPECT_EQ(posted(), services);
}

TEST_P(Vouchers, ARenameMeanwhileIsSavedWithTheVoucherButAMovedAccountIsRefused) {
    addVoucher("JV", march5, "18-10-001", "19-11-001", 5);
    // Changes one box of an account in its own window while the voucher stays loaded behind it,
    // then closes that window so that the next save goes to the voucher.
    const auto modifyAccount = [&](const QString& name, const QString& box, const QString& text) {
        clerk.choose("mnuPModifyPartyInfo");
        clerk.fill({{"cmbPartyName", name}, {"mskMDate", "01012000"}, {box, text}});
        clerk.click("cmdPartyModify");
        EXPECT_THAT(messages.take(), testing::SizeIs(1));
        clerk.session.workspace->active()->unload();
        ASSERT_EQ(clerk.activeWindow(), "frmJournalVoucher");
    };
    load("JV", "1");
    // The name is looked up afresh on saving, so the posted row has the new one. A new code is
    // different, because the loaded lines would then point to an account that is gone.
    modifyAccount("ALPHA MILLS", "txtPartyName", "ALPHA TEXTILES");
    save();
    EXPECT_THAT(messages.take(), ElementsAre(modified));
    EXPECT_THAT(query("SELECT PartyCode, PartyName FROM tblPartyBalance WHERE VoucherNo = 1 ORDER BY SrNo"),
                ElementsAre("18-10-001|ALPHA TEXTILES", "19-11-001|CITY BANK"));

    load("JV", "1");
    modifyAccount("ALPHA TEXTILES", "mskPartyCode", "1810009");
    // The snapshot covers the database after the account was moved, so the comparison shows that
    // the refused save added nothing.
    const QStringList before = contents(db);
    save();
    EXPECT_THAT(
        messages.take(),
        ElementsAre(
            "JV voucher # 1 of 05/03/2026 has changed since it was loaded, so nothing has been written. Please load it again."));
    EXPECT_EQ(contents(db), before);
}

TEST_P(Vouchers, AChequeIsSettledOnlyByALineThatIsSaved) {
    for (const int number : {1, 2, 3}) {
        db.insert("tblPostDatedCheque", {{"VoucherNo", number},
                                         {"PartyCode", "18-10-001"},
                                         {"Description", "CHQ"},
                                         {"Status", "POST DATED"}});
    }
    const auto settled = [&] {
        return query("SELECT VoucherNo FROM tblPostDatedCheque WHERE Status = 'POSTED' ORDER BY VoucherNo");
    };
    // Clearing the party box last puts the focus where addLine starts. The cheque number has to be
    // chosen before the line is added.
    const auto settle = [&](const QString& cheque) {
        clerk.fill({{"cmbCHQVoucherNo", cheque}, {"cmbPartyName", ""}});
        addLine("alp", "100");
    };

    begin("mnuPCashReceivedVoucher");
    // The box is ticked but no cheque is chosen, so the line is refused for want of a cheque
    // description.
    clerk.click("chkPostDatedCheque");
    clerk.fill({{"cmbPartyName", "ALPHA MILLS"}, {"txtAmount", "1"}});
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(),
                ElementsAre("Enter cheque description, empty or blank description is not allowed."));
    settle("1");
    EXPECT_THAT(settled(), IsEmpty());

    // Starting a new voucher drops the unsaved line for cheque 1, which therefore stays waiting to
    // the end of the test.
    begin("mnuPCashReceivedVoucher");
    clerk.click("chkPostDatedCheque");
    settle("2");
    settle("3");
    clerk.fill("txtAmount", "100");
    // Deletes the line entered last, the one for cheque 3. The line for cheque 2 remains and is
    // the only one that settles anything.
    clerk.click("cmdDelete");
    // A corrected description alone does not make the cheque a different one, so the save goes
    // through.
    db.execute("UPDATE tblPostDatedCheque SET Description = 'CORRECTED' WHERE VoucherNo = 2");
    save();
    EXPECT_THAT(messages.take(), ElementsAre(lineDeleted, saved));
    EXPECT_THAT(settled(), ElementsAre("2"));

    // The boxes go on naming a cheque after the voucher that settled it has been saved.
    clerk.type("\n\n\n");
    settle("3");
    save();
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    clerk.type("\n\n\n");
    addLine("alp", "1");
    addLine("alp", "2");
    // Goes to the grid and deletes a line of a voucher that has nothing to do with cheque 3.
    // Saving it must not set that cheque back to waiting.
    clerk.press(Qt::Key_F8);
    clerk.press(Qt::Key_F7);
    save();
    EXPECT_THAT(settled(), ElementsAre("2", "3"));
    EXPECT_THAT(messages.take(), ElementsAre(lineDeleted, saved));

    // CR 2 is the voucher that settled cheque 3. Once its line is replaced by one of 5 and saved,
    // the cheque is waiting again.
    load("CR", "2");
    clerk.press(Qt::Key_F7);
    EXPECT_THAT(messages.take(), ElementsAre(lineDeleted));
    clerk.click("chkPostDatedCheque");
    clerk.fill("cmbPartyName", "");
    addLine("alp", "5");
    save();
    EXPECT_THAT(messages.take(), ElementsAre(modified));
    EXPECT_THAT(settled(), ElementsAre("2"));
}

TEST_P(Vouchers, LinesSurviveAVisitToThePartyWindowAndARefusalToClose) {
    begin("mnuPJournalVoucher");
    addLine("alp", "5");
    clerk.type("beta");
    clerk.click("cmdAddParty");
    // BETA is created while the party window is open, so the typed name can be resolved to its
    // code on return.
    addAccount("18-10-002", "BETA");
    clerk.click("cmdPartyCancel");
    clerk.click("imgCancel");
    // The question gets no yes, so the window stays open with its lines.
    EXPECT_THAT(messages.take(), ElementsAre(closeQuestion));
    EXPECT_EQ(clerk.text("txtPartyCode"), "18-10-002");
    addLine("bet", "5");
    // Neither line was given a side, and in this voucher both count as credit: 5 + 5.
    EXPECT_EQ(clerk.text("txtTotalCredit"), "10.00");

    messages.answerYes();
    clerk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_THAT(messages.take(), ElementsAre(closeQuestion));
    EXPECT_EQ(clerk.activeWindow(), "");
    // The draft lines are kept in this table, which is read through the workstation's own session.
    // Closing the window has to empty it.
    EXPECT_THAT(lines(clerk.session.db(), "SELECT SrNo FROM tblPartyBalanceEmpty"), IsEmpty());
}

} // namespace
} // namespace qorb::test
