#pragma once

#include "reports/statement_window.h"

namespace qorb::reports {

/// Prints an account's ledger, and the ageing of one party or of all.
class frmPartySearch : public StatementWindow {
public:
    explicit frmPartySearch(Session& session);

private:
    void enableDates();
    /// Only the ageing of all parties can do without one.
    bool wantsParty() const;
    Account party() const;

    ReportRun chosenReport() const;
    ReportRun ledger(const report::Layout& layout, const QString& source, const QString& caption) const;
    ReportRun ageingOfParty() const;
    ReportRun ageingByPeriods() const;
    report::TextObjects partyTexts() const;

    ComboBox cmbPartyName{"cmbPartyName"};
    CodeBox mskPartyCode{"mskPartyCode"};
    PartySearchGrid dgPartySearch{*this, session, "dgPartySearch"};
    OptionButton optLedger{"optLedger", "LEDGER OF ACCOUNT", true};
    OptionButton optLedgerWithSaleTax{"optLedgerWithSaleTax", "LEDGER WITH SALE TAX"};
    OptionButton optAgingPeriod{"optAgingPeriod", "AGING REPORT 30-90 DAYS"};
    OptionButton optAging{"optAging", "AGING REPORT"};
};

} // namespace qorb::reports
