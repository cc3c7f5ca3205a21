#include "parties/opening_boxes.h"

namespace qorb::parties {

OpeningBoxes::OpeningBoxes(const QString& dateName, const QString& balanceName, const QString& sideName)
    : date(dateName), balance(balanceName, 11, DecimalKey), side(sideName, {"DR", "CR"}) {
    date.holds("Date");
    balance.setFixedWidth(date.width());
    side.setFixedWidth(date.width());
    FocusOnShiftKey(side, balance);
}

OpeningBalance OpeningBoxes::read(Session& session) const {
    session.gVoucherDate = date.date();
    return {session.gVoucherDate, balanceOnSide(balance.amount(), side.text())};
}

void OpeningBoxes::show(const OpeningBalance& opening) {
    date.setDate(opening.date);
    balance.setValue(opening.balance.abs());
    side.setText(sideOf(opening.balance));
}

} // namespace qorb::parties
