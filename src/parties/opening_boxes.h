#pragma once

#include "core/session.h"
#include "platform/forms/boxes.h"

namespace qorb::parties {

/// The date, amount and side of an opening balance.
struct OpeningBoxes {
    OpeningBoxes(const QString& dateName, const QString& balanceName, const QString& sideName);

    /// The date also becomes gVoucherDate.
    OpeningBalance read(Session& session) const;
    /// As they stand, whether they make a balance or not.
    QStringList texts() const;
    /// Whether the user may change what they show.
    void setEnabled(bool enabled);
    void show(const OpeningBalance& opening);

    DateBox date;
    TextBox balance;
    DropDownList side;
};

} // namespace qorb::parties
