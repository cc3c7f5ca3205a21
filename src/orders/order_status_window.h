#pragma once

#include "core/period_window.h"

namespace qorb::orders {

/// Prints what one customer has ordered under the current trading title, beside what has been delivered.
class frmPartyPO : public PeriodWindow {
public:
    explicit frmPartyPO(Session& session);

private:
    void search();

    OptionButton optSearchByDate{"optSearchByDate", "SEARCH BY DATE", true};
    OptionButton optSearchByPO{"optSearchByPO", "SEARCH BY P.O #"};
    ComboBox cmbPartyName{"cmbPartyName"};
    CodeBox mskPartyCode{"mskPartyCode"};
    TextBox txtPOFrom{"txtPOFrom", 100, UpperNoQuoteKey};
    TextBox txtPOTo{"txtPOTo", 100, UpperNoQuoteKey};
    Button cmdSearch{"cmdSearch", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::orders
