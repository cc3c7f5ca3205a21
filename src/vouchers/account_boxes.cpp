/*
 * Ties a name box to a code box, and clears a code that is left without a name.
 */
#include "vouchers/account_boxes.h"

namespace qorb::vouchers {

AccountBoxes::AccountBoxes(Session& session, const QString& nameBox, const QString& codeBox)
    : name(nameBox), code(codeBox) {
    keepInStep(session, name, code, UnknownCode::ClearsNameWhenLeft);
    code.onLeave([this] {
        if (name.isEmpty())
            code.clear();
    });
}

} // namespace qorb::vouchers
