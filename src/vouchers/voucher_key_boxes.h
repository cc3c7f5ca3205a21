#pragma once

#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/child_form.h"
#include "vouchers/draft_book.h"

namespace qorb::vouchers {

/// The panel that asks which voucher is to be modified or printed.
struct VoucherKeyBoxes {
    VoucherKeyBoxes(const QString& typeName, const QString& dateName, Picture okayPicture);

    static Frame::Names frameNames() { return {"frOuterVoucherNo", "frVoucherNo", "lblVoucherNo"}; }
    void arrange(Frame& frame, const QString& dateCaption);

    /// Refuses a missing number or type.
    Outcome<> checkFilled() const;
    VoucherKey read() const { return {type.text(), number.whole(), date.date()}; }

    DropDownList type;
    TextBox number{"txtShowVoucherNo", 11, DigitsOnlyKey};
    DateBox date;
    Button okay;
    Button cancel{"cmdVoucherNoCancel", Picture::Cancel};
};

} // namespace qorb::vouchers
