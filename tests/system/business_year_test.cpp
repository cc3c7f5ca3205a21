// One small business year, from the first account to the opening balances of the next, typed into the windows
// and read back from the printed reports. The books as worked out by hand, debits positive:
//
//                      opening   movements                                                closing
//   OWNERS CAPITAL    -500,000                                                        -500,000.00
//   OFFSET PRESS       300,000                                                         300,000.00
//   STOCK IN HAND                CS 18,000                                              18,000.00
//   ASLAM                        CP 5,000  JV -31,500  CP 26,500                             0.00
//   PAPER HOUSE        -40,000   PS -65,550  BP 90,000                                 -15,550.00
//   DIE WORKS                    OS -6,500                                              -6,500.00
//   ALPHA               25,000   CR -25,000  SV 108,900  OS 8,000  BR -108,900
//                                SV 45,375                                              53,375.00
//   CASH IN HAND        15,000   CR 25,000  CP -11,000.50  CP -26,500                    2,499.50
//   CITY BANK          200,000   BR 108,900  BP -90,000                                218,900.00
//   ---------------------------------------------------------------------------------------------
//   other services               OS 6,500 - 8,000                                       -1,500.00
//   INVOICE BALANCE              SV -108,900  SV -45,375                              -154,275.00
//   PAPER PURCHASES              PS 65,550  CS -18,000                                  47,550.00
//   OFFICE RENT                  CP 6,000.50                                             6,000.50
//   STAFF SALARIES               JV 31,500                                              31,500.00
//                                                                              profit   70,724.50
//
//                      goods                            sales tax 17 %   further 3 %   CED 1 %       net
//   invoice 1          6,000 x 12.50 + 20,000 x 0.75            15,300         2,700       900   108,900
//   invoice 2          3,000 x 12.50                             6,375         1,125       375    45,375
//   purchase           100 x 500 + 20 x 250                      9,350   and freight 1,200        65,550
//   salary             30,000 + (20 hours / 8 - 1 day) x 1,000 = 31,500, less the advance of 5,000

#include "dbmanager/process.h"
#include "system/typist.h"

#include <QDialog>
#include <QRegularExpression>

namespace qorb::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

using Entries = Typist::Entries;

// The masks take eight bare digits, day, month and year, so 01072024 is 1 July 2024. The opening
// balances are dated 30062024, the day before this period, which is why the reports show them as
// brought forward and not as movements.
const Entries wholeYear{{"mskDateFrom", "01072024"}, {"mskDateTo", "30062025"}};
const Entries nextYear{{"mskDateFrom", "01072025"}, {"mskDateTo", "30062026"}};
const QString lineSaved = "Item entry has saved successfully";

/// The lines of the accounts, and the results below them.
const QString figures = R"(^(\d\d-\d\d-\d\d\d|TOTAL|NET \w+|DIFFERENCE.*)\|)";
// A line passes when it ends in a balance with its side, or in a last column of exactly 0.00,
// because a nil balance has no side. "CR 1|OLD BALANCE|25,000.00|0.00" gets in by the second
// alternative alone; the bar before the nought keeps 10.00 from passing as nil.
const QString balances = R"( [DC]R$|\|0\.00$)";

// The customer stands here under the code and name given by renameTheCustomer, and ASLAM is left
// out because his account ends at nil. The lines do not say on which side an amount stands; the
// totals checked beside them do that: 522,050.00 credit against 592,774.50 debit.
const QStringList closingBalances{"10-10-001|OWNERS CAPITAL|500,000.00", "12-10-001|OFFSET PRESS|300,000.00",
                                  "12-11-001|STOCK IN HAND|18,000.00",   "14-10-001|PAPER HOUSE|15,550.00",
                                  "14-10-002|DIE WORKS|6,500.00",        "18-10-005|ALPHA TEXTILES|53,375.00",
                                  "19-10-001|CASH IN HAND|2,499.50",     "19-11-001|CITY BANK|218,900.00"};
// Income comes first, then expenses: 155,775.00 less 85,050.50 leaves the profit of 70,724.50. The
// trial balance shows these lines after the closing balances, the profit and loss account shows
// them alone, and the balance sheet shows just their difference.
const QStringList yearsResults{"20-10-001|OTHER SERVICES INCOME|1,500.00",
                               "20-10-002|INVOICE BALANCE|154,275.00", "20-12-001|PAPER PURCHASES|47,550.00",
                               "21-10-004|OFFICE RENT|6,000.50", "21-10-008|STAFF SALARIES|31,500.00"};

// The helpers are chapters of one story and share the books in the database, so their order
// matters: document numbers are not typed when a document is new, yet later steps ask for challan
// 1 or voucher 1. Accounts are chosen by the first letters of their names, so a new account whose
// name begins like an old one could make "alp" or "city" ambiguous.
class BusinessYear : public BooksTest {
protected:
    // Initialisers may stop after the amount. The side is then empty and finishVoucher leaves the
    // debit/credit box alone, as for the cash vouchers, where the cash side is not typed either.
    struct VoucherLine {
        QString account, description, amount, side;
    };

    // The openings must balance, or the later totals cannot: 300,000 + 25,000 + 200,000 + 15,000
    // in debit equal 500,000 + 40,000 in credit. Accounts used later but not added here, such as
    // office rent and staff salaries, have to be in the new books already.
    void openTheBooks() {
        at->choose("mnuAddTitleName");
        at.enter({{"txtTitleName", "korvels"}});
        at.push("cmdOkay", "Title Name has been saved successfully.");
        at.push("cmdCancel");

        // Codes are typed without their dashes: 1210001 is printed as 12-10-001. Names go in as
        // small letters and are expected in capitals on the reports.
        const struct {
            QString code, name, balance, side;
        } accounts[] = {
            {"1010001", "owners capital", "500000", "CR"}, {"1210001", "offset press", "300000", "DR"},
            {"1211001", "stock in hand", "0", "DR"},       {"1310001", "aslam", "0", "DR"},
            {"1410001", "paper house", "40000", "CR"},     {"1410002", "die works", "0", "DR"},
            {"1810001", "alpha mills", "25000", "DR"},     {"1911001", "city bank", "200000", "DR"},
            {"2012001", "paper purchases", "0", "DR"},
        };
        at->choose("mnuPPartyInfo");
        for (const auto& [code, name, balance, side] : accounts) {
            at.enter({{"mskPartyCode", code},
                      {"txtPartyName", name},
                      {"mskDate", "30062024"},
                      {"txtBalance", balance}});
            at.pick("cmbDBCR", side);
            at.push("cmdPartySave", "Party Info. has added successfully");
        }

        // Cash in hand is not among the accounts added above, so its opening balance is modified
        // instead of being entered with a new account.
        chooseGuarded("mnuPModifyBalance");
        at.enter({{"cmbMPartyName", "cash in h"}, {"mskMDate", "30062024"}, {"txtMBalance", "15000"}});
        at.push("cmdModifyBalance", "The modification process of opening balance has completed");
    }

    // The order comes to 10,000 x 12.50 + 20,000 x 0.75 = 140,000. Its lines become places 1 and
    // 2, by which deliver picks them, and its 10,000 cartons are used up by deliveries of 6,000,
    // 3,000 and, in the next year, 1,000.
    void takeTheOrder() {
        at->choose("mnuEnterPurchaseOrder");
        at.enter({{"txtPartyPONo", "po-77"}, {"mskDate", "01072024"}, {"cmbPartyName", "alp"}});
        at.enter({{"cmbDesc", "carton"},
                  {"txtDemandNo", "d-1"},
                  {"txtQuantity", "10000"},
                  {"txtUnitPrice", "12.5"}});
        at.push("cmdSave", lineSaved);
        // The second item is typed without the order number, date and customer, so this also shows
        // that the window keeps the heading after a save.
        at.enter({{"cmbDesc", "label"},
                  {"txtDemandNo", "d-2"},
                  {"txtQuantity", "20000"},
                  {"txtUnitPrice", "0.75"}});
        at.push("cmdSave", lineSaved);
        at.push(Qt::Key_F10);
        EXPECT_THAT(printed("^TOTAL"), ElementsAre("TOTAL|140,000.00"));

        at->choose("mnuEnterJobCard");
        at.enter({{"mskDate", "02072024"},
                  {"mskIssueDate", "03072024"},
                  {"cmbPartyName", "alp"},
                  {"cmbPartyPONo", "po"},
                  {"cmbJobDetail", "carton"},
                  {"cmbPaper", "art card"},
                  {"txtQuantity", "10000"}});
        at.push("cmdSave", "Job Card detail has saved successfully");
        at.push("cmdPrint");
        // The card is printed before the customer is renamed, hence ALPHA MILLS here and ALPHA
        // TEXTILES in the reports at the end of the year.
        EXPECT_THAT(
            printed("PO-77"),
            ElementsAre(
                "CUSTOMER|ALPHA MILLS|Party P.O. #|PO-77|P.O. date|01/07/2024|CARD|Job card #|1|Date|02/07/2024|Issue date|03/07/2024"));
        at->press(Qt::Key_F4, Qt::ControlModifier);
    }

    void buyThePaper() {
        const QString saved = "Purchase stock has been saved successfully.";
        at->choose("mnuSEnterStock");
        at.enter({{"txtBillNo", "b-7"}, {"mskDate", "05072024"}, {"cmbPartyName", "paper h"}});
        at.enter({{"txtItemDesc", "art card"},
                  {"txtQuantity", "100"},
                  {"txtUnitType", "ream"},
                  {"txtUnitRate", "500"}});
        at.enter({{"txtSaleTax", "17"}, {"txtFreight", "1200"}, {"cmbPurchaseName", "paper p"}});
        at.push("cmdSave", saved);
        // Tax rate and freight are not typed again. The rate must still apply to this item, 17 %
        // of 5,000 being 850 of the 9,350 in the register, while the freight of 1,200 must be
        // counted once for the bill.
        at.enter({{"txtItemDesc", "sticker"}, {"txtQuantity", "20"}, {"txtUnitRate", "250"}});
        at.push("cmdSave", saved);
    }

    // One entry moves three accounts: the customer owes 8,000, the die maker is owed 6,500, and
    // the difference of 1,500 becomes income from other services.
    void haveTheDieMade() {
        at->choose("mnuEnterOtherServices");
        at.enter({{"cmbPartyName", "alp"},
                  {"mskDate", "15082024"},
                  {"txtDescription", "die making"},
                  {"txtReceivedAmount", "8000"},
                  {"txtPaidAmount", "6500"},
                  {"cmbSupplierName", "die"}});
        at.push("cmdOkay", "Other services has saved successfully");
    }

    /// Each line is the item's place in the order, and the quantity.
    void deliver(const QString& date, const Entries& lines) {
        at->choose("mnuEnterDeliveryChallan");
        at.enter({{"mskDate", date}, {"cmbPartyName", "alp"}, {"cmbPartyPONo", "po"}});
        for (const auto& [item, quantity] : lines) {
            at.enter({{"cmbDescSrNo", item}, {"txtQuantity", quantity}});
            at.push("cmdSave", lineSaved);
            // The heading is typed once per challan, so each further line has to start from the
            // item field and not from the top of the window.
            at.goBackTo("cmbDescSrNo");
        }
    }

    /// Each line is the item's place in the challan, and its demand number. Quantities and rates come from
    /// the challan and the order.
    void invoice(const QString& date, const QString& challan, const Entries& lines) {
        // The three rates add up to 21 % of the goods, so 90,000 becomes 108,900. The challan is
        // named by the caller because its number need not be that of the invoice: in the next year
        // challan 3 goes on invoice 1.
        at->choose("mnuEnterInvoice");
        at.enter({{"mskDate", date},
                  {"txtTermOfSale", "printed goods"},
                  {"txtRateOfSaleTax", "17"},
                  {"txtFurtherTax", "3"},
                  {"txtCED", "1"},
                  {"cmbPartyName", "alp"},
                  {"cmbPartyPONo", "po"},
                  {"cmbChallanNo", challan}});
        for (const auto& [item, demand] : lines) {
            at.enter({{"cmbDescSrNo", item}, {"cmbDemandNo", demand}});
            at.push("cmdNew", "Invoice Item has saved successfully");
        }
        // Saving the items one by one does not finish the invoice; F9 saves it as a whole and has
        // its own message. Vouchers are finished in the same way.
        at.push(Qt::Key_F9, "Invoice has saved successfully");
    }

    void voucher(const QString& menuItem, const QString& date, const std::vector<VoucherLine>& lines) {
        at->choose(menuItem);
        finishVoucher(date, lines);
    }

    // Apart from voucher so that bankTheCheque can choose the cheque between opening the window
    // and typing the lines. Where sides are given, the caller has to make debits and credits
    // equal.
    void finishVoucher(const QString& date, const std::vector<VoucherLine>& lines) {
        at.enter({{"mskDate", date}});
        for (const auto& [account, description, amount, side] : lines) {
            at.enter({{"cmbPartyName", account}, {"txtDesc", description}, {"txtAmount", amount}});
            if (!side.isEmpty())
                at.pick("cmbDBCR", side);
            at.push("cmdNew", "Party has Debited/Credited successfully");
        }
        at.push(Qt::Key_F9, "Voucher has saved successfully");
    }

    // The amount is exactly that of invoice 1, so the cheque can settle it in full. Taking it
    // posts nothing to the ledger: checkTheLedgers expects no line for 25 August, only the bank
    // voucher of 30 September.
    void takeTheCheque() {
        at->choose("mnuPostDatedCheque");
        at.enter({{"cmbPartyName", "alp"},
                  {"mskDate", "25082024"},
                  {"mskChequeDate", "30092024"},
                  {"txtDesc", "chq 4711"},
                  {"txtAmount", "108900"},
                  {"cmbBankName", "city"}});
        at.push("cmdSave", "Post dated cheque has saved successfully.");
    }

    // Both the code and the name change, after documents have been written under the old ones. The
    // new name still begins with "alp", so the later steps find the customer by the same letters.
    void renameTheCustomer() {
        at->choose("mnuPModifyPartyInfo");
        at.enter({{"cmbPartyName", "alp"}, {"mskPartyCode", "1810005"}, {"txtPartyName", "alpha textiles"}});
        at.push("cmdPartyModify", "Party Info. has modified successfully");
    }

    void bankTheCheque() {
        at->choose("mnuBankReceivedVoucher");
        at.goBackTo("cmbChequeDesc");
        // Choosing the cheque and ticking the box, which a space does from the keyboard, ties this
        // voucher to the post dated cheque. The cheque report later has to show 108,900.00 as
        // posted and nothing as still post dated.
        at.enter({{"cmbChequeDesc", "c"}, {"chkPostDatedCheque", " "}});
        finishVoucher("30092024",
                      {{"alp", "chq 4711", "108900", "CR"}, {"city", "chq 4711", "108900", "DR"}});

        // The voucher settles the account but not a particular bill, so the invoice is marked as
        // paid here. Invoice 1 is the only one written so far; once invoice 2 existed the grid
        // would hold more than one pending bill.
        at->choose("mnuBillWisePayment");
        at.enter({{"cmbPartyName", "alp"}});
        at.enter(wholeYear);
        at.push("cmdSearch");
        at.push("dgPending");
    }

    /// Loaded and saved as they are, they must post nothing twice, and the paid invoice must stay paid.
    void saveTheOlderDocumentsAgain() {
        // Nothing is compared here beyond the messages. The proof comes later: the ledger must
        // list SV 1, CR 1 and OS 1 once each, and the bill-wise report must still give 108,900.00
        // as paid.
        at->choose("mnuModifyInvoice");
        at.enter({{"txtShowInvoiceNo", "1"}, {"mskDateModifyInvoice", "11082024"}});
        at.push("cmdInvoiceNoOkay");
        at.push(Qt::Key_F9, "Invoice has modified successfully");

        at->choose("mnuPModifyJournalVoucher");
        // CR is here the type of voucher, cash received, as in "CR 1" on the ledger. In cmbDBCR
        // the same letters mean the credit side.
        at.pick("cmbModifyVoucherType", "CR");
        at.enter({{"txtShowVoucherNo", "1"}, {"mskDateModifyVoucher", "20072024"}});
        at.push("cmdVoucherNoOkay");
        at.push(Qt::Key_F9, "Voucher has modified successfully");

        at->choose("mnuModifyOtherServices");
        at.enter({{"txtVoucherNo", "1"}});
        at.push("cmdModify", "Other services has updated successfully");

        at->choose("mnuModifyPostDatedCheque");
        at.enter({{"txtVoucherNo", "1"}});
        at.push("cmdModify", "Post dated cheque has modified successfully.");

        // A job card keeps the name it was written with, so the clerk chooses the customer anew.
        at->choose("mnuModifyJobCard");
        at.goBackTo("txtJobCardNo");
        at.enter({{"txtJobCardNo", "1"}, {"cmbPartyName", "alp"}, {"cmbStatus", "done"}});
        at.push("cmdModify", "Job Card detail has updated successfully");
    }

    void payTheSalary() {
        at->choose("mnuPEmployeeMonthlySalary");
        at.enter({{"cmbEmployeeName", "asl"},
                  {"txtSalary", "30000"},
                  {"mskInDate", "01052025"},
                  {"mskIncrementDate", "01052026"}});
        at.push("cmdNew", "Employee salary has saved successfully");
        voucher("mnuPCashPaidVoucher", "15052025",
                {{"asl", "advance", "5000"}, {"office", "rent", "6000.5"}});

        at->choose("mnuUEmployeeSalary");
        at.enter({{"mskDate", "31052025"},
                  {"cmbEmployeeName", "asl"},
                  {"txtOverTime", "20"},
                  {"txtHolidays", "1"},
                  {"txtAdvance", "5000"}});
        at.push("cmdNew");
        at.push("cmdPrint");
        // Twenty hours are 2.5 days; less one holiday that leaves 1.5 days at 1,000, so 1,500 on
        // top of 30,000. From the 31,500 the advance of 5,000 is taken, and 26,500 remains to be
        // paid.
        EXPECT_THAT(printed("ASLAM"),
                    ElementsAre("1|13-10-001|ASLAM|30,000|20|1|1.5|1,500|31,500|5,000|26,500"));

        // The salary sheet does not touch the accounts, so the clerk posts the wage himself. ASLAM
        // then comes out even: 5,000 advanced and 26,500 paid against 31,500 earned.
        voucher("mnuPJournalVoucher", "31052025",
                {{"staff", "may", "31500", "DR"}, {"asl", "may", "31500", "CR"}});
        voucher("mnuPCashPaidVoucher", "02062025", {{"asl", "salary", "26500"}});
    }

    // The counted paper is moved from purchases to stock, which lowers the year's expense from
    // 65,550 to 47,550. It is dated on the last day so that it still belongs to this year.
    void countTheStock() {
        at->choose("mnuEnterClosingStock");
        at.enter({{"mskDate", "30062025"},
                  {"cmbPartyName", "stock"},
                  {"txtItemDesc", "art card"},
                  {"txtAmount", "18000"},
                  {"cmbPurchaseName", "paper p"}});
        at.push("cmdSave", "Closing stock has been saved successfully.");
    }

    void checkTheInvoices() {
        // The item lines show further tax and CED as one figure, the foot shows them apart. For
        // the cartons 3 % and 1 % of 75,000 make 3,000, and with 12,750 sales tax the line comes
        // to 90,750.
        EXPECT_THAT(printInvoice("optSaleTaxInvoice", "11082024", R"(\|Pcs\||NET AMOUNT)"),
                    ElementsAre("1|CARTON|6,000|Pcs|12.50|75,000|17|12,750|3,000|90,750",
                                "2|LABEL|20,000|Pcs|0.75|15,000|17|2,550|600|18,150",
                                "Value excluding tax|90,000.00|Sales tax|15,300.00|Further tax|2,700.00|"
                                "CED|900.00|NET AMOUNT|108,900.00"));
        // The previous balance is what was owed just before this invoice: the 8,000 for the die,
        // since the opening balance and invoice 1 have been paid by then.
        EXPECT_THAT(
            printInvoice("optInvoiceWithBalance", "01102024", "NET AMOUNT"),
            ElementsAre("Amount|37,500.00|Sales tax|6,375.00|Further tax / CED|1,500.00|"
                        "NET AMOUNT|45,375.00|Previous balance|8,000.00 DR|TOTAL BALANCE|53,375.00 DR"));
    }

    void checkTheStatusReports() {
        const Entries alphasYear = Entries{{"cmbPartyName", "alp"}} + wholeYear;
        // A carton line repeats for each challan, but the ordered quantity stands on the first one
        // alone. The total sets 10,000 ordered against 9,000 delivered, leaving the 1,000 that
        // finishTheOrder sends.
        EXPECT_THAT(print("mnuViewPurchaseOrderStatusReport", {}, alphasYear, "cmdSearch", ",000"),
                    ElementsAre("CARTON|10,000|1|10/08/2024|D-1|6,000", "CARTON|2|20/08/2024|D-1|3,000",
                                "TOTAL OF CARTON|10,000|9,000", "LABEL|20,000|1|10/08/2024|D-2|20,000"));
        EXPECT_THAT(print("mnuViewDeliveryInvoiceStatusReport", {}, wholeYear, "cmdSearch", "PO-77"),
                    ElementsAre("1|10/08/2024|ALPHA TEXTILES|PO-77|CARTON|6,000|1|11/08/2024|6,000",
                                "1|10/08/2024|ALPHA TEXTILES|PO-77|LABEL|20,000|1|11/08/2024|20,000",
                                "2|20/08/2024|ALPHA TEXTILES|PO-77|CARTON|3,000|2|01/10/2024|3,000"));
        EXPECT_THAT(print("mnuBillWisePayment", "optBillWisePayment", alphasYear, "cmdSearch", "^Paid"),
                    ElementsAre("Paid|108,900.00|PENDING|45,375.00"));
        EXPECT_THAT(print("mnuPrintPostDatedCheque", "^Posted"),
                    ElementsAre("Posted|108,900.00|STILL POST DATED|0.00"));
    }

    void checkTheRegisters() {
        // The third figure joins further tax and CED of both invoices: 2,700 + 900 + 1,125 + 375 =
        // 5,100. The summary below goes further and puts all taxes together as 26,775.
        EXPECT_THAT(
            print("mnuViewPrintSaleRegister", "optSaleRegister", wholeYear, "cmdSaleRegister", "^GRAND"),
            ElementsAre("GRAND TOTAL|127,500.00|21,675.00|5,100.00|154,275.00"));
        EXPECT_THAT(
            print("mnuViewSaleRegisterSummary", "optSaleSummary", wholeYear, "cmdSaleRegister", figures),
            ElementsAre("TOTAL|127,500.00|26,775.00|154,275.00"));
        EXPECT_THAT(print("mnuViewPurchaseRegister", {}, wholeYear, "cmdPrint", "^GRAND"),
                    ElementsAre("GRAND TOTAL|55,000.00|9,350.00|1,200.00|65,550.00"));
        EXPECT_THAT(
            print("mnuViewOtherServicesRegister", {}, wholeYear, "cmdOtherServices", "OS 1"),
            ElementsAre("15/08/2024|OS 1|ALPHA TEXTILES|DIE MAKING|DIE WORKS|8,000.00|6,500.00|1,500.00"));
    }

    void checkTheLedgers() {
        // The totals cover the movements of the period without the balance brought forward: 25,000
        // + 162,275 - 133,900 = 53,375. The ledger with sales tax splits the same debits into
        // 140,600 and 21,675.
        EXPECT_THAT(ledger("alp", "optLedger", wholeYear),
                    ElementsAre("BALANCE BROUGHT FORWARD|25,000.00 DR",
                                "20/07/2024|CR 1|OLD BALANCE|25,000.00|0.00",
                                "11/08/2024|SV 1|PRINTED GOODS|108,900.00|108,900.00 DR",
                                "15/08/2024|OS 1|DIE MAKING|8,000.00|116,900.00 DR",
                                "30/09/2024|BR 1|CHQ 4711|108,900.00|8,000.00 DR",
                                "01/10/2024|SV 2|PRINTED GOODS|45,375.00|53,375.00 DR",
                                "TOTAL AND CLOSING BALANCE|162,275.00|133,900.00|53,375.00 DR"));
        EXPECT_THAT(ledger("alp", "optLedgerWithSaleTax", wholeYear),
                    Contains("TOTAL AND CLOSING BALANCE|140,600.00|21,675.00|133,900.00|53,375.00 DR"));
        EXPECT_THAT(ledger("paper h", "optLedger", wholeYear),
                    Contains("TOTAL AND CLOSING BALANCE|90,000.00|65,550.00|15,550.00 CR"));
        EXPECT_THAT(print("mnuCashBookBetweenTwoDates", {}, wholeYear, "cmdPrint", balances),
                    ElementsAre("CASH BROUGHT FORWARD|15,000.00 DR",
                                "20/07/2024|CR 1|18-10-005|ALPHA TEXTILES|OLD BALANCE|25,000.00|40,000.00 DR",
                                "15/05/2025|CP 1|13-10-001|ASLAM|ADVANCE|5,000.00|35,000.00 DR",
                                "15/05/2025|CP 1|21-10-004|OFFICE RENT|RENT|6,000.50|28,999.50 DR",
                                "02/06/2025|CP 2|13-10-001|ASLAM|SALARY|26,500.00|2,499.50 DR",
                                "TOTAL AND CLOSING BALANCE|25,000.00|37,500.50|2,499.50 DR",
                                "CASH IN HAND|2,499.50 DR"));
    }

    void checkTheStatements() {
        EXPECT_EQ(print("mnuTrialBalance", {}, {}, "cmdPrint", figures),
                  closingBalances + yearsResults + QStringList{"TOTAL|677,825.00|677,825.00"});
        EXPECT_EQ(print("mnuProfitAndLoss", {}, wholeYear, "cmdPrint", figures),
                  yearsResults + QStringList({"TOTAL|85,050.50|155,775.00", "NET PROFIT|70,724.50"}));
        // Before the year is closed the sheet is out by exactly the profit. The parentheses around
        // the braced list are needed because the macro would otherwise split its arguments at the
        // comma inside the braces.
        EXPECT_EQ(print("mnuPPBalanceSheet", figures),
                  closingBalances + QStringList({"TOTAL|592,774.50|522,050.00",
                                                 "DIFFERENCE (EXCESS OF ASSETS)|70,724.50"}));
    }

    void backUpAndRestoreAs(const QString& name) {
        const QString file = database.folder.filePath("year.bak");
        // The answer must be laid ready before the menu item is chosen, because the dialog opens
        // during that call. "fileNameEdit" is the name of the input line inside Qt's own file
        // dialog.
        messages.onNextDialog([&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(file);
            dialog.accept();
        });
        at->choose("mnuUBackUp");
        EXPECT_THAT(messages.take(), ElementsAre("i: Congradulation, process of Backup has completed"));

        const Ended restore = InstalledManager(database).run(name, {"--restore", file});
        // A failed restore ends the test with the manager's own errors, instead of letting the
        // next steps fail for want of a database.
        if (restore.status != 0)
            throw Failure(restore.errors);
    }

    // Works on the workstation at which the typist stands, so the test must have moved to the
    // restored copy first. Afterwards the profit has an account of its own, and 522,050.00 +
    // 70,724.50 makes both sides 592,774.50.
    void closeTheYear() {
        chooseGuarded("mnuEndYearProcessing");
        at.enter(nextYear);
        messages.answerYes();
        at->type("\n\n");
        EXPECT_THAT(messages.take().filter("The process of end year has completed"), SizeIs(1));

        EXPECT_EQ(print("mnuPPBalanceSheet", figures),
                  closingBalances + QStringList({"20-01-001|ACCUMULATED PROFIT AND LOSS|70,724.50",
                                                 "TOTAL|592,774.50|592,774.50"}));
    }

    /// The last 1,000 cartons: 12,500 and 21 % of taxes. Challans count on; invoices begin again with 1.
    void finishTheOrder() {
        deliver("05072025", {{"1", "1000"}});
        invoice("07072025", "3", {{"1", "d-1"}});
        EXPECT_THAT(ledger("alp", "optLedger", nextYear),
                    ElementsAre("BALANCE BROUGHT FORWARD|53,375.00 DR",
                                "07/07/2025|SV 1|PRINTED GOODS|15,125.00|68,500.00 DR",
                                "TOTAL AND CLOSING BALANCE|15,125.00|0.00|68,500.00 DR"));
        EXPECT_THAT(
            printInvoice("optInvoiceWithBalance", "07072025", "NET AMOUNT"),
            ElementsAre("Amount|12,500.00|Sales tax|2,125.00|Further tax / CED|500.00|"
                        "NET AMOUNT|15,125.00|Previous balance|53,375.00 DR|TOTAL BALANCE|68,500.00 DR"));
        // The profit is the whole net amount of the invoice, taxes included, as the income account
        // takes it. Anything above 15,125 would mean that results of the closed year had leaked
        // into the new one.
        EXPECT_THAT(print("mnuProfitAndLoss", {}, nextYear, "cmdPrint", "^NET"),
                    ElementsAre("NET PROFIT|15,125.00"));
    }

    // For the menu items that ask for a name and password before their window can be used. Each
    // line break is the Enter key; the last one follows the Enter that ends the password.
    void chooseGuarded(const QString& menuItem) {
        at->choose(menuItem);
        at->type("administrator\nCHANGEME\n\n");
    }

    /// The lines of the newest report that match the pattern. The viewers are closed.
    QStringList printed(const QString& pattern) {
        const QStringList lines = at->printed().lines.filter(QRegularExpression(pattern));
        // Workstation::printed reads the newest viewer, so old ones are removed to keep a later
        // check from reading an earlier report. The lines are copied out before the viewers go.
        qDeleteAll(at->viewers());
        return lines;
    }

    QStringList print(const QString& menuItem, const QString& pattern) {
        at->choose(menuItem);
        return printed(pattern);
    }

    // The option is selected before the entries are typed; an empty one, written as {} by the
    // callers, leaves the window's own choice standing.
    QStringList print(const QString& menuItem, const QString& option, const Entries& entries,
                      const QString& button, const QString& pattern) {
        at->choose(menuItem);
        if (!option.isEmpty())
            at.select(option);
        at.enter(entries);
        at.push(button);
        return printed(pattern);
    }

    /// The one invoice of that day.
    QStringList printInvoice(const QString& option, const QString& date, const QString& pattern) {
        at->choose("mnuViewInvoice");
        at.select(option);
        // The same day at both ends narrows the grid to one row, so pressing it needs no search
        // for the right invoice. Two invoices on one day would break this.
        at.enter({{"mskDateFrom", date}, {"mskDateTo", date}});
        at.push("cmdSearch");
        at.push("dg");
        at.push("cmdView");
        return printed(pattern);
    }

    // Returns just the lines that carry a balance, so headings drop out and the brought forward,
    // movement and closing lines remain in printed order.
    QStringList ledger(const QString& account, const QString& option, const Entries& period) {
        at->choose("mnuPPLedgerOfAccount");
        at.goBackTo("cmbPartyName");
        at.enter({{"cmbPartyName", account}});
        at.select(option);
        at.enter(period);
        at.push("cmdPrint");
        return printed(balances);
    }

    // Calls with a dot type into the window in front, calls with an arrow reach the workstation
    // itself. The helpers go through this one object, so moveTo redirects all of them at once.
    Typist at{clerk, messages};
};
ON_BOTH_ENGINES(BusinessYear);

TEST_P(BusinessYear, IsKeptPrintedAndClosedFromTheKeyboard) {
    openTheBooks();
    takeTheOrder();
    buyThePaper();
    voucher("mnuPCashReceivedVoucher", "20072024", {{"alp", "old balance", "25000"}});
    deliver("10082024", {{"1", "6000"}, {"2", "20000"}});
    invoice("11082024", "1", {{"1", "d-1"}, {"2", "d-2"}});
    haveTheDieMade();
    deliver("20082024", {{"1", "3000"}});
    takeTheCheque();

    // The order, the second challan, the first invoice and the cheque are all still to be found.
    renameTheCustomer();
    bankTheCheque();
    saveTheOlderDocumentsAgain();
    // Written after the rename and the second saving, so it joins the customer's older documents
    // under the new code while invoice 1 is already marked as paid.
    invoice("01102024", "2", {{"1", "d-1"}});

    voucher("mnuBankPaidVoucher", "15102024",
            {{"paper h", "chq 1", "90000", "DR"}, {"city", "chq 1", "90000", "CR"}});
    payTheSalary();
    countTheStock();

    checkTheInvoices();
    checkTheStatusReports();
    checkTheRegisters();
    checkTheLedgers();
    checkTheStatements();

    const QString newYear = database.otherName("Next");
    backUpAndRestoreAs(newYear);
    // Taken from the old database through the test's own connection, after the backup and before
    // the copy is worked on. The comparison at the end shows that closing the copy and trading on
    // in it left the old year unchanged.
    const QStringList oldYear = contents(db);
    Workstation inNewYear(database, newYear);
    // Without this the year end would be run on the old books, since the typist starts at the
    // workstation of the first database.
    at.moveTo(inNewYear);
    closeTheYear();
    finishTheOrder();
    EXPECT_EQ(contents(db), oldYear);
}

} // namespace
} // namespace qorb::test
