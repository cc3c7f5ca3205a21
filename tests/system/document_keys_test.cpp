/*
 * Works the document windows from the keyboard and checks the focus, the messages and the rows
 * written after each step. The first test takes four windows through one table of keystrokes:
 * enter a line, save it, visit another window, pick the line and start anew. The second does the
 * same for windows that differ in how they stage or save their lines, and the third checks what a
 * visit to another window leaves in place. Each typed string follows the focus from box to box, so
 * it depends on the order of the boxes and on where the focus starts.
 */
#include "payroll/employee_book.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A customer, a supplier, the accounts of stock and an employee, to enter one document of each kind.
class DocumentKeys : public BooksTest {
protected:
    // The typed entries, such as "alpha mills", "stock" and "as", are completed from these names.
    // The employee comes after the account whose code he carries.
    DocumentKeys() {
        db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
        addAccount("18-10-001", "ALPHA MILLS");
        addAccount("14-10-001", "INK CO");
        addAccount("12-10-001", "STOCK IN HAND");
        addAccount("20-12-001", "PAPER PURCHASES");
        addAccount("13-10-001", "ASLAM");
        EXPECT_FALSE(payroll::addEmployee(db, {"13-10-001", {}, 30'000, {2020, 3, 1}, {2025, 7, 1}, "ACTIVE"})
                         .refused());
    }

    /// Of the rows where the window writes its lines.
    int count(const QString& rows) { return db.value("SELECT COUNT(*) FROM " + rows).whole(); }
};
ON_BOTH_ENGINES(DocumentKeys);

TEST_P(DocumentKeys, EveryDocumentWindowIsWorkedByKeysAlone) {
    const struct {
        // One row of the table stands for one window; the loop below holds no special case for any
        // of them.
        QString command;
        /// From where the window opens to its save button, with the checks passed.
        QString line;
        /// Where the line is written, one row for it.
        QString rows;
        // Read before and after the visit to another window, to see that the entry has stayed.
        QString partyBox;
        /// Where Enter on a line leaves the focus, and F2.
        QString afterPick, afterNew;
        /// What F9 says on a picked line.
        QString againByF9;
    } windows[] = {
        {"mnuEnterPurchaseOrder", "\n\na1\n01072026\nalpha mills\nbox\n\n\n10\n\n5\n", "tblPurchaseOrder",
         "cmbPartyName", "txtQuantity", "txtPartyPONo",
         "This line is saved already, use MODIFY PURCHASE ORDER to change it, or go to SAVE to add it once "
         "more"},
        {"mnuEnterDeliveryChallan", "\n\n\n01072026\nalpha mills\n\n\nbox\n\n\n\n10\n\n",
         "tblDeliveryChallan", "cmbPartyName", "txtQuantity", "mskDate",
         "This line is saved already, use MODIFY DELIVERY CHALLAN to change it, or go to SAVE to add it once "
         "more"},
        {"mnuSEnterStock", "b-1\n\n01072026\nink co\n\nart paper\n\n100\n\n5\n\n\n\n\n\n", "tblPurchaseStock",
         "cmbPartyName", "txtQuantity", "txtBillNo",
         "This line is saved already, use MODIFY PURCHASE STOCK to change it, or go to SAVE to add it once "
         "more"},
        {"mnuEnterClosingStock", "\n30062026\nstock\n\nart paper\n1250.75\npaper\n\n",
         "tblPartyBalance WHERE VoucherType = 'CS' AND PartyBalance > 0", "cmbPartyName", "txtAmount",
         "mskDate",
         "This line is saved already, use MODIFY CLOSING STOCK to change it, or go to SAVE to add it once "
         "more"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.command.toStdString());
        clerk.choose(window.command);
        clerk.type(window.line);
        // The typed line ends at the save button, but F9 does the saving here.
        clerk.press(Qt::Key_F9);
        // The wording differs between windows, so one message is enough; the focus is printed to
        // show where the keys got stuck.
        EXPECT_THAT(messages.take(), testing::SizeIs(1)) << clerk.focused().toStdString();
        // ASSERT, because the steps below pick this one line and mean nothing without it.
        ASSERT_EQ(count(window.rows), 1);
        // Without this check, a box that was empty all along would pass the comparison after the
        // visit.
        const QString party = clerk.text(window.partyBox);
        EXPECT_FALSE(party.isEmpty());

        // Another window and back: what was shown stays, and so does the focus.
        const QString at = clerk.focused();
        // F3 opens the party window over this one, and Ctrl+F4 closes it again.
        clerk.press(Qt::Key_F3);
        EXPECT_EQ(clerk.activeWindow(), "frmPartyInfo");
        EXPECT_EQ(clerk.focused(), "mskPartyCode");
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_EQ(clerk.text(window.partyBox), party);
        EXPECT_EQ(clerk.focused(), at);

        // F8 and Enter pick the line, and F9 does not save it a second time.
        clerk.press(Qt::Key_F8);
        clerk.type("\n");
        EXPECT_EQ(clerk.focused(), window.afterPick);
        clerk.press(Qt::Key_F9);
        EXPECT_THAT(messages.take(), ElementsAre(window.againByF9));
        EXPECT_EQ(count(window.rows), 1);

        // F2 leaves the picked line for a new one: the focus moves to the first box to fill and
        // the stored row stays as it is.
        clerk.press(Qt::Key_F2);
        EXPECT_EQ(clerk.focused(), window.afterNew);
        EXPECT_EQ(count(window.rows), 1);
        EXPECT_THAT(messages.take(), IsEmpty());
        // Closing with nothing unsaved asks no question.
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_THAT(messages.take(), IsEmpty());
    }
}

TEST_P(DocumentKeys, TheInvoiceTheSalarySheetAndAVoucherAreWorkedByKeysAlone) {
    // The invoice stages its lines, which F9 saves as one invoice.
    clerk.choose("mnuEnterInvoice");
    // Ends by adding the item to the invoice in the window; the table is not read until F9 has
    // saved the whole.
    clerk.type("\n01072026\n\ncartons\n\n\n\n\nalpha mills\n\n\n\nbox\n\n\n\n\n10\n\n5\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Invoice Item has saved successfully"));
    clerk.press(Qt::Key_F3);
    clerk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(clerk.text("cmbPartyName"), "ALPHA MILLS");
    clerk.press(Qt::Key_F8);
    clerk.type("\n");
    EXPECT_EQ(clerk.focused(), "txtQuantity");
    clerk.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(), ElementsAre("i: Invoice has saved successfully"));
    // The party typed by name is stored by its code.
    EXPECT_THAT(query("SELECT InvoiceNo, PartyCode, Quantity FROM tblInvoice"),
                ElementsAre("1|18-10-001|10"));
    clerk.press(Qt::Key_F2);
    EXPECT_EQ(clerk.focused(), "mskDate");
    // Invoice 1 is stored by now, so the new one is offered the next number.
    EXPECT_EQ(clerk.text("txtInvoiceNo"), "2");

    // A sheet's line is saved as it is added, and F9 modifies a picked one.
    clerk.choose("mnuUEmployeeSalary");
    // "as" is enough to find ASLAM. The 20 is his overtime, which the row read below shows again.
    clerk.type("31072026\nas\n\n20\n1\n\n\n5000\n");
    clerk.press(Qt::Key_F9);
    EXPECT_THAT(query("SELECT EmployeeName, OverTime, Balance FROM tblEmployeeSalary"),
                ElementsAre("ASLAM|20|26500"));
    clerk.press(Qt::Key_F8);
    clerk.type("\n");
    EXPECT_EQ(clerk.focused(), "txtOverTime");
    // Typing replaces the 20 in the box, giving 28 and not 2028, and F9 takes it without an Enter
    // before it. The 8 more raise the balance by 1000, from 26500 to 27500, which is 125 for each.
    clerk.type("28");
    clerk.press(Qt::Key_F9);
    EXPECT_THAT(query("SELECT EmployeeName, OverTime, Balance FROM tblEmployeeSalary"),
                ElementsAre("ASLAM|28|27500"));
    // Covers the whole work on the sheet: neither adding nor modifying its line says anything.
    EXPECT_THAT(messages.take(), IsEmpty());

    // A voucher stages its lines too; the line picked is changed by F6.
    clerk.choose("mnuPCashPaidVoucher");
    // Typed as of today, day first and without separators, as the date boxes take it.
    clerk.type(QDate::currentDate().toString("ddMMyyyy") + "\n\n\n77\nink co\nink\n500\n\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party has Debited/Credited successfully"));
    clerk.press(Qt::Key_F3);
    clerk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(clerk.focused(), "cmbPartyName");
    clerk.press(Qt::Key_F8);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("cmbPartyName") + '|' + clerk.text("txtAmount"), "INK CO|500");
    // The picked line is saved unchanged, so the 500 below is the amount first typed.
    clerk.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(), ElementsAre("i: Voucher has saved successfully"));
    // Two rows come of the one line typed: 500 for the supplier and -500 for 19-10-001, which no
    // key named, so that the voucher sums to zero.
    EXPECT_THAT(
        query("SELECT PartyCode, PartyBalance FROM tblPartyBalance WHERE VoucherType = 'CP' ORDER BY SrNo"),
        ElementsAre("14-10-001|500", "19-10-001|-500"));
}

TEST_P(DocumentKeys, TheOtherDocumentWindowsKeepTheirPartyOverAVisitToAnotherWindow) {
    // A window with two such boxes has a row for each, as other services has for its party and its
    // supplier.
    const struct {
        QString command, party, code;
    } windows[] = {
        {"mnuEnterJobCard", "cmbPartyName", "txtPartyCode"},
        {"mnuEnterOtherServices", "cmbPartyName", "mskPartyCode"},
        {"mnuEnterOtherServices", "cmbSupplierName", "mskSupplierCode"},
        {"mnuPostDatedCheque", "cmbPartyName", "mskPartyCode"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE((window.command + ' ' + window.party).toStdString());
        clerk.choose(window.command);
        clerk.fill(window.party, "alpha mills");
        clerk.type("\n");
        const QString at = clerk.focused();
        const QString shown = clerk.text(window.party) + '|' + clerk.text(window.code);
        // Lower case is completed to the name as stored, and the code follows from it; both must
        // survive the visit.
        EXPECT_EQ(shown, "ALPHA MILLS|18-10-001");
        // Ctrl+P opens the other window and the first Ctrl+F4 closes it; the second, further down,
        // closes the document window itself.
        clerk.press(Qt::Key_P, Qt::ControlModifier);
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_EQ(clerk.text(window.party) + '|' + clerk.text(window.code), shown);
        EXPECT_EQ(clerk.focused(), at);
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_THAT(messages.take(), IsEmpty());
    }
}

} // namespace
} // namespace qorb::test
