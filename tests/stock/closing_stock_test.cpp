/*
 * Tests entering, modifying and deleting closing stock vouchers, mostly by the keystrokes of a
 * clerk, and compares the ledger rows that result. A voucher line becomes two rows of type CS, a
 * positive one for the stock account and a negative one for the purchase account, and both have to
 * change or vanish together. The last test sets two workstations on one database to show what
 * happens when they compete for a number or a line.
 */
#include "stock/voucher_book.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;

const QString saved = "i: Closing stock has been saved successfully.";

class ClosingStock : public BooksTest {
protected:
    ClosingStock() {
        addAccount("12-10-001", "STOCK IN HAND");
        addAccount("20-12-001", "PAPER PURCHASES");
        addAccount("20-12-002", "BOARD PURCHASES");
    }

    /// Leaves the focus in the description of the next line.
    static void enterFirstLine(Workstation& who) {
        who.type("\n30062026\nstock\n\nart paper\n1250.75\npaper\n\n\n");
    }

    QStringList ledger() {
        // Sorted by SrNo, so the expected lists also fix the order of the rows, debit before
        // credit.
        return query(
            "SELECT VoucherNo, RecordNo, VDate, PartyCode, PartyBalance, PartyDesc FROM tblPartyBalance "
            "WHERE VoucherType = 'CS' ORDER BY SrNo");
    }
};
ON_BOTH_ENGINES(ClosingStock);

TEST_P(ClosingStock, EachLineIsADebitAndACreditUnderTheVouchersOneDate) {
    clerk.choose("mnuEnterClosingStock");
    EXPECT_THAT(clerk.items("cmbPurchaseName"), ElementsAre("PAPER PURCHASES", "BOARD PURCHASES"));
    enterFirstLine(clerk);
    // The amount is passed over with Enter and refused on saving. The focus then goes to the
    // amount, which is where the 300 lands.
    clerk.type("board\n\nboard\n\n");
    clerk.type("300");
    // The first line was saved under 30 June. Saving the second under 29 June must move the first
    // as well, since a voucher has one date.
    clerk.fill("mskDate", "29062026");
    EXPECT_THAT(messages.take(), ElementsAre(saved, "Amount must be greater than 0, please enter again"));
    failEachStatementOf([&] { clerk.click("cmdSave"); });
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(ledger(),
                ElementsAre("1|1|2026-06-29|12-10-001|1250.75|ART PAPER",
                            "1|1|2026-06-29|20-12-001|-1250.75|ART PAPER",
                            "1|2|2026-06-29|12-10-001|300|BOARD", "1|2|2026-06-29|20-12-002|-300|BOARD"));
    EXPECT_EQ(clerk.text("txtTotal"), "1550.75");
    clerk.photograph("frmClosingStock");
    clerk.click("imgCancel");

    clerk.choose("mnuModifyClosingStock");
    clerk.type("1");
    // Leaving the number box backwards loads the voucher just as Enter would, and puts its lines
    // in reach of the next key.
    clerk.press(Qt::Key_Backtab);
    clerk.type("\n"); // picks the first line
    // Changes the amount and the purchase account at once, so both rows of the line have to be
    // rewritten: 0.1 and -0.1, the latter under 20-12-002.
    clerk.fill({{"txtAmount", "0.1"}, {"cmbPurchaseName", "BOARD PURCHASES"}});
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Closing stock has been modified successfully."));

    clerk.choose("mnuDeleteClosingStock");
    clerk.click("cmdDelete");
    EXPECT_THAT(messages.take(), ElementsAre("No line is selected, please select a line from the list"));
    // The second row is the BOARD line of 300; the modified first line has to survive.
    clerk.doubleClickRow("dg", 1);
    failEachStatementOf([&] { clerk.click("cmdDelete"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Closing stock has been deleted successfully."));
    EXPECT_THAT(ledger(), ElementsAre("1|1|2026-06-29|12-10-001|0.1|ART PAPER",
                                      "1|1|2026-06-29|20-12-002|-0.1|ART PAPER"));
}

TEST_P(ClosingStock, AnAmountBeyondTheLedgerIsRefusedWhereItIsTyped) {
    clerk.choose("mnuEnterClosingStock");
    // Twelve digits, one more than the ledger takes. Enter alone brings the refusal, before
    // anything is saved.
    clerk.fill("txtAmount", "100000000000");
    clerk.type("\n");
    EXPECT_THAT(messages.take(),
                ElementsAre("AMOUNT is not a proper amount, please enter up to 11 digits and 4 decimals"));
    EXPECT_EQ(clerk.focused(), "txtAmount");
}

TEST_P(ClosingStock, TwoEmptyAccountsAreNamedAsMissing) {
    clerk.choose("mnuEnterClosingStock");
    // With both accounts empty only the party is named, so it is checked first and one message
    // appears at a time.
    const struct {
        QString party, purchase, message, culprit;
    } cases[] = {
        {"", "", "Party name not found, please enter correct party name", "cmbPartyName"},
        {"STOCK IN HAND", "", "Purchase A/C not found, please enter correct purchase A/C", "cmbPurchaseName"},
    };
    for (const auto& each : cases) {
        clerk.fill({{"mskDate", "30062026"},
                    {"cmbPartyName", each.party},
                    {"txtItemDesc", "ART PAPER"},
                    {"txtAmount", "10"},
                    {"cmbPurchaseName", each.purchase}});
        clerk.click("cmdSave");
        EXPECT_THAT(messages.take(), ElementsAre(each.message));
        EXPECT_EQ(clerk.focused(), each.culprit);
    }
    EXPECT_THAT(ledger(), testing::IsEmpty());
}

TEST_P(ClosingStock, TwoWorkstationsNeitherShareANumberNorReviveALine) {
    Workstation other{database};
    clerk.choose("mnuEnterClosingStock");
    // Both windows are open before either saves, so both offer number 1. The second to save is
    // moved to number 2 and told so.
    other.choose("mnuEnterClosingStock");
    enterFirstLine(clerk);
    enterFirstLine(other);
    EXPECT_THAT(messages.take(),
                ElementsAre(saved, "i: Number 1 has been taken meanwhile, so this has been saved as number 2",
                            saved));

    clerk.choose("mnuModifyClosingStock");
    // The line is loaded here before the other workstation deletes it. Modifying it afterwards
    // must be refused and must not write the deleted rows back.
    clerk.doubleClickRow("dg", 0);
    other.choose("mnuDeleteClosingStock");
    other.fill("txtVoucherNo", "1");
    other.type("\n");
    other.doubleClickRow("dg", 0);
    other.click("cmdDelete");
    clerk.click("cmdModify");
    EXPECT_THAT(
        messages.take(),
        ElementsAre(
            "i: Closing stock has been deleted successfully.",
            "Closing stock voucher # 1 has changed since it was loaded, so nothing has been written. Please load it again."));
    EXPECT_THAT(ledger(), ElementsAre("2|1|2026-06-30|12-10-001|1250.75|ART PAPER",
                                      "2|1|2026-06-30|20-12-001|-1250.75|ART PAPER"));
}

} // namespace
} // namespace qorb::test
