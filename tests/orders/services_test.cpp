/*
 * Tests the other services windows: entering, modifying and deleting vouchers, and the register
 * printed from them. A voucher is one row in tblOtherServices and a group of rows in
 * tblPartyBalance, which debit the customer, credit the supplier and post the difference to
 * 20-10-001. addServices writes vouchers past the window, either as a starting point or as another
 * user's work, and ledger() reads the postings of one voucher back. As the windows keep what was
 * typed or loaded, later steps of a test rely on the earlier ones.
 */
#include "orders/orders_fixture.h"
#include "orders/services_book.h"

namespace qorb::test {
namespace {

class OtherServices : public OrdersTest {
protected:
    // Every voucher is passed in as number 1, yet a second call yields voucher 2 and a third
    // voucher 3, so the number given is only a proposal. The ASSERT leaves this helper alone; the
    // calling test goes on after a failure.
    void addServices(QDate date, Amount receivable, Amount payable, const QString& supplier = "14-10-001") {
        const orders::ServicesVoucher voucher{1,          "55",     date,    "DIE CUTTING", "18-10-001",
                                              receivable, supplier, payable, "RETIRED"};
        ASSERT_FALSE(TestWriter::transaction(db, [&] {
                         return orders::addServices(db, voucher, {"CLERK", date});
                     }).refused());
    }
    // The voucher type has to be in the condition because other types use the same numbers, as JV
    // 1 does beside OS 1. By SrNo the customer comes first, then the supplier, then the margin if
    // there is one.
    QStringList ledger(int number, const QString& columns = "PartyCode, PartyDR, PartyCR") {
        return query("SELECT " + columns +
                         " FROM tblPartyBalance WHERE VoucherType = 'OS' AND VoucherNo = ? ORDER BY SrNo",
                     {number});
    }

    const QString voucherSaved = "i: Other services has saved successfully";
    const QString updated = "i: Other services has updated successfully";
    const QString closed = "Sorry, you enter wrong date because data has closed at this date";
};
ON_BOTH_ENGINES(OtherServices);

TEST_P(OtherServices, AVoucherPostsCustomerSupplierAndMargin) {
    // This name is never typed below, yet it ends up in the voucher: the window offers it from the
    // table.
    db.insert("tblCareOf", {{"Name", "AAMIR"}});
    clerk.choose("mnuEnterOtherServices");
    // The keys run through the window from the invoice number on, with "mills" and "die" completed
    // to full names. The last Enter is left out here, since it is the one that saves. Both amounts
    // are beyond what 32 bits can hold.
    clerk.type("55\nmills\x1b\n\n05072026\ndie cutting\n5000000500\n5000000420\ndie\n\n\n");
    clerk.photograph("frmOtherServices");
    failEachStatementOf([&] { clerk.type("\n"); });
    EXPECT_THAT(messages.take(), ElementsAre(voucherSaved));
    EXPECT_THAT(
        query("SELECT VoucherNo, InvoiceNo, ServiceDate, PartyName, Service, ServiceAmount, "
              "SupplierName, SupplierAmount, CareOf, Remarks, EntryDate FROM tblOtherServices"),
        ElementsAre("1|55|2026-07-05|ALPHA MILLS|DIE CUTTING|5000000500|DIE WORKS|5000000420|AAMIR|OK|"
                    "2000-01-01"));
    // The margin is 5000000500 - 5000000420 = 80 and goes to the credit side, so that debits and
    // credits balance.
    EXPECT_THAT(ledger(1), ElementsAre("18-10-001|5000000500|0", "14-10-001|0|5000000420", "20-10-001|0|80"));
    EXPECT_THAT(ledger(1, "PartyName"), ElementsAre("ALPHA MILLS", "DIE WORKS", "OTHER SERVICES INCOM"));
    EXPECT_THAT(ledger(1, "VDate, InvoiceNo, PartyDesc, CareOf, UserName"),
                testing::Each("2026-07-05|55|DIE CUTTING|AAMIR|ADMINISTRATOR"));
    EXPECT_TRUE(accountWithCode(db, "20-10-001"));

    // Nothing of the voucher saved is left to be posted again by a second OK.
    EXPECT_EQ(shown({"txtVoucherNo", "mskPartyCode", "txtDescription", "txtReceivedAmount", "txtPaidAmount",
                     "mskSupplierCode", "mskDate", "cmbCareOf"}),
              "2|__-__-___||0|0|__-__-___|05/07/2026|AAMIR");
    clerk.click("cmdOkay");
    EXPECT_THAT(messages.take(), ElementsAre("Party name not found, please select correct party name"));
    EXPECT_THAT(ledger(2), testing::IsEmpty());

    // Takes number 2 while the window still shows it as the next one. Equal amounts leave a margin
    // of 0, and then no third row is written.
    addServices({2026, 7, 6}, 400, 400);
    EXPECT_THAT(ledger(2), ElementsAre("18-10-001|400|0", "14-10-001|0|400"));
    clerk.fill({{"mskPartyCode", "1810001"}, {"txtPaidAmount", "150"}, {"mskSupplierCode", "1410001"}});
    clerk.click("cmdOkay");
    EXPECT_THAT(messages.take(),
                ElementsAre("i: Number 2 has been taken meanwhile, so this has been saved as number 3",
                            voucherSaved));
    // Without a receivable the margin is 0 - 150, a loss, and stands on the debit side of
    // 20-10-001. The customer's row is written even though both its amounts are 0.
    EXPECT_THAT(ledger(3), ElementsAre("18-10-001|0|0", "14-10-001|0|150", "20-10-001|150|0"));

    // Cancel closes the window but does not empty it: the 150 is there again when the window comes
    // back, under the next number, 4.
    clerk.fill("txtPaidAmount", "150");
    clerk.click("cmdCancel");
    clerk.choose("mnuEnterOtherServices");
    EXPECT_EQ(shown({"txtVoucherNo", "txtPaidAmount", "cmbPartyName", "mskSupplierCode"}),
              "4|150||__-__-___");
}

TEST_P(OtherServices, SaveRefusesUnknownAccountsAndClosedDays) {
    clerk.choose("mnuEnterOtherServices");
    const Entries sound{{"mskPartyCode", "1810001"}, {"txtPaidAmount", "5"}, {"mskSupplierCode", "1410001"}};
    expectRefusals("cmdOkay", sound,
                   {{"cmbPartyName", "NOBODY", nameUnknown},
                    {"mskPartyCode", "1810077", codeUnknown},
                    {"cmbSupplierName", "", nameUnknown},
                    {"mskSupplierCode", "1410077", codeUnknown}});
    for (const char* box : {"txtReceivedAmount", "txtPaidAmount"}) {
        // This has 12 digits, one more than allowed. Enter must refuse it at the box itself,
        // before any saving, and a valid 5 is put back so that the next box is tested alone.
        clerk.fill(box, "100000000000");
        clerk.type("\n");
        EXPECT_THAT(
            messages.take().join("").toStdString(),
            testing::EndsWith(" is not a proper amount, please enter up to 11 digits and 4 decimals"));
        EXPECT_EQ(clerk.focused(), box);
        clerk.fill(box, "5");
    }

    // The date box has never been left.
    db.update("tblClosingDate", {{"ClosingDate", QDate::currentDate()}});
    // The description is not at fault here; it only gives expectRefusals a box to fill. The closed
    // date causes the refusal, so the focus is named separately as mskDate.
    expectRefusals("cmdOkay", sound, {{"txtDescription", "LATE", closed, "mskDate"}});
    clerk.type("\n");
    EXPECT_THAT(messages.take(), ElementsAre(closed));
    EXPECT_EQ(clerk.focused(), "mskDate");
}

TEST_P(OtherServices, AVisitToAnotherWindowKeepsTheLoadedVoucher) {
    addServices({2026, 7, 5}, 500, 420);
    clerk.choose("mnuModifyOtherServices");
    clerk.type("1\n");
    // Names and codes are compared together, since a list that is filled again on return could
    // change one without the other.
    const QStringList parties{"cmbPartyName", "mskPartyCode", "cmbSupplierName", "mskSupplierCode"};
    const QString loaded = shown(parties);
    clerk.press(Qt::Key_P, Qt::ControlModifier);
    clerk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(shown(parties), loaded);
    clerk.fill("txtPaidAmount", "450");
    clerk.click("cmdModify");
    EXPECT_THAT(messages.take(), ElementsAre(updated));
    // The customer's row is as it was, and the margin follows the new payable: 500 - 450 = 50.
    EXPECT_THAT(ledger(1), ElementsAre("18-10-001|500|0", "14-10-001|0|450", "20-10-001|0|50"));
}

TEST_P(OtherServices, ModifyRepostsTheMarginAndKeepsTheRowsInTheirPlace) {
    addServices({2026, 7, 5}, 500, 420);
    // Only the first two rows are compared later. The margin row comes and goes with the amounts,
    // so its SrNo cannot be expected to stay.
    const QStringList places = ledger(1, "SrNo").mid(0, 2);
    // With 500 receivable, the three payables give a profit of 50, no margin at all and a loss of
    // 100. The margin row is thus changed, removed and put in again on the other side.
    const struct {
        QString payable;
        QStringList rows;
    } changes[] = {
        {"450", {"18-10-002|500|0", "14-10-001|0|450", "20-10-001|0|50"}},
        {"500", {"18-10-002|500|0", "14-10-001|0|500"}},
        {"600", {"18-10-002|500|0", "14-10-001|0|600", "20-10-001|100|0"}},
    };
    clerk.choose("mnuModifyOtherServices");
    clerk.type("1\n"); // the locked voucher type is passed over
    EXPECT_EQ(shown({"cmbPartyName", "mskDate", "txtReceivedAmount", "cmbSupplierName", "cmbCareOf"}),
              "ALPHA MILLS|05/07/2026|500|DIE WORKS|RETIRED");
    clerk.photograph("frmModifyOtherServices");
    // The entries used here are also part of the test: the new date and customer stay in the
    // window after the last refusal and are saved by the changes below, which do not fill them
    // again.
    expectRefusals(
        "cmdModify", {{"txtInvoiceNo", "56"}, {"mskDate", "09082026"}, {"mskPartyCode", "1810002"}},
        {{"mskDate", "01012000", closed},
         {"mskPartyCode", "1810077", codeUnknown},
         {"txtInvoiceNo", "12345678901", "Invoice No is too long, it can hold at most 10 characters"}});
    for (const auto& change : changes) {
        clerk.fill({{"txtInvoiceNo", "56"}, {"txtDescription", "foil"}, {"txtPaidAmount", change.payable}});
        // Sets the work date apart from gToday, so that the query at the end can tell which of the
        // two is stored as the entry date. It has to be gToday.
        clerk.session.gWorkDate = {2001, 1, 1};
        // The voucher is not loaded again between the changes, so the window has to take its own
        // last save as the new starting point.
        failEachStatementOf([&] { clerk.click("cmdModify"); });
        EXPECT_THAT(messages.take(), ElementsAre(updated));
        EXPECT_EQ(ledger(1), change.rows);
    }
    EXPECT_THAT(ledger(1, "VDate, InvoiceNo, PartyDesc"), testing::Each("2026-08-09|56|FOIL"));
    EXPECT_EQ(ledger(1, "SrNo").mid(0, 2), places);
    EXPECT_THAT(query("SELECT PartyName, SupplierAmount, CareOf FROM tblOtherServices WHERE EntryDate = ?",
                      {clerk.session.gToday}),
                ElementsAre("O'BETA FOODS|600|RETIRED"));
}

TEST_P(OtherServices, ADamagedVoucherWithOneAccountOnBothSidesIsMendedAndDeletedWhole) {
    // Customer and supplier are the same account, so the party code alone cannot tell the two rows
    // apart. Modifying must still put 510 on the debit and leave 420 on the credit.
    addServices({2026, 7, 5}, 500, 420, "18-10-001");
    addServices({2026, 7, 5}, 30, 20);
    // A journal voucher that shares number 1 and must outlive the deletion of services voucher 1.
    addVoucher("JV", {2026, 7, 5}, "18-10-001", "14-10-001", 9);
    // The damage is a missing margin row and an altered description. Saving has to bring the
    // margin back with the new amounts, 510 - 420 = 90.
    db.execute("DELETE FROM tblPartyBalance WHERE VoucherNo = 1 AND PartyCode = '20-10-001'");
    db.execute("UPDATE tblPartyBalance SET PartyDesc = 'ALTERED' WHERE PartyCR = 420");
    clerk.choose("mnuModifyOtherServices");
    clerk.fill({{"txtVoucherNo", "1"}, {"txtReceivedAmount", "510"}});
    clerk.click("cmdModify");
    EXPECT_THAT(ledger(1), ElementsAre("18-10-001|510|0", "18-10-001|0|420", "20-10-001|0|90"));
    EXPECT_THAT(messages.take(), ElementsAre(updated));

    failEachStatementOf([&] { clerk.click("cmdDelete"); });
    clerk.type("\t");
    EXPECT_THAT(messages.take(), ElementsAre("i: Other services has deleted successfully",
                                             "Voucher # is missing, please enter voucher #."));
    EXPECT_THAT(
        query("SELECT DISTINCT VoucherType, VoucherNo FROM tblPartyBalance WHERE VoucherNo > 0 ORDER BY 1"),
        ElementsAre("JV|1", "OS|2"));
    clerk.type("1\t");
    EXPECT_EQ(shown({"txtVoucherNo", "cmbPartyName", "mskPartyCode", "txtPaidAmount"}),
              "|ALPHA MILLS|__-__-___|");

    // The window loads voucher 2, which is then removed behind its back. `held` is the state that
    // was loaded, and a removal has to present it to show that nothing has changed since.
    clerk.fill("txtVoucherNo", "2\n");
    HeldDocument held = orders::loadServices(db, 2)->held;
    ASSERT_FALSE(TestWriter::transaction(db, [&] { return orders::removeServices(db, 2, held); }).refused());
    const Fault gone{
        "txtInvoiceNo", "1",
        "Other services voucher # 2 has changed since it was loaded, so nothing has been written. Please load it again.",
        "cmdModify"};
    // No entries are refilled, as the window has to keep the voucher it loaded. The focus stays on
    // the button because no single box is to blame.
    expectRefusals("cmdModify", {}, {gone});
    EXPECT_TRUE(TestWriter::transaction(db, [&] { return orders::removeServices(db, 2, held); }).refused());
}

TEST_P(OtherServices, TheRegisterTotalsEachMonthOfThePeriod) {
    // This voucher and the last one lie a day outside the period, while 01/07 and 31/08 are its
    // first and last day and have to be counted. August is added before July, so the months cannot
    // simply follow the voucher numbers.
    addServices({2026, 6, 30}, 1, 1);
    addServices({2026, 8, 31}, 300, 450);
    addServices({2026, 7, 1}, 12500, 420);
    addServices({2026, 7, 9}, 40, 10);
    addServices({2026, 9, 1}, 1, 1);
    clerk.choose("mnuViewOtherServicesRegister");
    clerk.type("\t\t");
    EXPECT_THAT(messages.take(), ElementsAre(dateMissing));
    clerk.type("01072026\n31082026\n\n");
    clerk.photograph("frmPrintOtherServices");

    const Printed printed = clerk.printed();
    EXPECT_EQ(printed.caption, "OTHER SERVICES REGISTER");
    // July is 12500 + 40 against 420 + 10, leaving 12,110. August makes a loss, which is printed
    // with its sign and lowers the final total to 11,960.
    EXPECT_THAT(printed.lines.filter("TOTAL"),
                ElementsAre("TOTAL JULY 2026|12,540.00|430.00|12,110.00",
                            "TOTAL AUGUST 2026|300.00|450.00|-150.00", "TOTAL|12,840.00|880.00|11,960.00"));
    EXPECT_EQ(printed.lineWith("OS 3"),
              "01/07/2026|OS 3|55|ALPHA MILLS|DIE CUTTING|DIE WORKS|12,500.00|420.00|12,080.00");
}

} // namespace
} // namespace qorb::test
