#include "mainwindow/menu_table.h"

namespace qorb {
namespace {

constexpr bool hidden = false;

// clang-format off
constexpr MenuEntry entries[] = {
    {1, "mnuAccount", "&ACCOUNT"},
        {2, "mnuPPartyInfo", "CREATE ACCOUNT", "Ctrl+P"},
        {2, "mnuPModifyPartyInfo", "MODIFY ACCOUNT"},
        {2, "mnuPSep1", "-"},
        {2, "mnuEnterVoucher", "ENTER VOUCHER"},
            {3, "mnuPJournalVoucher", "JOURNAL VOUCHER"},
            {3, "mnuPCashPaidVoucher", "CASH PAID VOUCHER"},
            {3, "mnuPCashReceivedVoucher", "CASH RECEIVED VOUCHER"},
            {3, "mnuBankPaidVoucher", "BANK PAID VOUCHER"},
            {3, "mnuBankReceivedVoucher", "BANK RECEIVED VOUCHER"},
        {2, "mnuPModifyJournalVoucher", "MODIFY VOUCHER"},
        {2, "mnuUSep5", "-"},
        {2, "mnuPostDatedCheque", "POST DATED CHEQUE"},
        {2, "mnuModifyPostDatedCheque", "MODIFY POST DATED CHEQUE"},
        {2, "mnuModifyPostDatedChequeSep", "-"},
        {2, "mnuPDebitCreditAccount", "DEBIT/CREDIT ACCOUNT"},
        {2, "mnuPShowDBCRAccounts", "SHOW DB/CR ACCOUNTS"},
        {2, "mnuPSep4", "-"},
        {2, "mnuPChartOfAccount", "CHART OF ACCOUNT"},
            {3, "mnuChartOfAccountByAccount", "ACCOUNT WISE"},
            {3, "mnuChartOfAccountByName", "NAME WISE"},
        {2, "mnuPTrialBalance", "PARTY BALANCES"},
            {3, "mnuPOpeningBalance", "OPENING BALANCE", "Ctrl+O"},
            {3, "mnuPModifyBalance", "MODIFY BALANCE"},
        {2, "mnuPPrintParty", "VIEW / PRINT REPORTS"},
            {3, "mnuPrintVoucher", "PRINT VOUCHER"},
            {3, "mnuCashAndBanks", "CASH AND BANKS"},
                {4, "mnuCashBookBetweenTwoDates", "CASH BOOK BETWEEN TWO DATES"},
                {4, "mnuCashAndBankUptoDate", "UPTO DATE"},
            {3, "mnuVoucherListing", "VOUCHER LISTING"},
            {3, "mnuRecordTracking", "RECORD TRACKING"},
            {3, "mnuPrintPostDatedCheque", "POST DATED CHEQUE"},
            {3, "mnuPPDebitList", "DEBIT LIST / RECEIVABLE"},
            {3, "mnuPPCreditList", "CREDIT LIST / PAYABALE"},
            {3, "mnuTrialBalance", "TRIAL BALANCE"},
            {3, "mnuPPBalanceSheet", "BALANCE SHEET"},
            {3, "mnuBalanceSheetSingleDate", "BALANCE SHEET SINGLE DATE"},
            {3, "mnuPartyPosition", "PARTY POSITION"},
            {3, "mnuPartyPositionSingleDate", "PARTY POSITION SINGLE DATE"},
            {3, "mnuPPLedgerOfAccount", "LEDGER OF ACCOUNT"},
            {3, "mnuPPLedgerOfAccountVW", "LEDGER OF ACCOUNT VOUCHER WISE"},
            {3, "mnuProfitAndLoss", "PROFIT AND LOSS"},
            {3, "mnuRecoveryReports", "RECOVERY REPORTS"},
            {3, "mnuComparisonReports", "COMPARISON REPORTS"},
                {4, "mnuMonthlyExpenseReport", "MONTHLY EXPENSE REPORT"},
                {4, "mnuMonthlyProfitAndLossReport", "MONTHLY PROFIT AND LOSS REPORT"},
            {3, "mnuAgingReport", "AGING REPORT"},

    {1, "mnuItemCoding", "ITEM CODING"},
        {2, "mnuEnterItemCoding", "ENTER ITEM CODING"},
        {2, "mnuModifyItemCoding", "MODIFY ITEM CODING"},
        {2, "mnuItemCodingSep", "-"},
        {2, "mnuViewItemCoding", "VIEW ITEM CODING"},

    {1, "mnuPurchaseOrder", "PURCHASE ORDER"},
        {2, "mnuEnterPurchaseOrder", "ENTER PURCHASE ORDER"},
        {2, "mnuModifyPurchaseOrder", "MODIFY PURCHASE ORDER"},
        {2, "mnuDeletePurchaseOrder", "DELETE PURCHASE ORDER"},
        {2, "mnuDeletePurchaseOrderSep", "-"},
        {2, "mnuViewPurchaseOrder", "VIEW PURCHASE ORDER"},
        {2, "mnuViewPurchaseOrderStatusReport", "VIEW PURCHASE ORDER STATUS REPORT"},

    {1, "mnuDeliveryChallan", "&DELIVERY CHALLAN"},
        {2, "mnuEnterDeliveryChallan", "ENTER DELIVERY CHALLAN"},
        {2, "mnuModifyDeliveryChallan", "MODIFY DELIVERY CHALLAN"},
        {2, "mnuDeleteDeliveryChallan", "DELETE DELIVERY CHALLAN"},
        {2, "mnuDeleteDeliveryChallanSep", "-"},
        {2, "mnuViewDeliveryChallan", "VIEW DELIVERY CHALLAN"},
        {2, "mnuViewDeliveryInvoiceStatusReport", "VIEW DELIVERY / INVOICE STATUS REPORT"},
        {2, "mnuViewDeliveryChallanSummary", "VIEW DELIVERY CHALLAN SUMMARY"},

    {1, "mnuInvoice", "&INVOICE"},
        {2, "mnuEnterInvoice", "ENTER INVOICE"},
        {2, "mnuModifyInvoice", "MODIFY INVOICE"},
        {2, "mnuModifyInvoiceSep", "-"},
        {2, "mnuViewPrintInvoice", "VIEW SALE TAX INVOICE"},
        {2, "mnuViewPrintBill", "VIEW BILL"},
        {2, "mnuViewInvoice", "VIEW INVOICE"},
        {2, "mnuViewPrintSaleRegister", "VIEW SALE REGISTER"},
        {2, "mnuViewSaleRegisterSummary", "VIEW SALE REGISTER SUMMARY"},
        {2, "mnuViewPrintClientDetail", "VIEW CLIENT DETAIL"},
        {2, "mnuClientDetailSep", "-"},
        {2, "mnuViewPrintSaleSummary", "VIEW SALE SUMMARY"},
        {2, "mnuBillWisePayment", "BILL WISE PAYMENT"},

    {1, "mnuEmployeeSalary", "&EMPLOYEE SALARY"},
        {2, "mnuPEmployeeMonthlySalary", "EMPLOYEE MONTHLY SALARY"},
        {2, "mnuEModifyMonthlySalary", "MODIFY MONTHLY SALARY"},
        {2, "mnuPSep2", "-"},
        {2, "mnuUEmployeeSalary", "EMPLOYEE SALARY"},
        {2, "mnuPModifyEmployeeSalary", "MODIFY EMPLOYEE SALARY"},
        {2, "mnuESep1", "-"},
        {2, "mnuEmployeeList", "VIEW EMPLOYEE LIST"},
        {2, "mnuUViewEmployeeSalary", "VIEW EMPLOYEE SALARY"},

    {1, "mnuStock", "&STOCK"},
        {2, "mnuSEnterStock", "ENTER PURCHASE STOCK", "Ctrl+S"},
        {2, "mnuSModifyStock", "MODIFY PURCHASE STOCK"},
        {2, "mnuDeletePurchaseStock", "DELETE PURCHASE STOCK"},
        {2, "mnuSSep1", "-"},
        {2, "mnuEnterClosingStock", "ENTER CLOSING STOCK"},
        {2, "mnuModifyClosingStock", "MODIFY CLOSING STOCK"},
        {2, "mnuDeleteClosingStock", "DELETE CLOSING STOCK"},
        {2, "mnuSepDelClosingStock", "-"},
        {2, "mnuViewPurchaseRegister", "VIEW PURCHASE REGISTER"},
        {2, "mnuSEmployeeStock", "EMPLOYEE STOCK", "Ctrl+E", hidden},
        {2, "mnuSSep2", "-", "", hidden},
        {2, "mnuSPrintStock", "VIEW STOCK", "", hidden},
        {2, "mnuSEmployeeStockFinished", "EMPLOYEE STOCK FINISHED", "", hidden},
        {2, "mnuSViewEmployeeStock", "VIEW EMPLOYEE STOCK", "", hidden},

    {1, "mnuOtherServices", "&OTHER SERVICES"},
        {2, "mnuEnterOtherServices", "ENTER OTHER SERVICES"},
        {2, "mnuModifyOtherServices", "MODIFY OTHER SERVICES"},
        {2, "mnuModifySep", "-"},
        {2, "mnuViewOtherServicesRegister", "VIEW OTHER SERVICES REGISTER"},

    {1, "mnuJobCard", "&JOB CARD"},
        {2, "mnuEnterJobCard", "ENTER JOB CARD"},
        {2, "mnuModifyJobCard", "MODIFY JOB CARD"},
        {2, "mnuDeleteJobCard", "DELETE JOB CARD"},
        {2, "mnuSep", "-"},
        {2, "mnuViewJobCard", "VIEW JOB CARD"},

    {1, "mnuTitle", "&TITLE"},
        {2, "mnuAddTitleName", "ADD TITLE NAME"},
        {2, "mnuTitleName", "TITLE NAME"},

    {1, "mnuUtilities", "&UTILITIES"},
        {2, "mnuUBackUp", "BACK UP", "Ctrl+B"},
        {2, "mnuUSep1", "-"},
        {2, "mnuUNewUser", "CREATE NEW USER", "Ctrl+N"},
        {2, "mnuUChangePassword", "CHANGE PASSWORD"},
        {2, "mnuUUpdateUser", "UPDATE USER", "Ctrl+U"},
        {2, "mnuUSep2", "-"},
        {2, "mnuUClosingDate", "CLOSING DATE"},
        {2, "mnuEndYearProcessing", "END YEAR PROCESSING"},
        {2, "mnuAbout", "-"},
        {2, "mnuAKorvelsSoft", "KORVELS SOFT", "F1"},
};
// clang-format on

constexpr ShortcutLabel labels[] = {
    {"lblAccounts", "ACCOUNTS", "mnuPPartyInfo", "strip-accounts"},
    {"lblCashReceived", "CASH RECEIVED", "mnuPCashReceivedVoucher", "strip-cash-received"},
    {"lblCashPaid", "CASH PAID", "mnuPCashPaidVoucher", "strip-cash-paid"},
    {"lblCashBook", "CASH BOOK", "mnuCashBookBetweenTwoDates", "strip-cash-book"},
    {"lblReceivable", "RECEIVABLE", "mnuPPDebitList", "strip-receivable"},
    {"lblPayable", "PAYABLE", "mnuPPCreditList", "strip-payable"},
    {"lblLedgerOfAccount", "LEDGER", "mnuPPLedgerOfAccount", "strip-ledger"},
    {"lblSale", "SALE", "mnuEnterInvoice", "strip-sale"},
    {"lblInvoice", "INVOICE", "mnuViewPrintInvoice", "strip-invoice"},
    {"lblPO", "P.O.", "mnuViewPurchaseOrder", "strip-order"},
    {"lblDC", "CHALLAN", "mnuViewDeliveryChallan", "strip-challan"},
    {"lblSaleRegister", "SALE REGISTER", "mnuViewPrintSaleRegister", "strip-register"},
    {"lblSummary", "SUMMARY", "mnuViewPrintSaleSummary", "strip-summary"},
    {"lblPassword", "PASSWORD", "mnuUChangePassword", "strip-password"},
    {"lblHelp", "HELP", "mnuAKorvelsSoft", "strip-help"},
};

} // namespace

std::span<const MenuEntry> menuEntries() {
    return entries;
}

std::span<const ShortcutLabel> shortcutLabels() {
    return labels;
}

} // namespace qorb
