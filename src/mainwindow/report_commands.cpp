#include "mainwindow/commands.h"
#include "reports/account_reports.h"
#include "reports/cash_book_window.h"
#include "reports/comparison_window.h"
#include "reports/ledger_window.h"
#include "reports/party_position_window.h"
#include "reports/profit_and_loss_window.h"
#include "reports/recovery_window.h"
#include "reports/single_date_window.h"
#include "reports/trial_balance_window.h"

namespace qorb {

Commands reportCommands() {
    using namespace reports;
    return {
        {"mnuChartOfAccountByAccount", showChartByCode},
        {"mnuChartOfAccountByName", showChartByName},
        {"mnuCashBookBetweenTwoDates", opens<frmCashBook>},
        {"mnuCashAndBankUptoDate", showCashAndBank},
        {"mnuPPDebitList", opensWith(&frmProfitAndLoss::openForDebitList)},
        {"mnuPPCreditList", opensWith(&frmProfitAndLoss::openForCreditList)},
        {"mnuTrialBalance", opensWith(&frmTrialBalance::openWithoutContact)},
        {"mnuPPBalanceSheet", showBalanceSheet},
        {"mnuBalanceSheetSingleDate", opensWith(&frmSingleDateReport::openForBalanceSheet)},
        {"mnuPartyPosition", opens<frmPartyPosition>},
        {"mnuPartyPositionSingleDate", opensWith(&frmSingleDateReport::openForPartyPosition)},
        {"mnuPPLedgerOfAccount", opens<frmPartySearch>},
        {"mnuPPLedgerOfAccountVW", opens<frmPartySearch>},
        {"mnuProfitAndLoss", opensWith(&frmProfitAndLoss::openForProfitAndLoss)},
        {"mnuRecoveryReports", opens<frmRecoveryReports>},
        {"mnuMonthlyExpenseReport", opensWith(&frmComparisonReports::openForExpenses)},
        {"mnuMonthlyProfitAndLossReport", opensWith(&frmComparisonReports::openForProfitAndLoss)},
        {"mnuAgingReport", opens<frmPartySearch>},
    };
}

} // namespace qorb
