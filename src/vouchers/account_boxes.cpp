#include "vouchers/account_boxes.h"

namespace qorb::vouchers {

AccountBoxes::AccountBoxes(Session& session, const QString& role)
    : name("cmb" + role + "Name"), code("msk" + role + "Code") {
    keepInStep(session, name, code, UnknownCode::ClearsNameWhenLeft);
    code.onLeave([this] {
        if (name.isEmpty())
            code.clear();
    });
}

} // namespace qorb::vouchers
