#include "sales_fixture.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;

class InvoiceLife : public SalesTest {
protected:
    /// The last total line of a report over July.
    QString totalOf(const QString& menu, const QString& option, const QString& button) {
        clerk.choose(menu);
        clerk.click(option);
        clerk.fill({{"cmbPartyName", alpha.name}, {"mskDateFrom", "01072026"}, {"mskDateTo", "31072026"}});
        clerk.click(button);
        return clerk.printed().lines.filter("TOTAL").back();
    }

    /// The ledger, the tax ledger, the sale register and its summary.
    QStringList books() {
        return {totalOf("mnuPPLedgerOfAccount", "optLedger", "cmdPrint"),
                totalOf("mnuPPLedgerOfAccount", "optLedgerWithSaleTax", "cmdPrint"),
                totalOf("mnuViewPrintSaleRegister", "optSaleRegister", "cmdSaleRegister"),
                totalOf("mnuViewPrintSaleRegister", "optSaleSummary", "cmdSaleRegister")};
    }

    void loadInvoice() {
        clerk.choose("mnuModifyInvoice");
        clerk.type("1\n05072026\napex\n\n");
    }
};
ON_BOTH_ENGINES(InvoiceLife);

TEST_P(InvoiceLife, TheBooksAgreeFromTheChallanToTheDeletion) {
    clerk.choose("mnuAddTitleName");
    clerk.type("apex\n\n");
    clerk.choose("mnuEnterDeliveryChallan");
    clerk.fill({{"mskDate", "01072026"},
                {"cmbPartyName", alpha.name},
                {"cmbDesc", "CARTON"},
                {"txtQuantity", "400"}});
    clerk.click("cmdSave");
    EXPECT_EQ(messages.take().filter("i: ").size(), 2);

    clerk.choose("mnuEnterInvoice");
    clerk.type("\n05072026\n\ncartons\n17\n\n\n\nalp\n\n1\n\n\n1\n\n\n\n\n\n\n\n2.5\n\n\n");
    clerk.click("cmdModifyInvoice");
    EXPECT_THAT(messages.take(),
                ElementsAre("i: Invoice Item has saved successfully", "i: Invoice has saved successfully"));
    EXPECT_THAT(books(),
                ElementsAre("TOTAL AND CLOSING BALANCE|1,170.00|0.00|1,670.00 DR",
                            "TOTAL AND CLOSING BALANCE|1,000.00|170.00|0.00|1,670.00 DR",
                            "GRAND TOTAL|1,000.00|170.00|1,170.00", "TOTAL|1,000.00|170.00|1,170.00"));

    loadInvoice();
    clerk.type("\n");
    clerk.fill("txtRate", "5");
    clerk.click("cmdModify");
    clerk.click("cmdModifyInvoice");
    EXPECT_EQ(messages.take().back(), "i: Invoice has modified successfully");
    clerk.choose("mnuBillWisePayment");
    clerk.type("alp\n\n01072026\n31072026\n\n");
    clerk.doubleClickRow("dgPending", 0);
    EXPECT_THAT(books(),
                ElementsAre("TOTAL AND CLOSING BALANCE|2,340.00|0.00|2,840.00 DR",
                            "TOTAL AND CLOSING BALANCE|2,000.00|340.00|0.00|2,840.00 DR",
                            "GRAND TOTAL|2,000.00|340.00|2,340.00", "TOTAL|2,000.00|340.00|2,340.00"));
    EXPECT_EQ(clerk.printed().lineWith("ALPHA"),
              "05/07/2026|1|ALPHA MILLS|1|CARTONS|PAID|2,000.00|340.00|2,340.00");

    loadInvoice();
    messages.answerYes();
    clerk.click("cmdDeleteInvoice");
    EXPECT_EQ(messages.take().value(1), "i: Invoice has deleted successfully");
    EXPECT_THAT(books(), ElementsAre("TOTAL AND CLOSING BALANCE|0.00|0.00|500.00 DR",
                                     "TOTAL AND CLOSING BALANCE|0.00|0.00|0.00|500.00 DR",
                                     "GRAND TOTAL|0.00|0.00|0.00", "TOTAL|0.00|0.00|0.00"));
}

} // namespace
} // namespace qorb::test
