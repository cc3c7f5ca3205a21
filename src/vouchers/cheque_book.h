#pragma once

#include "core/held_document.h"
#include "core/ledger.h"

// Post-dated cheques. They are kept beside the ledger and post nothing.

namespace qorb::vouchers {

inline const QString chequeType = "PD";
inline const QString chequeWaiting = "POST DATED";
inline const QString chequeSettled = "POSTED";
inline const Refusal chequeNotFound{"Voucher # not found, please enter another.", "VoucherNo"};

struct Cheque {
    qint64 number = 0;
    QString partyName;
    QDate received;
    QDate due;
    QString description;
    Amount amount;
    QString bankName;
    QString careOf;
    QString status = chequeWaiting;
};

qint64 nextChequeNumber(db::Connection& db);
std::optional<Cheque> chequeWithNumber(db::Connection& db, qint64 number);

/// The rows of the cheques of the number, as a write over them holds them.
HeldDocument heldCheque(db::Connection& db, qint64 number);

struct LoadedCheque {
    Cheque cheque;
    HeldDocument held;
};
/// The cheque, and the copy that its modification and deletion are checked against.
std::optional<LoadedCheque> loadCheque(db::Connection& db, qint64 number);

// These write as part of the caller's transaction.

/// Returns the cheque's number: the next free one when its own has been taken meanwhile.
Outcome<qint64> addCheque(db::Connection& db, const Cheque& cheque, const Stamp& stamp);
/// Both refuse a cheque that is not stored, or whose dates lie on or before the closing date, and one that
/// is no longer the cheque held. `held` then holds what was written.
Outcome<> modifyCheque(db::Connection& db, const Cheque& cheque, const Stamp& stamp, HeldDocument& held);
Outcome<> deleteCheque(db::Connection& db, qint64 number, HeldDocument& held);

/// How a voucher line names a cheque.
struct ChequeKey {
    QString partyCode;
    QString description;
    qint64 number = 0;
};

/// The cheques that no voucher has settled, by number.
std::vector<ChequeKey> waitingCheques(db::Connection& db);
bool isRecorded(db::Connection& db, const ChequeKey& cheque);
void setChequeStatus(db::Connection& db, const ChequeKey& cheque, const QString& status);

} // namespace qorb::vouchers
