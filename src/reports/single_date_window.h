#pragma once

#include "core/child_window.h"
#include "platform/report/layout.h"

namespace qorb::reports {

/// Prints the balance sheet or the party position as it stood on a day.
class frmSingleDateReport : public ChildWindow {
public:
    explicit frmSingleDateReport(Session& session);

    void openForBalanceSheet();
    void openForPartyPosition();

private:
    void openFor(const QString& title, const Button& action);
    void showReport(const report::Layout& layout, const QString& source, const QString& formula = {});

    Frame& frOuter = addFrame("PARTY POSITION");
    DateBox mskDate{"mskDate"};
    Button cmdSearch{"cmdSearch", Picture::View};
    Button cmdBalanceSheet{"cmdBalanceSheet", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::reports
