#pragma once

#include "vouchers/cheque_form.h"

namespace qorb::vouchers {

/// Corrects a recorded cheque, sets its status by hand, or deletes it.
class frmModifyPostDatedCheque : public ChequeForm {
public:
    explicit frmModifyPostDatedCheque(Session& session);

private:
    void loadCheque();
    void showCareOf(const QString& name);
    void finish(const QString& message);
    void clearCheque();

    bool m_hasLoaded = false;
    /// The cheque shown, as loaded or as last modified here.
    HeldDocument m_held;
    DropDownList cmbStatus{"cmbStatus", {chequeWaiting, chequeSettled}};
    Button cmdModify{"cmdModify", Picture::Modify};
    Button cmdDelete{"cmdDelete", Picture::Delete};
};

} // namespace qorb::vouchers
