#include "payroll/employee_book.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A customer, a supplier, the accounts of stock and an employee, to enter one document of each kind.
class DocumentKeys : public BooksTest {
protected:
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
        QString command;
        /// From where the window opens to its save button, with the checks passed.
        QString line;
        /// Where the line is written, one row for it.
        QString rows;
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
        clerk.press(Qt::Key_F9);
        EXPECT_THAT(messages.take(), testing::SizeIs(1)) << clerk.focused().toStdString();
        ASSERT_EQ(count(window.rows), 1);
        const QString party = clerk.text(window.partyBox);
        EXPECT_FALSE(party.isEmpty());

        // Another window and back: what was shown stays, and so does the focus.
        const QString at = clerk.focused();
        clerk.press(Qt::Key_F3);
        EXPECT_EQ(clerk.activeWindow(), "frmPartyInfo");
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

        clerk.press(Qt::Key_F2);
        EXPECT_EQ(clerk.focused(), window.afterNew);
        EXPECT_EQ(count(window.rows), 1);
        EXPECT_THAT(messages.take(), IsEmpty());
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_THAT(messages.take(), IsEmpty());
    }
}

} // namespace
} // namespace qorb::test
