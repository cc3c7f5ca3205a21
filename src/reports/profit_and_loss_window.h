#pragma once

#include "reports/statement_window.h"

namespace qorb::reports {

/// Prints the profit and loss statement, the debit list or the credit list, each from a frame of its own.
class frmProfitAndLoss : public StatementWindow {
public:
    explicit frmProfitAndLoss(Session& session);

    void openForProfitAndLoss();
    void openForDebitList();
    void openForCreditList();

private:
    /// The controls of the debit or the credit list, and what they print.
    struct ListPanel {
        Frame& frame;
        const QString source;
        const report::Layout layout;
        /// Selects the balances on this side.
        const QString allCondition;

        OptionButton optBetweenTwoDates;
        OptionButton optAll;
        DateBox mskDateFrom;
        DateBox mskDateTo;
        Button cmdPrint;
        Button cmdCancel;
    };

    void setUp(ListPanel& list);
    void showList(ListPanel& list);
    ReportRun profitAndLoss() const;

    Frame& frOuterProfitAndLoss =
        addFrame("PROFIT/LOSS", {"frOuterProfitAndLoss", "frProfitAndLoss", "lblProfitAndLoss"});
    OptionButton optProfitAndLoss{"optProfitAndLoss", "PROFIT & LOSS", true};

    Frame& frOuterDebitList = addFrame("DEBIT LIST", {"frOuterDebitList", "frDebitList", "lblDebitList"});
    ListPanel m_debits;
    Frame& frOuterCreditList =
        addFrame("CREDIT LIST", {"frOuterCreditList", "frCreditList", "lblCreditList"});
    ListPanel m_credits;
};

} // namespace qorb::reports
