#pragma once

#include "core/held_document.h"
#include "core/ledger.h"

namespace qorb::orders {

inline const QString servicesVoucherType = "OS";

/// A service that is bought from a supplier and billed to a customer. The customer is debited, the supplier
/// is credited, and the difference goes to the other-services income account.
struct ServicesVoucher {
    qint64 number = 0;
    QString invoiceNo;
    QDate date;
    QString description;
    QString customerCode;
    /// Both amounts are whole.
    Amount receivable;
    QString supplierCode;
    Amount payable;
    QString careOf;
};

qint64 nextServicesNumber(db::Connection& db);
std::optional<ServicesVoucher> storedServices(db::Connection& db, qint64 number);

struct LoadedServices {
    ServicesVoucher voucher;
    HeldDocument held;
};
/// The voucher, and the copy that its modification and deletion are checked against.
std::optional<LoadedServices> loadServices(db::Connection& db, qint64 number);

/// Returns the number that the voucher was saved under: the next free one when its own has been taken.
Outcome<qint64> addServices(db::Connection& db, ServicesVoucher voucher, const Stamp& stamp);
/// Both refuse a voucher that is not stored, or is stored on or before the closing date, and one that is no
/// longer the voucher held. `held` then holds what was written.
Outcome<> modifyServices(db::Connection& db, const ServicesVoucher& voucher, const Stamp& stamp,
                         HeldDocument& held);
Outcome<> removeServices(db::Connection& db, qint64 number, HeldDocument& held);

} // namespace qorb::orders
