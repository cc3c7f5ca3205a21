#include "reports/profit_and_loss_window.h"

#include "reports/account_reports.h"
#include "reports/balance_layouts.h"

namespace qorb::reports {

frmProfitAndLoss::ListPanel::ListPanel(const QString& side, const QString& allCaption, report::Layout layout,
                                       QString allCondition)
    : source(side + "List"), title(side.toUpper() + " LIST"), layout(std::move(layout)),
      allCondition(std::move(allCondition)),
      optBetweenTwoDates("opt" + source, title + " BETWEEN TWO DATES", true),
      optAll("optAll" + side, allCaption), mskDateFrom("msk" + side + "DateFrom"),
      mskDateTo("msk" + side + "DateTo"), cmdPrint("cmd" + source, Picture::View),
      cmdCancel("cmd" + side + "Cancel", Picture::Cancel) {}

frmProfitAndLoss::frmProfitAndLoss(Session& session)
    : StatementWindow(session, "frmProfitAndLoss", "DEBIT / CREDIT LIST"),
      m_debits("Debit", "ALL RECEIVABLE", crDebitList(), "{TrialBalanceUptoDate.PartyBalance} > 0"),
      m_credits("Credit", "ALL PAYABLE", crCreditList(), "{TrialBalanceUptoDate.PartyBalance} < 0") {
    frOuterProfitAndLoss.setContent(
        column({options({optProfitAndLoss}), periodFields(), buttons({cmdPrint, cmdCancel})}));
    cmdPrint.checks({soundPeriod()});
    cmdPrint.onClick([this] { showReport(profitAndLoss()); });

    setUp(frOuterDebitList, m_debits);
    setUp(frOuterCreditList, m_credits);
}

void frmProfitAndLoss::setUp(Frame& frame, ListPanel& list) {
    frame.setContent(column({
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

void frmProfitAndLoss::showList(ListPanel& list) {
    if (list.optAll.isChecked())
        return runReport(session, balancesUptoDate(db(), list.optAll.caption(), {"14-10-000", "18-99-999"},
                                                   list.allCondition));
    list.mskDateFrom.focus();
    runReport(session, byAccounts(db(), {.layout = list.layout,
                                         .source = list.source,
                                         .caption = list.title,
                                         .period = Period{list.mskDateFrom.date(), list.mskDateTo.date()}}));
}

ReportRun frmProfitAndLoss::profitAndLoss() const {
    return byAccounts(db(), {.layout = crProfitAndLoss(),
                             .source = "ProfitAndLoss",
                             .caption = "PROFIT & LOSS",
                             .period = period()});
}

} // namespace qorb::reports
