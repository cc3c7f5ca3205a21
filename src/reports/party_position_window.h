#pragma once

#include "reports/statement_window.h"

namespace qorb::reports {

/// Prints the movement of a range of accounts in a period, or the balances of the customers or suppliers.
class frmPartyPosition : public StatementWindow {
public:
    explicit frmPartyPosition(Session& session);

private:
    ReportRun position() const;

    OptionButton optBetweenTwoDates{"optBetweenTwoDates", "PARTY POSITION BETWEEN TWO DATES", true};
    OptionButton optCustomers{"optCustomers", "CUSTOMERS POSITION UPTO DATE"};
    OptionButton optPurchaser{"optPurchaser", "PURCHASER POSITION UPTO DATE"};
    CodeBox mskCodeFrom{"mskCodeFrom"};
    CodeBox mskCodeTo{"mskCodeTo"};
};

} // namespace qorb::reports
