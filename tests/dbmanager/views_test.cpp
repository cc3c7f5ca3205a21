/*
 * Checks the report views against a small set of books whose results can be worked out by hand.
 * The fixture posts vouchers and invoices around March 2026 and then writes the period, party and
 * document numbers to tblQTClientInfo, the table from which the views take what to report on. A
 * test states selects with the rows they must give, and changes that table or the books when it
 * needs another case. As the tests share these books, a changed amount or date in the constructor
 * alters expectations in several of them.
 */
#include "platform/database/structure.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

/// A small set of books. The reports are about ALPHA in March 2026.
class Views : public BooksTest {
protected:
    // ALPHA's figures follow from these entries: 1000 - 300 + 40 = 740 before March, 740 + 1200 +
    // 117 = 2057 at its end, and 2057 - 500 = 1557 with the receipt of April. The voucher dates
    // sit on the edges of the ageing ranges: 61, 31 and 30 days before 31 March.
    Views() {
        addAccount("18-10-001", "ALPHA", 1000);
        addAccount("14-10-001", "PAPER MILL", -1000);
        addAccount("18-10-002", "UNLISTED");
        // UNLISTED leaves tblDBCR and the heading 18-10-000 enters it, which lets
        // PartyPositionSingleDate show the heading at 0 and not UNLISTED.
        db.execute("DELETE FROM tblDBCR WHERE PartyCode = '18-10-002'");
        db.insert("tblDBCR", {{"PartyCode", "18-10-000"}});

        addVoucher("CR", {2026, 1, 29}, "19-10-001", "18-10-001", 300); // 61 days before the end
        addVoucher("JV", {2026, 2, 28}, "18-10-001", "14-10-001", 40);  // 31 days
        // 0.1 + 0.2 - 0.3 is not quite zero in binary floating point. Summed exactly, both
        // accounts come to nothing and stay out of the TrialBalance.
        for (const double amount : {0.1, 0.2})
            addVoucher("JV", {2026, 3, 1}, "18-10-002", "21-10-002", Amount::fromDouble(amount));
        addVoucher("JV", {2026, 3, 1}, "21-10-002", "18-10-002", Amount::fromDouble(0.3));
        // Two titles have an invoice number 1. The first carries 30 of further tax.
        addInvoice("ONE", {2026, 3, 1}, {{600, 102}, {400, 68}}, 1200);
        addInvoice("TWO", {2026, 3, 31}, {{100, 17}}, 117);
        addVoucher("CP", {2026, 3, 10}, "21-10-001", "19-10-001", 25);
        addVoucher("CP", {2026, 3, 11}, "14-10-001", "19-10-001", 60);
        addVoucher("CR", {2026, 4, 1}, "19-10-001", "18-10-001", 500);

        // The name is in small letters while the books have ALPHA, so views that go by name must
        // ignore case.
        db.update("tblQTClientInfo", {{"SDate", QDate(2026, 3, 1)},
                                      {"EDate", QDate(2026, 3, 31)},
                                      {"PartyCode", "18-10-001"},
                                      {"PartyName", "alpha"},
                                      {"VoucherNo", 1},
                                      {"InvoiceNo", 1}});
    }

    // Writes one invoice line for each price and posts the total as a single voucher. The total is
    // passed in because it may exceed prices and taxes: 1000 + 170 makes 1170, but ONE is posted
    // at 1200.
    void addInvoice(const QString& title, QDate date, const std::vector<std::pair<int, int>>& pricesAndTaxes,
                    Amount total) {
        for (const auto& [price, tax] : pricesAndTaxes) {
            db.insert("tblInvoice", {{"InvoiceNo", 1},
                                     {"TitleName", title},
                                     {"InvoiceDate", date},
                                     {"PartyCode", "18-10-001"},
                                     {"PartyName", "ALPHA"},
                                     {"Price", price},
                                     {"SaleTaxPayable", tax},
                                     {"ChallanNo", "7"},
                                     {"Description", QString("BOX %1").arg(price)}});
        }
        // A fatal assertion needs a function returning void, so it stands here and not in the
        // constructor. It leaves this function only, and the constructor goes on.
        ASSERT_FALSE(
            TestWriter::transaction(db, [&] {
                return post(db, {"SV", 1, date, title, {{"18-10-001", total, 0}, {"20-10-002", 0, total}}});
            }).refused());
    }

    struct Expectation {
        QString select;
        QStringList rows;
    };

    // Row order is not checked. The select is added to the message, as one call covers many views.
    void expect(const std::vector<Expectation>& expectations) {
        for (const auto& [select, rows] : expectations)
            EXPECT_THAT(query("SELECT " + select), testing::UnorderedElementsAreArray(rows))
                << select.toStdString();
    }
};
ON_BOTH_ENGINES(Views);

// Views of the period count March alone, so ALPHA has 1317. Those named UptoDate take in April too
// and give 1557, while those named SingleDate stop at the end date with 2057. Sums over all
// accounts are 0 because every voucher debits what it credits and the two openings cancel out. The
// ageing columns add up to the balance: 1317 + 40 - 300 + 1000 = 2057.
TEST_P(Views, BalancesAreThoseWorkedOutByHand) {
    const QString accounts = " WHERE PartyCode NOT LIKE '%000'";
    expect({
        {"PartyCode, PartyBalance FROM TrialBalance",
         {"14-10-001|60", "18-10-001|1317", "19-10-001|-85", "20-10-002|-1317", "21-10-001|25"}},
        {"PartyCode, PartyBalance FROM TrialBalanceUptoDate" + accounts,
         {"14-10-001|-980", "18-10-001|1557", "19-10-001|715", "20-10-002|-1317", "21-10-001|25"}},
        {"COUNT(*), SUM(PartyBalance) FROM BalanceSheet", {"20|0"}},
        {"COUNT(*), SUM(PartyBalance) FROM TrialBalanceWithClosing", {"17|0"}},
        {"PartyBalance FROM TrialBalanceProfitAndLossWithClosing", {}},
        {"PartyCode, PartyBalance FROM BalanceSheetSingleDate" + accounts,
         {"14-10-001|-980", "18-10-001|2057", "19-10-001|215", "20-10-002|-1317", "21-10-001|25"}},
        {"PartyCode, PartyBalance FROM ProfitAndLoss", {"20-10-002|-1317", "21-10-001|25"}},
        {"PartyCode, PartyBalance FROM CashAndBankUptoDate",
         {"19-10-000|0", "19-10-001|715", "19-11-000|0", "19-12-000|0"}},
        {"PartyCode, PartyDR, Balance FROM CashVoucher", {"21-10-001|25|300", "14-10-001|60|300"}},
        {"PartyCode, PartyBalance FROM PartyPosition", {"14-10-001|60", "18-10-001|1317"}},
        {"PartyCode, PartyBalance FROM PartyPositionSingleDate",
         {"14-10-001|-980", "18-10-000|0", "18-10-001|2057"}},
        {"PartyCode FROM DebitList", {"14-10-001", "18-10-001"}},
        {"PartyCode FROM CreditList", {}},
        {"PartyCode, OpeningBalance, PartyDR, PartyCR, PartyBalance FROM AllPartiesRecoveryReport",
         {"14-10-001|-1040|60|0|60", "18-10-001|740|1317|0|1317"}},
        {"* FROM AgeingReportPeriod", {"18-10-001|ALPHA|2057|1317|40|-300|1000"}},
        {"* FROM AgingBalance", {"18-10-001|2057"}},
        {"* FROM AgeingDays30 WHERE PartyCode LIKE '18%'", {"18-10-001|1317"}},
        {"* FROM AgeingDays31_60", {"14-10-001|-40", "18-10-001|40"}},
        {"* FROM AgeingDays61_90", {"18-10-001|-300", "19-10-001|300"}},
        {"* FROM AgeingDaysAbove90" + accounts + " AND DaysAbove90 <> 0",
         {"14-10-001|-1000", "18-10-001|1000"}},
    });
}

// Both invoices are SV number 1, so a view that joined ledger and invoice by number alone would
// mix their amounts. LedgerSaleTax takes the tax out of the debit, 1200 - 170 = 1030, and leaves
// the further tax of 30 in it. The Bill of TWO starts from 740 + 1200 = 1940.
TEST_P(Views, LedgersAndBillsTellTitlesApart) {
    expect({
        {"OpeningBalance, VDate, PartyDR FROM Ledger", {"740|2026-03-01|1200", "740|2026-03-31|117"}},
        {"OpeningBalance, PartyDR, SaleTaxPayable FROM LedgerSaleTax", {"740|1030|170", "740|100|17"}},
        {"TitleName, Price, SaleTaxPayable FROM SaleRegisterTaxPayable", {"ONE|1000|170", "TWO|100|17"}},
        {"TitleName, Price, Balance FROM Bill", {"ONE|600|740", "ONE|400|740", "TWO|100|1940"}},
        {"COUNT(*), SUM(OpeningBalance) FROM LedgerLink WHERE PartyCode = '18-10-001'", {"6|0"}},
        {"PartyName, SaleTaxPayable, TotalInvoiceNo FROM SaleSummary", {"ALPHA|187|3"}},
        {"TitleName, Price FROM SaleRegisterSummary", {"ONE|1000", "TWO|100"}},
    });

    // Seen from the sales account the same vouchers are credits, shown whole with no tax taken
    // out.
    db.update("tblQTClientInfo", {{"PartyCode", "20-10-002"}});
    expect({{"PartyDR, SaleTaxPayable, PartyCR FROM LedgerSaleTax", {"0|0|1200", "0|0|117"}}});

    // Nothing was posted in May. The ledgers must still give one row that carries the opening
    // balance, with no SrNo, whereas the SaleRegister is empty.
    db.update("tblQTClientInfo",
              {{"PartyCode", "18-10-001"}, {"SDate", QDate(2026, 5, 1)}, {"EDate", QDate(2026, 5, 31)}});
    expect({{"OpeningBalance, SrNo FROM Ledger", {"1557|NULL"}},
            {"OpeningBalance, SrNo FROM LedgerSaleTax", {"1557|NULL"}},
            {"* FROM SaleRegister", {}}});

    // With no ledger line before the invoice the balance must read 0 and not NULL. The period is
    // still May, so the Bill of March is found by its number and not by date.
    db.execute("DELETE FROM tblPartyBalance WHERE VoucherType <> 'SV'");
    expect({{"Price, Balance FROM Bill WHERE TitleName = 'ONE'", {"600|0", "400|0"}}});
}

TEST_P(Views, EveryViewReadsTheSameInAnotherDateStyle) {
    if (GetParam() == db::Engine::Sqlite)
        GTEST_SKIP() << "SQLite keeps a date as text of one form";
    // As psql reads them with PGDATESTYLE set. A row as JSON writes its dates in one form whatever the style.
    const auto everyView = [this] {
        QStringList all;
        // The view's name goes in front of its rows, so a difference can be traced to its view,
        // and ORDER BY gives both readings the same order.
        for (const QString& view : db::Structure(db).views())
            all << view
                << query(QString("SELECT CAST(row_to_json(V) AS text) FROM %1 V ORDER BY 1").arg(view));
        return all;
    };
    const QStringList iso = everyView();
    // From here dates turn into text as 01/03/2026 and no longer as 2026-03-01. A view that
    // compares or cuts up dates as text would now give other rows.
    db.execute("SET DateStyle = 'SQL, DMY'");
    EXPECT_EQ(everyView(), iso);
}

// The order says po-1 and the challans PO-1, yet they meet. BOX 600 was delivered on two challans
// and so appears twice; LABELS was never delivered and appears once with NULL. The invoice holds
// its challan number as the text "7", which must meet the number 7.
TEST_P(Views, DocumentsMeetByTheirTexts) {
    for (const char* description : {"BOX 600", "LABELS"})
        db.insert("tblPurchaseOrder", {{"PartyPONo", "po-1"},
                                       {"PartyName", "ALPHA"},
                                       {"TitleName", "ONE"},
                                       {"Description", description}});
    for (const int challan : {7, 8}) {
        db.insert("tblDeliveryChallan", {{"DeliveryChallanNo", challan},
                                         {"PONo", "PO-1"},
                                         {"PartyName", "ALPHA"},
                                         {"TitleName", "ONE"},
                                         {"Description", "BOX 600"}});
    }
    db.insert("tblPartyBalanceEmpty", {{"VDate", QDate::currentDate().addDays(-45)}});
    expect({
        {"PODesc, DeliveryChallanNo FROM PoDcStatus", {"BOX 600|7", "BOX 600|8", "LABELS|NULL"}},
        {"DeliveryChallanNo, InvoiceNo FROM DcInvoiceStatus", {"7|1", "8|NULL"}},
        {"Days FROM AgingReport", {"45"}},
    });
}

} // namespace
} // namespace qorb::test
