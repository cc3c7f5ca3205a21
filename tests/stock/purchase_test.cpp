/*
 * Enters, modifies and deletes purchase lines through the stock window and compares the ledger
 * rows in tblPartyBalance with sums worked out here. A saved line is a row of tblPurchaseStock,
 * while a bill posts at most three ledger rows: goods with tax to the supplier, freight to the
 * supplier, and the sum of both to the purchase account. Lines get in by two routes, typed into
 * the window or written straight to the book in a transaction. One test checks random work against
 * a small model, and the last ones check printed totals.
 */
#include "mainwindow/commands.h"
#include "stock/item_book.h"
#include "stock/purchase_book.h"
#include "support/workstation.h"

#include <random>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString saved = "i: Purchase stock has been saved successfully.";
const QString modified = "i: Purchase stock has been modified successfully.";
const QString deleted = "i: Purchase stock has been deleted successfully.";

class Purchases : public BooksTest {
protected:
    Purchases() {
        addAccount("14-10-001", "ALPHA PAPER");
        addAccount("14-10-002", "BETA BOARD");
        addAccount("20-12-001", "PAPER PURCHASES");
        addAccount("20-12-002", "SUNDRY PURCHASES");
    }

    // Sets these six boxes and no others. Freight, tax, description and voucher number stay as the
    // window has them, and tests rely on that: a freight typed before is saved along with the
    // line.
    static void typeLine(Clerk& who, const QString& billNo, const QString& quantity, const QString& rate) {
        who.fill({{"txtBillNo", billNo},
                  {"mskDate", "05072026"},
                  {"mskPartyCode", "1410001"},
                  {"txtQuantity", quantity},
                  {"txtUnitRate", rate},
                  {"mskPurchaseCode", "2012001"}});
    }

    void saveLine(const QString& billNo, const QString& quantity, const QString& rate) {
        typeLine(clerk, billNo, quantity, rate);
        clerk.click("cmdSave");
        EXPECT_THAT(messages.take(), ElementsAre(saved));
    }

    // Writes through stock::addBillLine without a window. A bill marked as new has nothing held;
    // otherwise heldPurchase reads the present state before the transaction starts, and
    // addBillLine is given it. The ASSERT ends this helper only, not the test that called it.
    void addStoredLine(const stock::Bill& bill, const stock::BillLine& line) {
        HeldDocument held =
            bill.voucher.isNew ? HeldDocument() : stock::heldPurchase(db, bill.voucher.number);
        ASSERT_FALSE(TestWriter::transaction(db, [&] {
                         return stock::addBillLine(db, bill, line, {clerk.session.stamp()}, held);
                     }).refused());
    }

    // A balance is debit less credit, so what is owed to a supplier is negative. Rows come in the
    // order in which they were inserted.
    QStringList ledger(const QString& columns = "VoucherNo, PartyCode, PartyBalance") {
        return query("SELECT " + columns + " FROM tblPartyBalance WHERE VoucherType = 'PS' ORDER BY SrNo");
    }

    QString totals() const {
        return clerk.text("txtTotal") + '|' + clerk.text("txtSaleTaxAmount") + '|' +
               clerk.text("txtNetAmount");
    }
};
ON_BOTH_ENGINES(Purchases);

TEST_P(Purchases, ThePurchaseAccountOutlastsAVisitToAnotherWindow) {
    clerk.choose("mnuSEnterStock");
    saveLine("B-1", "1", "10");
    clerk.click("cmdAddItem");
    clerk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_THAT(clerk.text("cmdAddItem").toStdString(), testing::HasSubstr("ADD ITEM (F4)"));
    clerk.press(Qt::Key_F4);
    EXPECT_EQ(clerk.activeWindow(), "frmItemCoding");
    clerk.press(Qt::Key_F4, Qt::ControlModifier);
    // The purchase account is not typed again, nor are the bill number and the date. This line of
    // 5 joins the earlier one of 10 in voucher 1, which gives the 15 in the ledger.
    clerk.fill({{"mskPartyCode", "1410001"}, {"txtQuantity", "1"}, {"txtUnitRate", "5"}});
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(ledger(), ElementsAre("1|14-10-001|-15", "1|20-12-001|15"));

    clerk.press(Qt::Key_F8);
    EXPECT_EQ(clerk.focused(), "dg");
    clerk.press(Qt::Key_F2);
    EXPECT_EQ(clerk.text("txtVoucherNo"), "2");
}

TEST_P(Purchases, F9OnAPickedLineNeverSavesItTwice) {
    clerk.choose("mnuSEnterStock");
    for (const char* rate : {"1000", "1250", "750"})
        saveLine("B-1", "1", rate);
    const QStringList posted = ledger();
    clerk.press(Qt::Key_F8);
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtRecordNo") + '|' + clerk.text("txtUnitRate"), "2|1250");
    EXPECT_EQ(clerk.focused(), "txtQuantity");
    clerk.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(),
                ElementsAre("This line is saved already, use MODIFY PURCHASE STOCK to change "
                            "it, or go to SAVE to add it once more"));
    EXPECT_EQ(ledger(), posted);

    // Where MODIFY shows, F9 is its key.
    clerk.choose("mnuSModifyStock");
    clerk.press(Qt::Key_F8); // to the line last picked
    // Enter picks the line again and the 2 goes into its quantity, so the bill becomes 1000 + 2 x
    // 1250 + 750 = 4250.
    clerk.type("\n2");
    clerk.press(Qt::Key_F9);
    EXPECT_THAT(messages.take(), ElementsAre(modified));
    EXPECT_THAT(ledger(), ElementsAre("1|14-10-001|-4250", "1|20-12-001|4250"));
}

TEST_P(Purchases, ABillIsTypedLineByLineAndKeepsItsThreeLedgerRows) {
    db.insert("tblCareOf", {{"Name", "ASLAM"}});
    addAccount("20-11-002", "CARRIAGE INWARD");
    clerk.press(Qt::Key_S, Qt::ControlModifier);
    // Not the accounts that the program posts to itself, nor group heads.
    EXPECT_THAT(clerk.items("cmbPurchaseName"),
                ElementsAre("PAPER PURCHASES", "SUNDRY PURCHASES", "CARRIAGE INWARD"));
    // The word paper finds ALPHA PAPER although the name only ends with it, and small letters are
    // stored as capitals.
    clerk.type("b-7\n\n05072026\npaper\x1b\n");
    EXPECT_EQ(clerk.focused(), "mskPartyCode");
    clerk.type("\nart paper\n23x36\n50.1\nream\n5\n17\n\n"); // Enter passes the locked figures
    // Tax is worked out from the rounded 250; taken from 250.5 it would be 42.585 and give 43.
    EXPECT_EQ(totals(), "250|42|292");                       // 250.5 and 42.5 both go to the even neighbour
    clerk.type("pap\n\n\n\n");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    const QString columns = "RecordNo, InvoiceNo, VDate, PartyName, PartyDR, PartyCR, PartyDesc, CareOf";
    // With no freight there is no third row, as a row worth nothing is not posted.
    EXPECT_THAT(ledger(columns),
                ElementsAre("1|B-7|2026-07-05|ALPHA PAPER|0|292|PURCHASE ART PAPER 23X36+|",
                            "1|B-7|2026-07-05|PAPER PURCHASES|292|0|PURCHASE ART PAPER 23X36+|"));
    EXPECT_EQ(clerk.focused(), "txtItemDesc");
    // Three boxes read as one string: record number 2, quantity 0 and amount 0.
    EXPECT_EQ(clerk.text("txtRecordNo") + clerk.text("txtQuantity") + clerk.text("txtAmount"), "200");

    clerk.type("board\n\b\n4\n\n25\n");
    // The changed header applies to the whole bill, so the first line moves to B-8, BETA BOARD and
    // the new date as well. Goods are 350 and 17% of that is 59.5, which goes to the even 60: the
    // supplier is owed 410 plus 200 for freight, and the purchase account is charged 610. The
    // freight row comes last because the other two were updated where they stood.
    clerk.fill({{"txtFreight", "200"},
                {"txtBillNo", "B-8"},
                {"cmbPartyName", "BETA BOARD"},
                {"mskDate", "06072026"}});
    failEachStatementOf([&] { clerk.click("cmdSave"); });
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(ledger(columns),
                ElementsAre("1|B-8|2026-07-06|BETA BOARD|0|410|PURCHASE ART PAPER 23X36+ BOARD +|ASLAM",
                            "1|B-8|2026-07-06|PAPER PURCHASES|610|0|PURCHASE ART PAPER 23X36+ BOARD +|ASLAM",
                            "2|B-8|2026-07-06|BETA BOARD|0|200|FREIGHT ART PAPER 23X36+ BOARD +|"));
    EXPECT_THAT(
        query("SELECT RecordNo, BillNo, PartyName, Quantity, UnitType, Amount, Freight, SaleTax, UserName "
              "FROM tblPurchaseStock ORDER BY SrNo"),
        ElementsAre("1|B-8|BETA BOARD|50.1|REAM|250|200|17|ADMINISTRATOR",
                    "2|B-8|BETA BOARD|4|REAM|100|200|17|ADMINISTRATOR"));
    EXPECT_THAT(clerk.rows("dg"), ElementsAre("23X36|ART PAPER|50.1|5.00", "|BOARD|4|25.00"));
    EXPECT_EQ(totals(), "350|60|610");
    clerk.photograph("frmStock");

    clerk.click("cmdNewVoucher");
    EXPECT_EQ(clerk.text("txtVoucherNo"), "2");
    EXPECT_EQ(clerk.text("mskDate"), "__/__/____");
    EXPECT_EQ(clerk.focused(), "txtBillNo");
}

TEST_P(Purchases, AnAmountBeyondTheLedgerIsRefusedWhereItIsTyped) {
    const QString tooLarge = " is too large for the ledger, it can hold at most 11 digits";
    clerk.choose("mnuSEnterStock");
    typeLine(clerk, "B1", "1", "10");
    // At a rate of 10 the first quantity gives 100,000,000,000, just one more than eleven digits
    // can hold.
    for (const char* quantity : {"10000000000", "999999999999999"}) {
        clerk.fill("txtQuantity", quantity);
        clerk.type("\n");
        EXPECT_THAT(messages.take(), ElementsAre("AMOUNT" + tooLarge));
        EXPECT_EQ(clerk.focused(), "txtQuantity");
    }
    // The amount is 99,999,999,990 and fits, but 10 of freight brings the net amount to twelve
    // digits, so the focus goes to the freight and not to the quantity.
    clerk.fill({{"txtQuantity", "9999999999"}, {"txtFreight", "10"}});
    clerk.type("\n");
    EXPECT_THAT(messages.take(), ElementsAre("NET AMOUNT" + tooLarge));
    EXPECT_EQ(clerk.focused(), "txtFreight");

    clerk.fill("txtFreight", "0");
    clerk.click("cmdSave");
    // A small line can be too much as well: the bill already stands at 99,999,999,990, and 10 more
    // passes the limit.
    typeLine(clerk, "B1", "1", "10");
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(saved, "NET AMOUNT" + tooLarge));
    EXPECT_EQ(clerk.focused(), "txtQuantity");
    EXPECT_THAT(ledger(), ElementsAre("1|14-10-001|-99999999990", "1|20-12-001|99999999990"));
}

TEST_P(Purchases, ARefusedLineWritesNothingAndPointsAtItsFault) {
    // Each row spoils a line that would otherwise be saved, and box is also where the focus must
    // end up. The second row empties the purchase account too, since two empty names must not be
    // reported as the same account.
    const struct {
        QString box, text, message;
        QString alsoEmptied = {};
    } faults[] = {
        {"cmbPartyName", "PAPER PURCHASES",
         "Purchase A/C and Party A/C can not be same. Please change atleast one A/C."},
        {"cmbPartyName", "", "Party name not found, please enter correct party name", "cmbPurchaseName"},
        {"txtBillNo", "", "Bill # is missing, please enter bill #."},
        {"txtVoucherNo", "", "Voucher # is missing, please enter voucher #."},
        {"txtVoucherNo", "0", "The number of a document must be 1 or more"},
        {"mskDate", "31042026", "Wrong date, please enter correct date"},
        {"cmbPartyName", "NOBODY", "Party name not found, please enter correct party name"},
        {"txtQuantity", "", "Quantity must be greater than 0, please enter again"},
        {"cmbPurchaseName", "", "Purchase A/C not found, please enter correct purchase A/C"},
        {"txtUnitRate", ".", "RATE is not a proper number, please enter correct number"},
    };
    clerk.choose("mnuSEnterStock");
    clerk.fill("txtWeight", "23X36 70GSM1");
    EXPECT_EQ(clerk.text("txtWeight"), "23X36 70GS") << "no more than Save takes";
    clerk.click("imgCancel");
    const QStringList before = contents(db);
    for (const auto& fault : faults) {
        // The window is opened anew for each fault. Otherwise a voucher number emptied by one row
        // would stay empty for the next, as typeLine does not set it.
        clerk.choose("mnuSEnterStock");
        typeLine(clerk, "B1", "1", "10");
        if (!fault.alsoEmptied.isEmpty())
            clerk.fill(fault.alsoEmptied, "");
        clerk.fill(fault.box, fault.text);
        clerk.click("cmdSave");
        EXPECT_THAT(messages.take(), ElementsAre(fault.message));
        EXPECT_EQ(clerk.focused(), fault.box);
        clerk.click("imgCancel");
    }

    clerk.choose("mnuSEnterStock");
    typeLine(clerk, "B1", "1000000", "1");
    clerk.fill("txtUnitRate", "1000000");
    clerk.type("\n");
    EXPECT_THAT(messages.take(),
                ElementsAre("AMOUNT is too large for the ledger, it can hold at most 11 digits"));
    EXPECT_EQ(contents(db), before);
    clerk.fill("txtUnitRate", "1");

    clerk.fill("mskPartyCode", "1499999");
    clerk.type("\n");
    EXPECT_EQ(clerk.text("cmbPartyName") + clerk.text("mskPartyCode"), "__-__-___");
}

TEST_P(Purchases, OnlyThePickedLineOfItsOwnVoucherIsModifiedOrDeleted) {
    clerk.choose("mnuSEnterStock");
    saveLine("B1", "1", "100");
    clerk.click("cmdNewVoucher");
    clerk.fill("txtFreight", "7");
    saveLine("B1", "1", "20");
    saveLine("B1", "1", "30");
    clerk.click("imgCancel");

    clerk.choose("mnuSModifyStock");
    EXPECT_FALSE(clerk.sees("cmdSave") || clerk.sees("cmdDelete"));
    typeLine(clerk, "B1", "1", "1");
    clerk.click("cmdModify");
    // Both vouchers carry bill number B1 and share the list: row 0 is the 100 of voucher 1 and row
    // 1 is the 20 of voucher 2. Typing voucher number 1 over it must not let that line be changed
    // as if it belonged there.
    clerk.doubleClickRow("dg", 1);
    EXPECT_EQ(totals(), "50|0|57");
    clerk.fill("txtVoucherNo", "1");
    clerk.click("cmdModify");
    EXPECT_THAT(messages.take(), ElementsAre("No line is selected, please select a line from the list",
                                             stock::lineNotFound.message));

    clerk.doubleClickRow("dg", 1);
    // 16,777,217 is 2^24 + 1, which a 32-bit float cannot hold. Times 301 it is 5,049,942,317; the
    // other line's 30 makes 5,049,942,347, and the freight of 7 makes the 5,049,942,354 of the
    // purchase account, which is also beyond a 32-bit integer.
    clerk.fill({{"txtQuantity", "16777217"}, {"txtUnitRate", "301"}});
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(ledger(), ElementsAre("1|14-10-001|-100", "1|20-12-001|100", "2|14-10-001|-5049942347",
                                      "2|14-10-001|-7", "2|20-12-001|5049942354"));
    EXPECT_THAT(messages.take(), ElementsAre(modified));

    clerk.choose("mnuDeletePurchaseStock");
    clerk.doubleClickRow("dg", 1);
    // Deleting takes no notice of the header on screen: the freight stays 7 and the supplier stays
    // ALPHA PAPER.
    clerk.fill({{"txtFreight", "999"}, {"cmbPartyName", "BETA BOARD"}});
    failEachStatementOf([&] { clerk.click("cmdDelete"); });
    EXPECT_THAT(ledger().mid(2), ElementsAre("2|14-10-001|-30", "2|14-10-001|-7", "2|20-12-001|37"));
    EXPECT_EQ(totals(), "30|0|37");
    // With its last line gone, the bill loses its freight row too.
    clerk.doubleClickRow("dg", 1);
    clerk.click("cmdDelete");
    EXPECT_THAT(messages.take(), ElementsAre(deleted, deleted));
    EXPECT_THAT(ledger(), ElementsAre("1|14-10-001|-100", "1|20-12-001|100"));
}

TEST_P(Purchases, ANumberTakenMeanwhileDoesNotMergeTwoBills) {
    Workstation other{database};
    clerk.choose("mnuSEnterStock");
    // Both windows open while number 1 is still free. The one that saves second is moved to number
    // 2 and keeps it, so its next line joins bill 2. Record numbers run on across vouchers.
    other.choose("mnuSEnterStock");
    saveLine("MINE", "1", "100");
    typeLine(other, "THEIRS", "1", "5");
    other.click("cmdSave");
    typeLine(other, "THEIRS", "1", "6");
    other.click("cmdSave");

    EXPECT_THAT(messages.take(),
                ElementsAre("i: Number 1 has been taken meanwhile, so this has been saved as number 2", saved,
                            saved));
    EXPECT_THAT(query("SELECT VoucherNo, RecordNo, BillNo FROM tblPurchaseStock ORDER BY SrNo"),
                ElementsAre("1|1|MINE", "2|2|THEIRS", "2|3|THEIRS"));
}

TEST_P(Purchases, ATypedNumberOfAnotherSuppliersBillIsRefused) {
    clerk.choose("mnuSEnterStock");
    saveLine("B-1", "2", "10");
    clerk.click("cmdNewVoucher");
    const QStringList before = contents(db);
    // The header on screen would carry the whole bill, and its ledger rows, over to the other supplier.
    typeLine(clerk, "B-2", "3", "10");
    clerk.fill({{"txtVoucherNo", "1"}, {"mskPartyCode", "1410002"}});
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(),
                ElementsAre("Purchase stock voucher # 1 is ALPHA PAPER's, please enter another number"));
    EXPECT_EQ(clerk.focused(), "txtVoucherNo");
    EXPECT_EQ(contents(db), before);

    // Its own supplier adds a line to it, and the bill that the window saved itself may change supplier.
    clerk.fill("mskPartyCode", "1410001");
    clerk.click("cmdSave");
    // The save before this makes 20 + 30 = 50 and this line adds 30, so the whole 80 passes to
    // BETA BOARD.
    clerk.fill({{"mskPartyCode", "1410002"}, {"txtQuantity", "3"}, {"txtUnitRate", "10"}});
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(saved, saved));
    EXPECT_THAT(ledger(), ElementsAre("1|14-10-002|-80", "1|20-12-001|80"));
}

TEST_P(Purchases, ADescriptionTooLongForTheLedgerDoesNotFailTheBill) {
    // Nine descriptions of 500 letters joined together pass 4,500 characters. The text is cut to
    // 4,000, while the amount of 9 x 10 stays whole.
    for (int line = 0; line < 9; ++line)
        addStoredLine({{1, false, {2026, 7, 5}}, "B1", {"ALPHA PAPER", "PAPER PURCHASES"}},
                      {QString(500, 'X'), "", 1, "", 10});
    EXPECT_THAT(ledger("LENGTH(PartyDesc), PartyBalance"), ElementsAre("4000|-90", "4000|90"));
}

/// What a bill should have posted, in whole-number arithmetic of its own.
struct ModelBill {
    QString supplier;
    QString purchase;
    int freight = 0;
    int percent = 0;
    std::vector<int> amounts;

    // Divides whole numbers and rounds, a tie going to the even neighbour: 4250/100 gives 42 and
    // 5950/100 gives 60. Neither argument may be negative, as the remainder is taken to be 0 or
    // more.
    static int toEven(int numerator, int denominator) {
        const int below = numerator / denominator;
        const int twiceRest = 2 * (numerator % denominator);
        return below + (twiceRest > denominator || (twiceRest == denominator && below % 2 == 1) ? 1 : 0);
    }

    // Tax is taken once from the sum of the goods, not line by line. Rows worth nothing are left
    // out, and a bill without lines posts nothing, whatever its freight.
    QStringList rows(int number) const {
        const int goods = std::accumulate(amounts.begin(), amounts.end(), 0);
        const int owed = goods + toEven(goods * percent, 100);
        QStringList result;
        for (const auto& [code, balance] :
             {std::pair{supplier, -owed}, {supplier, -freight}, {purchase, owed + freight}}) {
            if (balance != 0 && !amounts.empty())
                result << QString("%1|%2|%3").arg(number).arg(code).arg(balance);
        }
        return result;
    }
};

TEST_P(Purchases, RandomWorkLeavesTheLedgerEqualToTheModel) {
    // The seed is fixed, so a step that fails comes up again on the next run.
    std::mt19937 random(20260705);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    std::map<int, ModelBill> model;
    // The bill that the window has saved into or picked a line of, whose supplier it may change.
    int owned = 0;

    for (int step = 0; step < 70; ++step) {
        const int number = 1 + below(3);
        ModelBill& bill = model[number];
        // The values index the lists of menu items, buttons and messages below, so the order must
        // be the same in all of them. An empty bill has no line to pick and can only be saved
        // into.
        enum { Save, Modify, Delete };
        const int action = bill.amounts.empty() ? Save : below(3);
        const QString menuItem =
            QStringList{"mnuSEnterStock", "mnuSModifyStock", "mnuDeletePurchaseStock"}[action];
        clerk.choose(menuItem);
        // In about one step of three the window is closed and opened again, after which it no
        // longer counts a bill as its own.
        if (below(3) == 0) {
            clerk.click("imgCancel");
            clerk.choose(menuItem);
            owned = 0;
        }

        // Each voucher has a bill number of its own, so the rows of the list match the model's
        // amounts index for index.
        clerk.fill({{"txtBillNo", QString("B%1").arg(number)}, {"txtVoucherNo", QString::number(number)}});
        const int picked = action == Save ? 0 : below(bill.amounts.size());
        if (action != Save)
            clerk.doubleClickRow("dg", picked);
        ModelBill typed{QString("14-10-00%1").arg(1 + below(2)), QString("20-12-00%1").arg(1 + below(2)),
                        below(2) * below(300), below(2) * 17, bill.amounts};
        // Quantities run from 0.1 to 20.0 and are kept in tenths, so that the model needs no
        // fractions: 0.5 at a rate of 5 is 25/10, which toEven makes 2. The extra chance of a zero
        // rate gives lines that are worth nothing.
        const int tenths = 1 + below(200);
        const int rate = below(4) == 0 ? 0 : below(100);
        clerk.fill({{"mskPartyCode", typed.supplier},
                    {"mskPurchaseCode", typed.purchase},
                    {"txtQuantity", QString::number(tenths / 10.0)},
                    {"txtUnitRate", QString::number(rate)},
                    {"txtSaleTax", QString::number(typed.percent)},
                    {"txtFreight", QString::number(typed.freight)}});
        clerk.click(QStringList{"cmdSave", "cmdModify", "cmdDelete"}[action]);
        // A typed number takes no line of another supplier.
        if (action == Save && !bill.amounts.empty() && owned != number && typed.supplier != bill.supplier) {
            ASSERT_THAT(messages.take(),
                        ElementsAre(QString("Purchase stock voucher # %1 is %2's, please "
                                            "enter another number")
                                        .arg(number)
                                        .arg(bill.supplier.endsWith('1') ? "ALPHA PAPER" : "BETA BOARD")))
                << "step " << step;
        } else {
            ASSERT_THAT(messages.take(), ElementsAre(std::vector{saved, modified, deleted}[action]))
                << "step " << step;
            owned = number;
            if (action == Delete) {
                bill.amounts.erase(bill.amounts.begin() + picked);
            } else {
                // Saving or modifying carries the typed header over the whole bill. typed holds a
                // copy of the old amounts, so it has to be assigned before the new amount is
                // written.
                bill = typed;
                (action == Save ? bill.amounts.emplace_back() : bill.amounts[picked]) =
                    ModelBill::toEven(tenths * rate, 10);
            }
        }
        QStringList expected;
        for (const auto& [each, eachBill] : model)
            expected << eachBill.rows(each);
        // Order is left open, since a row that a bill comes to need later, such as freight, is
        // inserted after the others.
        ASSERT_THAT(ledger(), testing::UnorderedElementsAreArray(expected)) << "step " << step;
    }
}

TEST_P(Purchases, TheRegisterCountsTaxAndFreightOncePerBill) {
    const stock::AccountNames accounts{"ALPHA PAPER", "PAPER PURCHASES"};
    addAccount("14-10-003", "THE WESTERN PACKAGING AND PAPER MILLS (PVT) LTD");
    // Four lines go to each of the vouchers 1 to 10. A line is 12,500 x 8,000 = 100,000,000, so a
    // bill has 400,000,000 of goods, 40,000,000 of tax and 1,000 of freight.
    for (int line = 0; line < 40; ++line)
        addStoredLine(
            {{1 + line / 4, false, {2026, 7, 31}},
             "WP/26/1042",
             {"THE WESTERN PACKAGING AND PAPER MILLS (PVT) LTD", accounts.purchase},
             1000,
             10},
            {"BLEACHED ART CARD, DOUBLE COATED, 350 GSM IMPORTED", "23X36 WIDE", 12500, "SHEETS", 8000});
    // Tax is 17% of 250, or 42.5, which gives 42; rounded line by line it would be 17 + 26 = 43.
    // The freight of 200 is stored with both lines but counts once.
    for (const double rate : {100, 150})
        addStoredLine({{11, false, {2026, 7, 1}}, "B1", accounts, 200, 17},
                      {"ART PAPER", "23X36", 1, "REAM", rate});
    addStoredLine({{12, false, {2026, 8, 1}}, "LATE", accounts}, {"INK", "", 1, "", 5});

    clerk.choose("mnuViewPurchaseRegister");
    clerk.photograph("frmPurchaseRegister");
    clerk.type("01072026\n31072026\n\n");
    const Printed printed = clerk.printed();
    EXPECT_EQ(printed.lineWith("BILL TOTAL"), "BILL TOTAL|250.00|42.00|200.00|492.00");
    EXPECT_EQ(printed.lineWith("GRAND TOTAL"),
              "GRAND TOTAL|4,000,000,250.00|400,000,042.00|10,200.00|4,400,010,492.00");
    EXPECT_THAT(printed.lines.filter("LATE"), IsEmpty());
}

TEST_P(Purchases, EveryStockLayoutHoldsTheLargestFiguresThatTheWindowsTake) {
    // A bill's net amount is within the ledger's eleven digits; the boxes of a quantity, a rate and a count
    // of units take fifteen digits. The register holds a year of the largest bills, one each working day.
    const QString supplier = "THE WESTERN PACKAGING AND PAPER MILLS (PVT) LTD";
    addAccount("14-10-003", supplier);
    // The two lines below round to 50,000,000,000 and 40,000,000,000. With 9,000,000,000 of tax
    // and this freight the net amount is 99,999,999,999, the largest figure of eleven digits.
    const stock::Bill bill{{1, true, {2026, 7, 1}},
                           "WP/26/1042",
                           {supplier, "PAPER PURCHASES"},
                           Amount::fromWhole(999'999'999),
                           10};
    addStoredLine(bill, {"BLEACHED ART CARD, DOUBLE COATED, 350 GSM IMPORTED", "23X36 WIDE",
                         499'999'999'999'999, "SHEETS", 0.0001});
    addStoredLine({{1, false, {2026, 7, 1}}, bill.billNo, bill.accounts, bill.freight, bill.taxPercent},
                  {"PRINTING PLATE", "", 1, "UNIT", 39'999'999'999.9999});
    TestWriter::transaction(db, [&] {
        // The same text names the columns to fill and the columns to read, so the two cannot fall
        // out of step. Each copy is taken from voucher 1, which makes 300 equal bills, and is
        // inserted into tblPurchaseStock without ledger rows.
        const QString columns =
            "RecordNo, VoucherType, BillNo, PartyName, ItemDesc, Weight, Quantity, Issue, "
            "UnitRate, UnitType, Freight, Amount, SaleTax, PurchaseName";
        for (int copy = 2; copy <= 300; ++copy)
            db.execute("INSERT INTO tblPurchaseStock (VoucherNo, VDate, " + columns + ") SELECT ?, ?, " +
                           columns + " FROM tblPurchaseStock WHERE VoucherNo = 1",
                       {copy, QDate(2026, 7, 1).addDays(copy)});
        // Every other batch is issued in full, so half of all the units remain. The figures need
        // 64 bits, hence the qint64 around each.
        for (int batch = 0; batch < 100; ++batch)
            db.insert("tblStock", {{"Item", "INK"},
                                   {"BrandName", "D'OR"},
                                   {"Type", "CYAN"},
                                   {"PartyName", supplier},
                                   {"PartyCode", "14-10-003"},
                                   {"Units", qint64{999'999'999'999'999}},
                                   {"Issue", batch % 2 == 0 ? qint64{999'999'999'999'999} : qint64{0}},
                                   {"UnitPrice", 99'999'999'999.99},
                                   {"VDate", QDate(2026, 7, 1).addDays(batch)}});
    });
    clerk.choose("mnuViewPurchaseRegister");
    clerk.type("01072026\n30062027\n\n");
    EXPECT_EQ(clerk.printed().lineWith("GRAND TOTAL"),
              "GRAND TOTAL|27,000,000,000,000.00|2,700,000,000,000.00|"
              "299,999,999,700.00|29,999,999,999,700.00");

    for (const auto& [code, rate] :
         {std::pair{"20-10-001", 999'999'999'999'999.0}, {"20-10-002", 99'999'999'999.9999}}) {
        const stock::CodedItem item{code, QString("FOUR-COLOUR LAMINATED DISPLAY BOX %1").arg(code), rate,
                                    rate, "DOZEN"};
        const Outcome<> added =
            TestWriter::transaction(db, [&] { return stock::addItem(db, item, clerk.session.stamp()); });
        ASSERT_FALSE(added.refused()) << added.refusal().message.toStdString();
    }
    clerk.choose("mnuViewItemCoding");
    EXPECT_THAT(clerk.printed().lineWith("20-10-001").toStdString(),
                testing::HasSubstr("999,999,999,999,999.00"));

    stockCommands().at("mnuSPrintStock")(clerk.session);
    clerk.fill({{"cmbBrandName", "D'OR"}, {"mskDateFrom", "01072026"}, {"mskDateTo", "30062027"}});
    clerk.click("cmdSearch");
    // The total of 100 batches lies beyond 2^53, where a double can no longer hold every whole
    // number and would miss this one, so the units must not be added up as doubles.
    EXPECT_EQ(clerk.printed().lineWith("GRAND TOTAL"),
              "GRAND TOTAL|99,999,999,999,999,900|49,999,999,999,999,950|49,999,999,999,999,950");
}

} // namespace
} // namespace qorb::test
