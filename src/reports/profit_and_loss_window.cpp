/*
 * Serves three reports from one window: each open method shows its own frame through showOnly, and
 * the buttons of that frame print its report. The debit and credit lists share setUp and showList,
 * which take what differs between them from a ListPanel. The profit and loss frame uses the
 * inherited date boxes and buttons, while each panel has its own.
 */
#include "reports/profit_and_loss_window.h"

#include "reports/account_reports.h"
#include "reports/balance_layouts.h"

namespace qorb::reports {

// Each panel keeps a reference to its frame, so the header must declare frOuterDebitList and
// frOuterCreditList before m_debits and m_credits: members are initialised in order of
// declaration. The conditions split balances by sign: 500 belongs to the debit list, -500 to the
// credit list and 0 to neither.
frmProfitAndLoss::frmProfitAndLoss(Session& session)
    : StatementWindow(session, "frmProfitAndLoss", "DEBIT / CREDIT LIST"),
      m_debits{.frame = frOuterDebitList,
               .source = "DebitList",
               .layout = crDebitList(),
               .allCondition = "{TrialBalanceUptoDate.PartyBalance} > 0",
               .optBetweenTwoDates = OptionButton("optDebitList", "DEBIT LIST BETWEEN TWO DATES", true),
               .optAll = OptionButton("optAllDebit", "ALL RECEIVABLE"),
               .mskDateFrom = DateBox("mskDebitDateFrom"),
               .mskDateTo = DateBox("mskDebitDateTo"),
               .cmdPrint = Button("cmdDebitList", Picture::View),
               .cmdCancel = Button("cmdDebitCancel", Picture::Cancel)},
      m_credits{.frame = frOuterCreditList,
                .source = "CreditList",
                .layout = crCreditList(),
                .allCondition = "{TrialBalanceUptoDate.PartyBalance} < 0",
                .optBetweenTwoDates = OptionButton("optCreditList", "CREDIT LIST BETWEEN TWO DATES", true),
                .optAll = OptionButton("optAllCredit", "ALL PAYABLE"),
                .mskDateFrom = DateBox("mskCreditDateFrom"),
                .mskDateTo = DateBox("mskCreditDateTo"),
                .cmdPrint = Button("cmdCreditList", Picture::View),
                .cmdCancel = Button("cmdCreditCancel", Picture::Cancel)} {
    frOuterProfitAndLoss.setContent(
        column({options({optProfitAndLoss}), periodFields(), buttons({cmdPrint, cmdCancel})}));
    cmdPrint.checks({soundPeriod()});
    cmdPrint.onClick([this] { showReport(profitAndLoss()); });

    setUp(m_debits);
    setUp(m_credits);
}

// The handlers keep a reference to the panel, which holds because both panels are members of the
// window. The panel's dates are passed to soundPeriod explicitly, as the version without arguments
// would check the profit and loss boxes.
void frmProfitAndLoss::setUp(ListPanel& list) {
    list.frame.setContent(column({
        options({list.optBetweenTwoDates, list.optAll}),
        fields({{"DATE FROM:", list.mskDateFrom}, {"DATE TO:", list.mskDateTo}}, 2),
        buttons({list.cmdPrint, list.cmdCancel}),
    }));
    proposePeriod(list.mskDateFrom, list.mskDateTo);
    enableWith(list.optBetweenTwoDates, {&list.mskDateFrom, &list.mskDateTo});

    list.cmdPrint.checks({soundPeriod(list.mskDateFrom, list.mskDateTo)});
    list.cmdPrint.onClick([this, &list] { showList(list); });
    list.cmdCancel.onClick([this] { unload(); });
}

void frmProfitAndLoss::openForProfitAndLoss() {
    setWindowTitle("PROFIT & LOSS");
    showOnly(frOuterProfitAndLoss);
    open();
}

void frmProfitAndLoss::openForDebitList() {
    showOnly(frOuterDebitList);
    open();
}

void frmProfitAndLoss::openForCreditList() {
    showOnly(frOuterCreditList);
    open();
}

// With optAll chosen the date boxes are disabled and not read; the panel's sign condition picks
// the balances from accounts 14-10-000 to 18-99-999 instead.
void frmProfitAndLoss::showList(ListPanel& list) {
    if (list.optAll.isChecked())
        return runReport(session, balancesUptoDate(db(), list.optAll.caption(), {"14-10-000", "18-99-999"},
                                                   list.allCondition));
    list.mskDateFrom.focus();
    runReport(session, byAccounts(db(), {.layout = list.layout,
                                         .source = list.source,
                                         .caption = list.frame.title(),
                                         .period = Period{list.mskDateFrom.date(), list.mskDateTo.date()}}));
}

ReportRun frmProfitAndLoss::profitAndLoss() const {
    return byAccounts(db(), {.layout = crProfitAndLoss(),
                             .source = "ProfitAndLoss",
                             .caption = "PROFIT & LOSS",
                             .period = period()});
}

} // namespace qorb::reports
