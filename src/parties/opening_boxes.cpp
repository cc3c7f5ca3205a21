/*
 * Turns three boxes into one signed opening balance and back.
 */
#include "parties/opening_boxes.h"

namespace qorb::parties {

OpeningBoxes::OpeningBoxes(const QString& dateName, const QString& balanceName, const QString& sideName)
    : date(dateName), balance(balanceName, 11, DecimalKey), side(sideName, {"DR", "CR"}) {
    date.holds("Date");
    balance.holds("Balance");
    balance.setFixedWidth(date.width());
    side.setFixedWidth(date.width());
    FocusOnShiftKey(side, balance);
}

OpeningBalance OpeningBoxes::read(Session& session) const {
    // Set at each read, before the write is tried, so a refused save leaves the new date in the
    // session too.
    session.gVoucherDate = date.date();
    return {session.gVoucherDate, balanceOnSide(balance.amount(), side.text())};
}

QStringList OpeningBoxes::texts() const {
    return {date.text(), balance.text(), side.text()};
}

void OpeningBoxes::setEnabled(bool enabled) {
    for (QWidget* box : std::initializer_list<QWidget*>{&date, &balance, &side})
        box->setEnabled(enabled);
}

void OpeningBoxes::show(const OpeningBalance& opening) {
    date.setDate(opening.date);
    // The box shows no sign: -250 appears as 250, with the side that sideOf(-250) gives, and
    // read() joins the two again.
    balance.setValue(opening.balance.abs());
    side.setText(sideOf(opening.balance));
}

} // namespace qorb::parties
