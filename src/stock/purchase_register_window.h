#pragma once

#include "core/period_window.h"

namespace qorb::stock {

/// Prints the purchase bills of a period.
class frmPurchaseRegister : public PeriodWindow {
public:
    explicit frmPurchaseRegister(Session& session);

private:
    void showRegister();

    Button cmdPrint{"cmdPrint", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::stock
