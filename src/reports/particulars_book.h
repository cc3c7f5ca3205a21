#pragma once

#include "core/period.h"
#include "platform/database/connection.h"

// What a report has to print although no row of its view may carry it.

namespace qorb::reports {

/// The names of the group accounts, by their codes.
QMap<QString, QString> groupNames(db::Connection& db);

struct Contact {
    QString address;
    QString phone;
};

Contact contactOf(db::Connection& db, const QString& code);

/// What moved the cash account in the period other than cash vouchers, which are all the cash book lists.
Amount cashMovedOutsideBook(db::Connection& db, const Period& period);

} // namespace qorb::reports
