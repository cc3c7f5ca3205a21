#pragma once

#include "core/period_window.h"

namespace qorb::orders {

/// Prints the other-services vouchers of a period.
class frmPrintOtherServices : public PeriodWindow {
public:
    explicit frmPrintOtherServices(Session& session);

private:
    void showRegister();

    Button cmdOtherServices{"cmdOtherServices", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::orders
