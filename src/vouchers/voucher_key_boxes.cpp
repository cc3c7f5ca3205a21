/*
 * Lays out the panel that asks for a voucher's type, number and date, and checks that type and
 * number are filled in before the caller reads the key from the boxes.
 */
#include "vouchers/voucher_key_boxes.h"

namespace qorb::vouchers {

VoucherKeyBoxes::VoucherKeyBoxes(const QString& typeName, const QString& dateName, Picture okayPicture)
    : type(typeName), date(dateName), okay("cmdVoucherNoOkay", okayPicture) {}

void VoucherKeyBoxes::arrange(Frame& frame, const QString& dateCaption) {
    type.setFixedWidth(date.width());
    number.setFixedWidth(date.width());
    QWidget& boxes =
        panel("Frame4", fields({{"VOUCHER TYPE:", type}, {"VOUCHER #:", number}, {dateCaption, date}}));
    frame.setContent(column({row({spring(), boxes, spring()}), panel("frButton", buttons({okay, cancel}))}));
}

Outcome<> VoucherKeyBoxes::checkFilled() const {
    // The number is tested first, so when both boxes are empty the refusal names the number box.
    if (number.isEmpty())
        return Refusal{"Please enter voucher #, empty field doesn't show any voucher", number.objectName()};
    if (type.isEmpty())
        return Refusal{"Voucher type is missing, please select voucher type", type.objectName()};
    return {};
}

} // namespace qorb::vouchers
