#pragma once

#include "vouchers/cheque_form.h"

namespace qorb::vouchers {

/// Records a cheque that was received and falls due later.
class frmPostDatedCheque : public ChequeForm {
public:
    explicit frmPostDatedCheque(Session& session);

private:
    void save(const Cheque& cheque);

    Button cmdSave{"cmdSave", Picture::Save};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::vouchers
