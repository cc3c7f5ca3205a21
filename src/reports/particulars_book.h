#pragma once

#include "core/accounts.h"
#include "core/period.h"
#include "platform/database/connection.h"

// What a report has to print although no row of its view may carry it.

namespace qorb::reports {

/// The names of the group accounts, by their codes. A group without a heading that holds a fixed account,
/// such as 20-01 after the year's end, is named by the number of its group (NN-NN) after that account.
QMap<QString, QString> groupNames(db::Connection& db);

/// The name that the chart gives the fixed account.
QString nameOfFixed(db::Connection& db, const Account& fixed);

struct Contact {
    QString address;
    QString phone;
};

Contact contactOf(db::Connection& db, const QString& code);

/// What moved the cash account in the period other than cash vouchers, which are all the cash book lists.
Amount cashMovedOutsideBook(db::Connection& db, const Period& period);

} // namespace qorb::reports
