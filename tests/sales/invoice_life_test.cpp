/*
 * Follows one invoice through its whole life by keystrokes and clicks: a title and a challan are
 * entered, then the invoice is saved, printed in six layouts, repriced, paid and deleted. After
 * the save, the payment and the deletion, the total lines of four reports are compared, so a
 * posting that reaches one book but not another shows up. The steps share one workstation and one
 * database and build on the rows left by the step before, so they cannot be reordered.
 */
#include "sales_fixture.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;

/// As it is with no settings file: the company has a name and nothing else, and no title has a letterhead.
const ScratchDatabase& withDefaultCompany(ScratchDatabase& database) {
    database.settings.company = Settings().company;
    return database;
}

class InvoiceLife : public SalesTest {
protected:
    /// The last total line of a report over July.
    QString totalOf(const QString& menu, const QString& option, const QString& button) {
        // Dates are typed as eight digits, day first: 01072026 is 1 July 2026. The report must
        // have printed at least one TOTAL line, because back() has no answer for an empty list.
        user.choose(menu);
        user.click(option);
        user.fill({{"cmbPartyName", alpha.name}, {"mskDateFrom", "01072026"}, {"mskDateTo", "31072026"}});
        user.click(button);
        return user.printed().lines.filter("TOTAL").back();
    }

    /// The ledger, the tax ledger, the sale register and its summary.
    QStringList books() {
        // A braced list is evaluated from left to right, so the sale summary is printed last and
        // is what printed() shows after this call.
        return {totalOf("mnuPPLedgerOfAccount", "optLedger", "cmdPrint"),
                totalOf("mnuPPLedgerOfAccount", "optLedgerWithSaleTax", "cmdPrint"),
                totalOf("mnuViewPrintSaleRegister", "optSaleRegister", "cmdSaleRegister"),
                totalOf("mnuViewPrintSaleRegister", "optSaleSummary", "cmdSaleRegister")};
    }

    void loadInvoice() {
        user.choose("mnuModifyInvoice");
        user.type("1\n05072026\napex\n\n");
    }

    Workstation user{withDefaultCompany(database)};
};
ON_BOTH_ENGINES(InvoiceLife);

TEST_P(InvoiceLife, TheBooksAgreeFromTheChallanToTheDeletion) {
    user.choose("mnuAddTitleName");
    user.type("apex\n\n");
    user.choose("mnuEnterDeliveryChallan");
    user.fill({{"mskDate", "01072026"},
               {"cmbPartyName", alpha.name},
               {"cmbDesc", "CARTON"},
               {"txtQuantity", "400"}});
    user.click("cmdSave");
    EXPECT_EQ(messages.take().filter("i: ").size(), 2);

    user.choose("mnuEnterInvoice");
    user.type("\n05072026\n\ncartons\n17\n\n\n\nalp\n\n1\n\n1\n\n\n\n\n\n\n2.5\n\n");
    user.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(),
                ElementsAre("i: Invoice Item has saved successfully", "i: Invoice has saved successfully"));
    // 400 cartons at 2.50 make 1,000.00 and 17% tax adds 170.00. The 1,170.00 comes on top of the
    // 500.00 DR the party already owed, which gives 1,670.00 DR.
    EXPECT_THAT(books(),
                ElementsAre("TOTAL AND CLOSING BALANCE|1,170.00|0.00|1,670.00 DR",
                            "TOTAL AND CLOSING BALANCE|1,000.00|170.00|0.00|1,670.00 DR",
                            "GRAND TOTAL|1,000.00|170.00|1,170.00", "TOTAL|1,000.00|170.00|1,170.00"));

    user.choose("mnuViewInvoice");
    user.fill({{"txtInvoiceNo", "1"}, {"mskDate", "05072026"}, {"cmbPartyName", alpha.name}});
    for (const char* option : {"optSaleTaxInvoice", "optSaleTaxInvoiceDW", "optInvoiceWithSalesTax",
                               "optInvoice", "optInvoiceWithBalance", "optBill"}) {
        user.click(option);
        user.click("cmdView");
        const Printed printed = user.printed();
        EXPECT_NE(printed.lineWith("NET AMOUNT|1,170.00"), "") << option;
        EXPECT_TRUE(printed.lineWith("For KORVELS").endsWith("For KORVELS")) << option;
    }

    loadInvoice();
    // Enter picks the invoice's line, so that cmdModify has one to change; cmdModifyInvoice then
    // writes the change to the books.
    user.type("\n");
    user.fill("txtRate", "5");
    user.click("cmdModify");
    user.click("cmdModifyInvoice");
    EXPECT_EQ(messages.take().back(), "i: Invoice has modified successfully");
    user.choose("mnuBillWisePayment");
    user.type("alp\n\n01072026\n31072026\n\n");
    user.doubleClickRow("dgPending", 0);
    EXPECT_THAT(books(),
                ElementsAre("TOTAL AND CLOSING BALANCE|2,340.00|0.00|2,840.00 DR",
                            "TOTAL AND CLOSING BALANCE|2,000.00|340.00|0.00|2,840.00 DR",
                            "GRAND TOTAL|2,000.00|340.00|2,340.00", "TOTAL|2,000.00|340.00|2,340.00"));
    // The double click on the pending row is what turns the status to PAID.
    EXPECT_EQ(user.printed().lineWith("ALPHA"),
              "05/07/2026|1|ALPHA MILLS|1|CARTONS|PAID|2,000.00|340.00|2,340.00");

    loadInvoice();
    // The answer must be waiting before the click that asks the question. The question is message
    // 0, so value(1) below is the outcome.
    messages.answerYes();
    user.click("cmdDeleteInvoice");
    EXPECT_EQ(messages.take().value(1), "i: Invoice has deleted successfully");
    EXPECT_THAT(books(), ElementsAre("TOTAL AND CLOSING BALANCE|0.00|0.00|500.00 DR",
                                     "TOTAL AND CLOSING BALANCE|0.00|0.00|0.00|500.00 DR",
                                     "GRAND TOTAL|0.00|0.00|0.00", "TOTAL|0.00|0.00|0.00"));
}

} // namespace
} // namespace qorb::test
