/*
 * Lets the user pick a period and prints the cash vouchers in it. A click builds a run that joins
 * the voucher rows with three texts the rows can't supply: the cash brought forward, the name of
 * the cash account, and the cash moved by other entries.
 */
#include "reports/cash_book_window.h"

#include "reports/ledger_layouts.h"
#include "reports/particulars_book.h"

namespace qorb::reports {

frmCashBook::frmCashBook(Session& session) : StatementWindow(session, "frmCashBook", "CASH BOOK") {
    addFrame("CASH BOOK").setContent(column({periodFields(), buttons({cmdPrint, cmdCancel})}));

    cmdPrint.checks({soundPeriod()});
    cmdPrint.onClick([this] { showReport(cashBook()); });
}

ReportRun frmCashBook::cashBook() const {
    // The layout uses this only when the period has no vouchers; otherwise it takes the figure
    // from the Balance field of the rows.
    const Amount broughtForward =
        accountBalance(db(), fixed_accounts::cashInHand.code, period().from).value_or(0);
    return {.layout = crCashBook(),
            .source = "CashVoucher",
            .caption = "CASH BOOK",
            .period = period(),
            .texts = {{"BroughtForwardText", broughtForward.toString()},
                      {"CashNameText", nameOfFixed(db(), fixed_accounts::cashInHand)},
                      {"OtherEntriesText", cashMovedOutsideBook(db(), period()).toString()}}};
}

} // namespace qorb::reports
