#pragma once

#include "core/child_window.h"

namespace qorb::parties {

/// Adds a code to the debit/credit list, or takes one out.
class frmDBCRAccount : public ChildWindow {
public:
    explicit frmDBCRAccount(Session& session);

private:
    void add();
    void remove();
    void startOver();

    CodeBox mskPartyCode{"mskPartyCode"};
    Button cmdSave{"cmdSave", Picture::Save};
    Button cmdDelete{"cmdDelete", Picture::Delete};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::parties
