#pragma once

#include "orders/services_form.h"

namespace qorb::orders {

/// Loads an other-services voucher by its number, and rewrites or deletes it with its ledger rows.
class frmModifyOtherServices : public ServicesForm {
public:
    explicit frmModifyOtherServices(Session& session);

private:
    Check numberFilled();
    void LoadOtherServices();
    void showVoucher(const ServicesVoucher& voucher);
    void modify();
    void remove();

    Button cmdModify{"cmdModify", Picture::Modify};
    Button cmdDelete{"cmdDelete", Picture::Delete};
    /// The voucher shown, as loaded or as last modified here.
    HeldDocument m_held;
};

} // namespace qorb::orders
