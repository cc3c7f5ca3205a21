#pragma once

#include "platform/forms/arrangement.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "vouchers/cheque_book.h"

namespace qorb::vouchers {

/// The boxes in which a voucher line names the post-dated cheque that it settles. Choosing a description
/// shows its number, and the other way round.
class ChequeLink {
public:
    explicit ChequeLink(db::Connection& db);

    Item arrangement();
    /// Lists the waiting cheques. The chosen one stays chosen while it is among them.
    void refill();
    void clear();

    /// Refuses a tick without a cheque.
    Outcome<> check() const;
    /// Nothing without the tick, or when the chosen cheque is not this party's.
    std::optional<ChequeKey> chequeOf(const QString& partyCode) const;

private:
    void showNumber();
    void showDescription();
    bool isChosen(const ChequeKey& cheque) const;

    db::Connection& m_db;
    bool m_refilling = false;
    DropDownList cmbChequeDesc{"cmbChequeDesc"};
    DropDownList cmbCHQVoucherNo{"cmbCHQVoucherNo"};
    CheckBox chkPostDatedCheque{"chkPostDatedCheque", "POSTED CHEQUE"};
};

} // namespace qorb::vouchers
