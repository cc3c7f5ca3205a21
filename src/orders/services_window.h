#pragma once

#include "orders/services_form.h"

namespace qorb::orders {

/// Enters a service that was bought from a supplier for a customer.
class frmOtherServices : public ServicesForm {
public:
    explicit frmOtherServices(Session& session);

    void openForToday();

private:
    void proposeNumber();
    void save();
    /// Empties the voucher just saved, so that it cannot be posted twice, and proposes the next number.
    void beginNext();

    Button cmdOkay{"cmdOkay", Picture::Save};
    PartySearchGrid dgSearch{*this, session, "dgSearch"};
};

} // namespace qorb::orders
