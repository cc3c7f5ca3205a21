#pragma once

#include "core/child_window.h"

namespace qorb {

/// Sets the date up to which the books are closed.
class frmClosingDate : public ChildWindow {
public:
    explicit frmClosingDate(Session& session);

    /// Only for an administrator who has just identified.
    void openWithStoredDate();

private:
    void save();

    Label lblDate{"lblDate", "CLOSING DATE"};
    DateBox mskDate{"mskDate"};
    Button cmdClosingOkay{"cmdClosingOkay", Picture::Okay};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
    /// The closing date as shown, or as last saved here.
    HeldDocument m_held;
};

} // namespace qorb
