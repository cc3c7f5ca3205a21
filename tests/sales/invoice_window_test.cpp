/*
 * Drives the invoice window as a clerk would and checks the boxes, the messages and the rows
 * written to tblInvoice and tblPartyBalance. A line goes from the boxes to a staged list through
 * cmdNew, cmdModify or cmdDelete, and reaches the tables when cmdModifyInvoice saves the whole
 * invoice, together with one debit and one credit ledger row. Messages pile up until
 * messages.take() empties them, so a test that forgets to take them upsets its next expectation.
 * The later tests load stored invoices and check refusals, twins under another title and changes
 * made by a second workstation.
 */
#include "sales_fixture.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Recorded messages carry a prefix for their kind: "i: " for information and "?: " for a question.
// Refusals such as noEntry and usedNumber have none.
const QString itemSaved = "i: Invoice Item has saved successfully";
const QString itemModified = "i: Party invoice has modified successfully";
const QString itemDeleted = "i: Invoice Item has deleted successfully";
const QString saved = "i: Invoice has saved successfully";
const QString modified = "i: Invoice has modified successfully";
const QString deleteQuestion = "?: Are you sure you want to delete this Invoice";
const QString closeQuestion = "?: Are you sure you want to close this Invoice";
const QString noEntry = "No entry exist in invoice, please enter something then save.";
const QString usedNumber = "Invoice # already exist, duplication is not allowed.";

class Invoices : public SalesTest {
protected:
    // Static because it works on whichever workstation it is given, which the test with two clerks
    // needs. It leaves the proposed number and title as they are and fills in just enough header
    // for a line to be accepted.
    static void begin(Workstation& at, const QString& party = "ALPHA MILLS") {
        at.choose("mnuEnterInvoice");
        at.fill({{"mskDate", "05072026"}, {"txtTermOfSale", "CARTONS"}, {"cmbPartyName", party}});
    }

    // Expects exactly one message, so earlier ones must have been taken before this is called.
    void addItem(Workstation& at, const QString& description, const QString& quantity, const QString& rate) {
        at.fill({{"cmbDescSrNo", description}, {"txtQuantity", quantity}, {"txtRate", rate}});
        at.click("cmdNew");
        EXPECT_THAT(messages.take(), ElementsAre(itemSaved));
    }

    // The date is fixed at 5 July 2026, so an invoice must be stored under that day to be found.
    // Messages are left for the caller, which lets a test try a number that does not exist.
    void load(const QString& number, const QString& title) {
        clerk.choose("mnuModifyInvoice");
        clerk.fill({{"txtShowInvoiceNo", number},
                    {"mskDateModifyInvoice", "05072026"},
                    {"cmbModifyTitleName", title}});
        clerk.click("cmdInvoiceNoOkay");
    }

    QString shown(const QStringList& boxes) const {
        QStringList texts;
        for (const QString& box : boxes)
            texts << clerk.text(box);
        return texts.join('|');
    }
    // Further tax has no box here, so the first three figures need not add up to the net amount:
    // 5000|850|125|6125 leaves out 150 of further tax.
    QString totals() const {
        return shown({"txtValueExSaleTax", "txtSaleTax", "txtTotalCED", "txtNetAmount"});
    }

    // A saved invoice gives two rows, the party with a positive balance and INVOICE BALANCE with
    // the same sum negative. Several tests skip the first invoice with mid(2), which relies on the
    // order by SrNo.
    QStringList ledger() {
        return query("SELECT TitleName, VoucherNo, VDate, PartyName, PartyBalance FROM tblPartyBalance "
                     "WHERE VoucherType = 'SV' ORDER BY SrNo");
    }
    // A line changed in place keeps its SrNo and thus its position here, while a new line goes to
    // the end.
    QStringList storedLines() {
        return query("SELECT TitleName, InvoiceNo, InvoiceDate, PartyName, Description, ValueIncludingTax "
                     "FROM tblInvoice ORDER BY SrNo");
    }
};
ON_BOTH_ENGINES(Invoices);

TEST(InvoiceAmounts, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(sales::priceOf(2.5, 3), 8);
    EXPECT_EQ(sales::priceOf(5, 0.5), 2);
    EXPECT_EQ(sales::priceOf(10, 1.15), 12);
    EXPECT_EQ(sales::taxOn(50, 17), 8);
    EXPECT_EQ(sales::taxOn(150, 17), 26);
    // The price here is 5,000,000,000, more than 32 bits hold, and its tax must still be exact. In
    // the next case 100,000,000,000 has twelve digits, one more than an amount can hold, so there
    // is no price at all.
    EXPECT_EQ(sales::taxOn(*sales::priceOf(5e6, 1000), 17), Amount::fromWhole(850'000'000));
    EXPECT_EQ(sales::priceOf(1e9, 100), std::nullopt);
}

TEST_P(Invoices, AChallanIsInvoicedFromTheKeyboard) {
    storeOrderAndChallan();
    storeInvoice({.key = {"KORVELS", 41, day}, .party = beta, .descCode = "4819.1"}, {line("TRAY", 1, 100)});
    clerk.choose("mnuEnterInvoice");
    // The number 42 follows the stored KORVELS invoice 41, even though that one belongs to another
    // party.
    EXPECT_EQ(shown({"cmbTitleName", "mskDate", "txtInvoiceNo"}),
              "KORVELS|" + dateText(QDate::currentDate()) + "|42");
    EXPECT_FALSE(clerk.sees("imgMinimize"));
    clerk.photograph("frmInvoiceEmpty");

    // Short entries are completed or put in capitals: "car" becomes CARTONS, "alp" ALPHA MILLS,
    // "po" PO-9 and "dt-1" DT-1. 17, 3 and 2.5 are the percentages of sale tax, further tax and
    // CED, 7 is the challan and 55 the gate entry.
    clerk.type("\n06072026\n\ncar\n17\n3\n2.5\ndt-1\nalp\npo\n7\n55\n");
    EXPECT_THAT(clerk.items("cmbDescSrNo"), ElementsAre("1 - RED BOX LARGE", "2 - BLUE LABEL"));
    clerk.type("1\n\n\n8.5\nd1\n");
    EXPECT_EQ(shown({"cmbDesc", "txtInvoiceDesc", "txtDescCode", "txtQuantity", "txtRate"}),
              "RED BOX LARGE|RED BOX LARGE|4819.1|400|12.5");
    // The last Enter lands on cmdNew and stages the line. 400 x 12.5 is 5000, to which 850, 150
    // and 125 are added for 6125.
    clerk.type("\n\n\n\n");
    EXPECT_EQ(totals(), "5000|850|125|6125");
    // D1 is the demand number of the red box, so BLUE LABEL finds no quantity with it. The
    // backspace below turns D1 into D2, which brings in 1000.
    clerk.type("2\n\n\n0\nd1"); // Enter passes the locked description
    EXPECT_EQ(shown({"cmbDesc", "txtQuantity"}), "BLUE LABEL|0");
    clerk.type("\b2\n\n\n\n\n");
    EXPECT_THAT(messages.take(), ElementsAre(itemSaved, itemSaved));
    EXPECT_THAT(clerk.rows("dgInvoice"),
                ElementsAre("RED BOX LARGE|PO-9|400|12.5", "BLUE LABEL|PO-9|1000|0.75"));
    // The second line is 750 with 128 sale tax (127.5), 22 further tax (22.5) and 19 CED (18.75),
    // which makes 919. Together with 6125 that is 7044.
    EXPECT_EQ(totals(), "5750|978|144|7044");
    clerk.photograph("frmInvoice");

    // However often failEachStatementOf runs the click, one success message and one set of rows
    // may remain. A save that left part of its work behind would show up as extra lines or ledger
    // rows below.
    failEachStatementOf([&] { clerk.click("cmdModifyInvoice"); });
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(
        query("SELECT Description, PONo, ChallanNo, JobNo, GateEntryNo, Quantity, Type, Weight, Rate, Price, "
              "RateOfSaleTax, SaleTaxPayable, FurtherTax, CED, ValueIncludingTax, DTRE, DescCode, Status "
              "FROM tblInvoice WHERE InvoiceNo = 42 ORDER BY SrNo"),
        ElementsAre("RED BOX LARGE|PO-9|7|D1|55|400|Pcs|8.5|12.5|5000|17|850|3|2.5|6125|DT-1|4819.1|",
                    "BLUE LABEL|PO-9|7|D2|55|1000|Pcs|0|0.75|750|17|128|3|2.5|919|DT-1|4819.1|"));
    // The whole invoice is posted as one pair: the party is debited with 7044 and INVOICE BALANCE
    // credited with the same sum.
    EXPECT_THAT(query("SELECT VDate, PartyCode, PartyName, PartyDR, PartyCR, PartyDesc, UserName, TitleName "
                      "FROM tblPartyBalance WHERE VoucherNo = 42 ORDER BY SrNo"),
                ElementsAre("2026-07-06|18-10-001|ALPHA MILLS|7044|0|CARTONS||KORVELS",
                            "2026-07-06|20-10-002|INVOICE BALANCE|0|7044|CARTONS||KORVELS"));
    // After a save the window is ready for the next invoice: the number moves on to 43, while
    // date, party and CED stay and the term of sale and the sale tax rate are cleared.
    EXPECT_EQ(
        shown({"txtInvoiceNo", "mskDate", "cmbPartyName", "txtCED", "txtTermOfSale", "txtRateOfSaleTax"}),
        "43|06/07/2026|ALPHA MILLS|2.5||0");
    EXPECT_EQ(totals(), "0|0|0|0");
    EXPECT_EQ(clerk.focused(), "mskDate");

    // The invoice printed is the one just saved, although the window already shows 43. The second
    // click must not open a second viewer.
    clerk.click("cmdPrint");
    clerk.click("cmdPrint");
    EXPECT_THAT(clerk.viewers(), SizeIs(1));
    // The 316 joins the further tax of 150 and 22 with the CED of 125 and 19.
    EXPECT_EQ(clerk.printed().lineWith("NET AMOUNT"),
              "Amount|5,750.00|Sales tax|978.00|Further tax / CED|316.00|NET AMOUNT|7,044.00");
}

TEST_P(Invoices, PassingTheBoxesAgainKeepsWhatWasTypedOverTheirLookUps) {
    storeOrderAndChallan();
    storeInvoice({.key = {"KORVELS", 41, day}, .party = beta, .descCode = "4819.1"}, {line("TRAY", 1, 100)});
    begin(clerk);
    clerk.type("\npo\n7\n\n1\n\n\n\nd1\n");
    const QStringList looked{"txtDescCode", "txtInvoiceDesc", "txtQuantity", "txtRate"};
    EXPECT_EQ(shown(looked), "4819.1|RED BOX LARGE|400|12.5");
    // The typed figures differ from the looked-up ones in all four boxes, so a look-up that ran
    // again would be noticed. The empty number makes cmdNew refuse the line and send the focus
    // back near the start, from where Enter passes the look-up boxes once more.
    clerk.fill({{"txtDescCode", "4819.9"},
                {"txtInvoiceDesc", "red box"},
                {"txtQuantity", "390"},
                {"txtRate", "13"},
                {"txtInvoiceNo", ""}});
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(), ElementsAre("Invoice # is missing, please enter Invoice #"));
    clerk.type("42");
    // The limit of 30 steps ends the loop if the focus never reaches cmdNew; the expectations
    // after it then fail.
    for (int steps = 0; clerk.focused() != "cmdNew" && steps < 30; ++steps)
        clerk.type("\n");
    EXPECT_EQ(shown(looked), "4819.9|RED BOX|390|13");
    clerk.type("\n");
    EXPECT_THAT(messages.take(), ElementsAre(itemSaved));
    // The grid shows the description that was picked, not the RED BOX typed as the text for the
    // invoice.
    EXPECT_THAT(clerk.rows("dgInvoice"), ElementsAre("RED BOX LARGE|PO-9|390|13"));
}

TEST_P(Invoices, ALineIsRefusedForItsFirstFault) {
    const struct {
        QString box, text, message;
    } faults[] = {
        {"txtTermOfSale", "", "Term of sale is missing, please enter term of sale"},
        {"txtInvoiceNo", "", "Invoice # is missing, please enter Invoice #"},
        {"mskDate", "31042026", "Wrong date, please enter correct date"},
        {"cmbPartyName", "", "Party name is missing, please select party name"},
        {"cmbPartyName", "NOBODY", "Party name not found, please select correct party name"},
        {"cmbPartyName", "CUSTOMERS", "Party name not found, please select correct party name"},
        {"cmbPartyName", "CASH IN HAND", "Party name not found, please select correct party name"},
        {"txtCED", ".", "CED is not a proper number, please enter correct number"},
        {"txtRate", ".", "RATE is not a proper number, please enter correct number"},
    };
    begin(clerk);
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(), ElementsAre("Description is missing, please enter description"));
    for (const auto& fault : faults) {
        // Each round first puts valid values back and then spoils one box, so the message can come
        // from that box alone. CUSTOMERS is refused as a group heading and CASH IN HAND as cash,
        // though both are known accounts.
        clerk.fill({{"txtRate", "5"}, {"txtCED", "0"}, {"txtInvoiceNo", "1"}, {"cmbDescSrNo", "BOX"}});
        clerk.fill({{"mskDate", "05072026"}, {"txtTermOfSale", "CARTONS"}, {"cmbPartyName", "ALPHA MILLS"}});
        clerk.fill(fault.box, fault.text);
        clerk.click("cmdNew");
        EXPECT_THAT(messages.take(), ElementsAre(fault.message));
        EXPECT_EQ(clerk.focused(), fault.box);
    }
    EXPECT_THAT(clerk.rows("dgInvoice"), IsEmpty());
}

TEST_P(Invoices, AnAmountBeyondTheLedgerIsRefusedWhereItIsTyped) {
    const QString tooLarge = " is too large for the ledger, it can hold at most 11 digits";
    begin(clerk);
    // 1,000,000 x 100,000 is 100,000,000,000, twelve digits. Enter in the rate box is enough to be
    // told; no line has to be staged first.
    clerk.fill({{"cmbDescSrNo", "BOX"}, {"txtQuantity", "1000000"}, {"txtRate", "100000"}});
    clerk.type("\n");
    EXPECT_THAT(messages.take(), ElementsAre("AMOUNT" + tooLarge));
    EXPECT_EQ(clerk.focused(), "txtRate");

    // One step lower, 99,999,000,000 fits. The next line is only 1,000,000, but it takes the
    // invoice total to 100,000,000,000, so the net amount is refused and not the line's own
    // amount.
    clerk.fill("txtRate", "99999");
    addItem(clerk, "BOX", "1000000", "99999");
    clerk.fill({{"cmbDescSrNo", "TRAY"}, {"txtQuantity", "1000"}, {"txtRate", "1000"}});
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(), ElementsAre("NET AMOUNT" + tooLarge));
    EXPECT_EQ(clerk.focused(), "txtQuantity");
    EXPECT_THAT(clerk.rows("dgInvoice"), SizeIs(1));

    // A percentage whose tax no amount can hold is named too.
    const std::pair<QString, QString> percentages[] = {
        {"txtRateOfSaleTax", "S.TAX %"}, {"txtFurtherTax", "F.TAX %"}, {"txtCED", "CED"}};
    // Fifteen nines as a percentage make a tax of about ten million million on an amount of 1. As
    // that tax alone is too large, the message names the percentage and not the net amount.
    // Setting the box back to 0 keeps the next round to a single cause.
    for (const auto& [box, caption] : percentages) {
        clerk.fill(
            {{"cmbDescSrNo", "TRAY"}, {"txtQuantity", "1"}, {"txtRate", "1"}, {box, QString(15, '9')}});
        clerk.click("cmdNew");
        EXPECT_THAT(messages.take(), ElementsAre(caption + tooLarge));
        EXPECT_EQ(clerk.focused(), box);
        clerk.fill(box, "0");
    }
    EXPECT_THAT(clerk.rows("dgInvoice"), SizeIs(1));
}

TEST_P(Invoices, AQuantityOrWeightThatTheInvoiceCannotPrintIsRefusedWhereItIsTyped) {
    const QString tooLarge = " is too large for the invoice, it can hold at most 11 digits";
    storeOrderAndChallan();
    // The delivered quantity has twelve digits, while the low price keeps the amount near
    // 10,000,000,000, which the ledger can hold. The quantity is therefore the one thing to
    // refuse.
    db.update("tblDeliveryChallan", {{"Quantity", qint64{999'999'999'999}}}, "Description = 'RED BOX LARGE'");
    db.update("tblPurchaseOrder", {{"UnitPrice", 0.01}}, "Description = 'RED BOX LARGE'");
    begin(clerk);
    // Eleven digits fit, decimals included.
    const std::tuple<QString, QString, QString> figures[] = {{"txtQuantity", "999999999999", "QUANTITY"},
                                                             {"txtQuantity", "1.23456789012", "QUANTITY"},
                                                             {"txtWeight", "100000000000", "WEIGHT"},
                                                             {"txtWeight", "1250000.12345", "WEIGHT"}};
    // All four figures have twelve digits, for example seven before and five after the point in
    // 1250000.12345. The refused text stays in its box for the clerk to correct.
    for (const auto& [box, figure, caption] : figures) {
        clerk.fill(box, figure);
        clerk.type("\n");
        EXPECT_THAT(messages.take(), ElementsAre(caption + tooLarge));
        EXPECT_EQ(clerk.focused(), box);
        EXPECT_EQ(clerk.text(box), figure);
        clerk.fill(box, "0");
    }
    // Both figures have exactly eleven digits and pass, and the tiny rate keeps the amount at
    // 10,000,000.
    clerk.fill({{"cmbDescSrNo", "BOX"},
                {"txtWeight", "1250000.1234"},
                {"txtQuantity", "99999999999"},
                {"txtRate", "0.0001"}});
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(), ElementsAre(itemSaved));

    // A quantity that the challan brings is refused as a typed one is.
    clerk.fill({{"cmbPartyPONo", "PO-9"},
                {"cmbChallanNo", "7"},
                {"cmbDescSrNo", "1 - RED BOX LARGE"},
                {"cmbDemandNo", "D1"}});
    // The look-up shows the twelve digits as delivered; the refusal comes when the line is to be
    // staged.
    EXPECT_EQ(clerk.text("txtQuantity"), "999999999999");
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(), ElementsAre("QUANTITY" + tooLarge));
    EXPECT_EQ(clerk.focused(), "txtQuantity");
    EXPECT_THAT(clerk.rows("dgInvoice"), ElementsAre("BOX||99999999999|0.0001"));
}

TEST_P(Invoices, ALinePickedByItsNumberProposesItsOwnQuantityAndATextTheFirst) {
    // Order PO-5 has CARTON on two demand numbers at two prices; challan 1 delivers it in two equal lines and
    // a third of the other demand number.
    const auto store = [&](const QString& table, db::Record record) {
        // The record is taken by value, so the columns shared by all rows are added to a copy that
        // belongs to this call.
        record.insert(record.end(), {{"PartyCode", alpha.code},
                                     {"PartyName", alpha.name},
                                     {"TitleName", "KORVELS"},
                                     {"VDate", QDate(2026, 7, 1)},
                                     {"Description", "CARTON"}});
        db.insert(table, record);
    };
    for (const auto& [demand, rate] : {std::pair{"DM-24", 12.35}, std::pair{"DM-85", 14.0}})
        store("tblPurchaseOrder", {{"PartyPONo", "PO-5"}, {"DemandNo", demand}, {"UnitPrice", rate}});
    for (const auto& [demand, quantity] :
         {std::pair{"DM-24", 1500}, std::pair{"DM-24", 2000}, std::pair{"DM-85", 500}})
        store("tblDeliveryChallan",
              {{"DeliveryChallanNo", 1}, {"PONo", "PO-5"}, {"DemandNo", demand}, {"Quantity", quantity}});
    begin(clerk);
    clerk.fill({{"cmbPartyPONo", "PO-5"}, {"cmbChallanNo", "1"}});

    // An empty demand means that the box is left as the pick filled it.
    struct Pick {
        QString line, demand, proposed;
    };
    const Pick picks[] = {
        {"2 - CARTON", {}, "CARTON|DM-24|2000|12.35"},
        {"3 - CARTON", {}, "CARTON|DM-85|500|14"},
        {"1 - CARTON", {}, "CARTON|DM-24|1500|12.35"},
        // Once the boxes no longer show the line picked, or without a number, as the texts say.
        {"2 - CARTON", "DM-85", "CARTON|DM-85|500|12.35"},
        {"CARTON", "DM-24", "CARTON|DM-24|1500|12.35"},
    };
    // The picks follow one another in the same window, so each must also replace what the one
    // before it left in the boxes.
    for (const Pick& pick : picks) {
        clerk.fill("cmbDescSrNo", pick.line);
        if (!pick.demand.isEmpty())
            clerk.fill("cmbDemandNo", pick.demand);
        EXPECT_EQ(shown({"cmbDesc", "cmbDemandNo", "txtQuantity", "txtRate"}), pick.proposed)
            << pick.line.toStdString();
    }
}

TEST_P(Invoices, TheItemDetailIsCaptionedWithThePartyInTheBox) {
    begin(clerk);
    addItem(clerk, "BOX", "1", "10");
    // The caption follows the party box at once, even though the staged line was entered for ALPHA
    // MILLS.
    EXPECT_EQ(clerk.widget("dgInvoice").accessibleName(), "ALPHA MILLS ITEM DETAIL");
    clerk.fill("cmbPartyName", "BETA FOODS");
    EXPECT_EQ(clerk.widget("dgInvoice").accessibleName(), "BETA FOODS ITEM DETAIL");
}

TEST_P(Invoices, StagedLinesArePickedChangedAndDeletedOneByOne) {
    storeOrderAndChallan();
    begin(clerk);
    // Number 90 is not the proposed one, and 25 at 10 differs from the challan and the order, so
    // anything looked up again would show.
    clerk.fill({{"txtInvoiceNo", "90"}, {"txtCED", "1"}, {"cmbPartyPONo", "PO-9"}, {"cmbChallanNo", "7"}});
    addItem(clerk, "1 - RED BOX LARGE", "25", "10");
    addItem(clerk, "FREIGHT", "1", "100");

    // Neither the pick nor a walk through the boxes brings back the order's rate or the challan's quantity.
    clerk.fill("cmbTitleName", "ZENITH");
    // F8 and Enter bring the first line back into the boxes, and its own title KORVELS replaces
    // the ZENITH just chosen. The ten Enters then pass the order, challan and description boxes,
    // whose look-ups must not run again.
    clerk.press(Qt::Key_F8);
    clerk.type("\n");
    clerk.click("txtDTRE");
    clerk.type(QString(10, '\n'));
    EXPECT_EQ(clerk.focused(), "txtQuantity");
    EXPECT_EQ(shown({"cmbTitleName", "txtInvoiceNo", "cmbChallanNo", "cmbDesc", "txtQuantity", "txtRate"}),
              "KORVELS|90|7|RED BOX LARGE|25|10");
    clerk.type("35");
    clerk.click("cmdModify");
    EXPECT_THAT(messages.take(), ElementsAre(itemModified));

    addItem(clerk, "DIE", "1", "40");
    // A line just added is still the selected one, so the first click removes DIE without a pick.
    // The second finds nothing selected.
    clerk.click("cmdDelete");
    clerk.click("cmdDelete");
    EXPECT_THAT(messages.take(),
                ElementsAre(itemDeleted, "No Invoice Item is selected, please pick it from the item detail"));
    EXPECT_THAT(clerk.rows("dgInvoice"), ElementsAre("RED BOX LARGE|PO-9|35|10", "FREIGHT|PO-9|1|100"));
    // The CED shown is rounded once from the exact sum: 3.50 and 1.00 make 4.50, shown as 4. The
    // net amount adds lines that are already rounded, 354 and 101, and so comes to 455.
    EXPECT_EQ(totals(), "450|0|4|455");

    // Row 0 is picked each time because the rows below move up after a deletion.
    for (int left = 2; left > 0; --left) {
        clerk.doubleClickRow("dgInvoice", 0);
        clerk.click("cmdDelete");
    }
    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(), ElementsAre(itemDeleted, itemDeleted, noEntry));
    EXPECT_EQ(totals(), "0|0|0|0");
}

TEST_P(Invoices, TheSearchesShareOneGridAndPastDescriptionsLookNothingUp) {
    storeOrderAndChallan();
    storeInvoice({{"ZENITH", 1, day}, beta},
                 {line("TRAY", 1, 1), line("BLUE LABEL", 1, 1), line("TRAY", 2, 1)});
    begin(clerk);
    clerk.fill({{"cmbPartyPONo", "PO-9"}, {"cmbDescSrNo", "large red"}});
    // Escape opens the search, but without a challan there are no lines to look through. Once
    // challan 7 is set, the words match in any order, so "large red" finds RED BOX LARGE.
    clerk.type("\x1b");
    EXPECT_FALSE(clerk.sees("dgSearch"));
    clerk.fill({{"cmbChallanNo", "7"}, {"cmbDescSrNo", "large red"}});
    clerk.type("\x1b");
    EXPECT_THAT(clerk.rows("dgSearch"), ElementsAre("1|RED BOX LARGE|D1|400|PO-9|7"));
    clerk.photograph("frmInvoiceSearch");
    clerk.type("\n");
    EXPECT_EQ(clerk.focused(), "cmbPartyName");

    clerk.fill({{"txtQuantity", "3"}, {"txtRate", "4"}});
    // The box swaps the challan's lines for descriptions of earlier invoices, even those of
    // another title and party. Each is listed once, though TRAY was stored twice. Picking BLUE
    // LABEL leaves the typed 3 and 4 alone, although the challan has that item too.
    clerk.click("chkInvoiceDesc");
    EXPECT_THAT(clerk.items("cmbDescSrNo"), ElementsAre("BLUE LABEL", "TRAY"));
    clerk.type("\nb\n");
    EXPECT_EQ(shown({"cmbDesc", "txtQuantity", "txtRate"}), "BLUE LABEL|3|4");

    // Only what the invoice takes: no group heading and no cash.
    clerk.fill("cmbPartyName", "cash");
    clerk.type("\x1b");
    EXPECT_THAT(clerk.rows("dgSearch"), SizeIs(0));
    // Parts of words are enough: "ta" is found inside BETA.
    clerk.fill("cmbPartyName", "foods ta");
    clerk.type("\x1b");
    EXPECT_THAT(clerk.rows("dgSearch"), ElementsAre("18-10-002|BETA FOODS"));
    clerk.type("\n");
    // Taking another party clears the order number, which belonged to ALPHA MILLS.
    EXPECT_EQ(shown({"cmbPartyName", "txtPartyCode", "cmbPartyPONo"}), "BETA FOODS|18-10-002|");
}

TEST_P(Invoices, TwoClerksKeepTheirOwnLinesAndTheHeaderOnScreenIsSaved) {
    Workstation other{database};
    begin(clerk);
    addItem(clerk, "BOX", "10", "10");
    begin(other, "BETA FOODS");
    addItem(other, "TRAY", "1", "7");
    // Both windows were offered number 1. The first save takes it, so the second is refused and
    // keeps its staged line for another try.
    other.click("cmdModifyInvoice");
    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(), ElementsAre(saved, usedNumber));
    EXPECT_EQ(clerk.focused(), "txtInvoiceNo");

    const std::tuple<QString, QString, QString> faults[] = {
        {"txtInvoiceNo", "", "Invoice # is missing, please enter Invoice #"},
        {"txtInvoiceNo", "0", "The number of a document must be 1 or more"},
        {"mskDate", "0507", "Date is missing, please enter proper date"},
        {"cmbPartyName", "NOBODY", "Party name not found, please select correct party name"},
        {"cmbPartyName", "INVOICE BALANCE", "Party name not found, please select correct party name"},
    };
    for (const auto& [box, text, message] : faults) {
        // cmdNewInvoice and the date put back what the round before spoiled. The staged BOX line
        // survives all the refusals and is saved at the end.
        clerk.click("cmdNewInvoice");
        clerk.fill("mskDate", "09072026");
        clerk.fill(box, text);
        clerk.click("cmdModifyInvoice");
        EXPECT_THAT(messages.take(), ElementsAre(message));
        EXPECT_EQ(clerk.focused(), box);
    }

    // The line was staged for ALPHA MILLS under KORVELS, yet it is stored with the party, title
    // and date on screen at the time of saving. Number 1 is free again because numbers are counted
    // for each title.
    clerk.fill({{"cmbPartyName", "BETA FOODS"}, {"cmbTitleName", "ZENITH"}});
    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_THAT(storedLines(), ElementsAre("KORVELS|1|2026-07-05|BETA FOODS|TRAY|7",
                                           "ZENITH|1|2026-07-09|BETA FOODS|BOX|100"));
    EXPECT_THAT(ledger().mid(2), ElementsAre("ZENITH|1|2026-07-09|BETA FOODS|100",
                                             "ZENITH|1|2026-07-09|INVOICE BALANCE|-100"));
}

TEST_P(Invoices, ModifyingAndDeletingLeaveTheOtherTitlesTwinAlone) {
    // Both invoices have the same number and date and differ in title, so a statement that left
    // out the title would also hit TWIN.
    storeInvoice({{"ZENITH", 1, day}, alpha, 1}, {line("BOX", 10, 10), line("TRAY", 10, 25)});
    storeInvoice({{"KORVELS", 1, day}, alpha}, {line("TWIN", 1, 9)});
    const QStringList twin = ledger().mid(2);
    load("2", "ZENITH");
    EXPECT_THAT(messages.take(), ElementsAre("No Invoice # found, please enter correct Invoice #"));
    EXPECT_EQ(clerk.focused(), "txtShowInvoiceNo");
    clerk.photograph("frmInvoiceLoadPanel");

    load("1", "ZENITH");
    // On a loaded invoice this button keeps the title and number and does not propose a new one.
    clerk.click("cmdNewInvoice");
    EXPECT_EQ(shown({"cmbTitleName", "txtInvoiceNo"}), "ZENITH|1");
    // The CED of 1.00 and 2.50 is shown as 4, rounded from 3.50, while the lines count 101 and 252
    // towards the net 353.
    EXPECT_EQ(totals(), "350|0|4|353");
    clerk.doubleClickRow("dgInvoice", 0);
    failEachStatementOf([&] { clerk.click("cmdDelete"); });
    EXPECT_THAT(messages.take(), ElementsAre(itemDeleted));
    clerk.doubleClickRow("dgInvoice", 0);
    clerk.fill("txtRate", "30");
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(messages.take(), ElementsAre(itemModified));
    clerk.fill(
        {{"txtTermOfSale", "ART WORK"}, {"cmbDescSrNo", "DESIGN"}, {"txtQuantity", "1"}, {"txtRate", "200"}});
    failEachStatementOf([&] { clerk.click("cmdNew"); });
    EXPECT_THAT(messages.take(), ElementsAre(itemSaved));
    failEachStatementOf([&] { clerk.click("cmdModifyInvoice"); });

    EXPECT_THAT(messages.take(), ElementsAre(modified));
    EXPECT_EQ(clerk.focused(), "txtShowInvoiceNo");
    // TRAY is now 10 x 30 plus 1%, which is 303, and DESIGN is 200 plus 2. TRAY still stands
    // before TWIN, so its row was updated and not written anew.
    EXPECT_THAT(storedLines(), ElementsAre("ZENITH|1|2026-07-05|ALPHA MILLS|TRAY|303",
                                           "KORVELS|1|2026-07-05|ALPHA MILLS|TWIN|9",
                                           "ZENITH|1|2026-07-05|ALPHA MILLS|DESIGN|202"));
    EXPECT_EQ(ledger(), QStringList({"ZENITH|1|2026-07-05|ALPHA MILLS|505",
                                     "ZENITH|1|2026-07-05|INVOICE BALANCE|-505"}) +
                            twin);
    // The lines now have two terms of sale, and the ledger text names both.
    EXPECT_THAT(query("SELECT DISTINCT PartyDesc FROM tblPartyBalance WHERE TitleName = 'ZENITH'"),
                ElementsAre("ART WORK, CARTONS"));

    failEachStatementOf([&] { clerk.click("cmdInvoiceNoOkay"); });
    // No yes has been prepared, so the question counts as declined and all three lines stay.
    clerk.click("cmdDeleteInvoice");
    EXPECT_THAT(messages.take(), ElementsAre(deleteQuestion));
    EXPECT_THAT(storedLines(), SizeIs(3));
    failEachStatementOf([&] {
        // The answer is given inside the lambda because a prepared yes serves one question, and
        // each run of the click asks again.
        messages.answerYes();
        clerk.click("cmdDeleteInvoice");
    });
    EXPECT_THAT(messages.take(),
                ElementsAre(deleteQuestion, "i: Invoice has deleted successfully", closeQuestion));
    EXPECT_THAT(storedLines(), ElementsAre("KORVELS|1|2026-07-05|ALPHA MILLS|TWIN|9"));
    EXPECT_EQ(ledger(), twin);
    EXPECT_FALSE(clerk.sees("frOuterInvoice"));
}

TEST_P(Invoices, ALoadedInvoiceKeepsItsPartyAndMovesAsAWhole) {
    begin(clerk, "BETA FOODS");
    addItem(clerk, "TRAY", "1", "7");
    clerk.click("cmdModifyInvoice");
    db.insert("tblTitleName", {{"TitleName", "YOUNGER"}});
    storeInvoice({{"YOUNGER", 5, day}, alpha}, {line("BOX", 10, 10)});
    // The update has no condition and marks the lines of both invoices, so the status can be
    // checked after the move.
    db.update("tblInvoice", {{"Status", "DONE"}});

    load("5", "younger");
    // Going to another title and back must restore the invoice's own number instead of proposing a
    // new one.
    clerk.fill({{"cmbTitleName", "ZENITH"}, {"cmbTitleName", "YOUNGER"}});
    EXPECT_EQ(clerk.text("txtInvoiceNo"), "5");
    clerk.fill({{"cmbTitleName", "KORVELS"}, {"mskDate", "08072026"}});
    // Another invoice takes KORVELS 2 after the window has proposed it, so the first save is
    // refused. Under ZENITH the number 1 is free and the same invoice is accepted.
    storeInvoice({{"KORVELS", 2, day}, beta}, {line("LID", 1, 3)});
    clerk.click("cmdModifyInvoice");
    clerk.fill("cmbTitleName", "ZENITH");
    clerk.click("cmdModifyInvoice");

    EXPECT_THAT(messages.take(), ElementsAre(saved, usedNumber, modified));
    // Title, number and date have all moved while the party is still the loaded ALPHA MILLS. The
    // ledger pair also keeps its place, ahead of the invoice stored later.
    EXPECT_EQ(storedLines().value(1), "ZENITH|1|2026-07-08|ALPHA MILLS|BOX|100");
    EXPECT_THAT(ledger().mid(2, 2), ElementsAre("ZENITH|1|2026-07-08|ALPHA MILLS|100",
                                                "ZENITH|1|2026-07-08|INVOICE BALANCE|-100"));
    EXPECT_THAT(query("SELECT Status FROM tblInvoice WHERE TitleName = 'ZENITH'"), ElementsAre("DONE"));

    clerk.choose("mnuEnterInvoice");
    // The 2 follows ZENITH's invoice 1; under KORVELS that number is already taken.
    EXPECT_EQ(clerk.text("txtInvoiceNo"), "2");
    EXPECT_EQ(totals(), "0|0|0|0");
}

TEST_P(Invoices, WhatAnotherClerkDidToALoadedInvoiceIsNotUndone) {
    // Tries to save and then to delete the stale invoice and expects both to be refused with the
    // database unchanged. The yes is needed so that the deletion gets past its question and
    // reaches the check.
    const auto expectRefusals = [&] {
        const QStringList before = contents(db);
        clerk.click("cmdModifyInvoice");
        messages.answerYes();
        clerk.click("cmdDeleteInvoice");
        const QString gone =
            "Invoice # 1 of KORVELS has changed since it was loaded, so nothing has been written. Please load it again.";
        EXPECT_THAT(messages.take(), ElementsAre(gone, deleteQuestion, gone));
        EXPECT_EQ(contents(db), before);
    };
    storeInvoice({{"KORVELS", 1, day}, alpha}, {line("BOX", 10, 10)});
    load("1", "KORVELS");

    Workstation other{database};
    other.choose("mnuModifyInvoice");
    other.type("1\n05072026\n\n\n\n");
    other.fill("txtRate", "12");
    other.click("cmdModify");
    other.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(), ElementsAre(itemModified, modified));
    expectRefusals();

    // Loading again makes the clerk's copy current, so the next refusal is caused by the deletion
    // alone.
    load("1", "KORVELS");
    other.click("cmdInvoiceNoOkay");
    messages.answerYes();
    other.click("cmdDeleteInvoice");
    EXPECT_EQ(messages.take().value(1), "i: Invoice has deleted successfully");
    expectRefusals();

    // The number that was freed is the next one to be proposed.
    storeInvoice({{"KORVELS", 1, day}, beta}, {line("LID", 1, 3)});
    expectRefusals();
}

TEST_P(Invoices, ALedgerRowChangedInAnotherWindowIsNotUndoneEither) {
    storeInvoice({{"KORVELS", 1, day}, alpha}, {line("BOX", 10, 10)});
    load("1", "KORVELS");

    // Another workstation changes the invoice's posting in the voucher window.
    Workstation other{database};
    other.choose("mnuPModifyJournalVoucher");
    other.fill("cmbModifyVoucherType", "SV");
    other.type("\n1\n05072026\n\n");
    // Both rows get the same amount, so that debit and credit stay equal in the voucher.
    for (int row : {0, 1}) {
        other.doubleClickRow("dgVoucher", row);
        other.fill("txtAmount", "120");
        other.click("cmdModify");
    }
    other.click("cmdModifyVoucher");
    EXPECT_EQ(messages.take().last(), "i: Voucher has modified successfully");

    const QStringList before = contents(db);
    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(
        messages.take(),
        ElementsAre(
            "Invoice # 1 of KORVELS has changed since it was loaded, so nothing has been written. Please load it again."));
    EXPECT_EQ(contents(db), before);
    // The 120 posted by the other workstation must survive; saving the loaded invoice would have
    // put 100 back.
    EXPECT_THAT(ledger(), testing::UnorderedElementsAre("KORVELS|1|2026-07-05|ALPHA MILLS|120",
                                                        "KORVELS|1|2026-07-05|INVOICE BALANCE|-120"));
}

TEST_P(Invoices, SavingAgainRestoresTheLedgerRowsAndKeepsAPaymentMarkedMeanwhile) {
    storeInvoice({{"KORVELS", 1, day}, alpha}, {line("BOX", 10, 10)});
    // The three cases are one posting missing, both missing and both on a wrong date. Each round
    // starts from the ledger that the round before it repaired.
    for (const char* damage : {"DELETE FROM tblPartyBalance WHERE VoucherType = 'SV' AND PartyCR > 0",
                               "DELETE FROM tblPartyBalance WHERE VoucherType = 'SV'",
                               "UPDATE tblPartyBalance SET VDate = '2026-07-09' WHERE VoucherType = 'SV'"}) {
        SCOPED_TRACE(damage);
        db.execute(damage);
        // The damage is done before the load, so it does not count as a change made since then.
        // The payment mark comes after it and must neither block the save nor be overwritten.
        load("1", "KORVELS");
        db.update("tblInvoice", {{"Status", "DONE"}});
        clerk.click("cmdModifyInvoice");
        EXPECT_THAT(messages.take(), ElementsAre(modified));
        EXPECT_THAT(ledger(), testing::UnorderedElementsAre("KORVELS|1|2026-07-05|ALPHA MILLS|100",
                                                            "KORVELS|1|2026-07-05|INVOICE BALANCE|-100"));
    }
    EXPECT_THAT(query("SELECT Status FROM tblInvoice"), ElementsAre("DONE"));
}

TEST_P(Invoices, ClosingAsksFirstAndUnsavedLinesAreDiscarded) {
    begin(clerk);
    addItem(clerk, "BOX", "10", "10");
    // Without a prepared yes the window stays open and keeps its line.
    clerk.click("imgCancel");
    EXPECT_THAT(clerk.rows("dgInvoice"), SizeIs(1));
    // The single yes goes to the question about deleting, which drops the staged line. The
    // question about closing that follows is declined, so the window is still there to report that
    // nothing is left to save.
    messages.answerYes();
    clerk.click("cmdDeleteInvoice");
    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(), ElementsAre(closeQuestion, deleteQuestion, closeQuestion, noEntry));

    addItem(clerk, "BOX", "10", "10");
    messages.answerYes();
    clerk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_THAT(messages.take(), ElementsAre(closeQuestion));
    EXPECT_EQ(clerk.activeWindow(), "");
    // Closing must also empty the staged list of this session, or the discarded line could turn up
    // in the next invoice.
    EXPECT_THAT(sales::stagedLines(clerk.session.db()), IsEmpty());
}

} // namespace
} // namespace qorb::test
