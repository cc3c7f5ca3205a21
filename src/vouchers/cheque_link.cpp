/*
 * Keeps a description box and a number box pointing at the same waiting cheque. Changing or
 * leaving either box looks up its partner and fills the other, while refill() replaces both lists
 * with those handlers muted. The tick decides whether the pair counts: check() refuses a ticked
 * line with an empty box, and chequeOf() yields the key only if it is recorded for the given
 * party.
 */
#include "vouchers/cheque_link.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace qorb::vouchers {

ChequeLink::ChequeLink(db::Connection& db) : m_db(db) {
    cmbChequeDesc.onChange([this] { showNumber(); });
    cmbChequeDesc.onLeave([this] { showNumber(); });
    cmbCHQVoucherNo.onChange([this] { showDescription(); });
    cmbCHQVoucherNo.onLeave([this] { showDescription(); });
}

Item ChequeLink::arrangement() {
    return row({stretched(fields({{"CHQ DESC:", cmbChequeDesc}}), 5),
                stretched(fields({{"VOUCHER #:", cmbCHQVoucherNo}}), 2), chkPostDatedCheque});
}

void ChequeLink::refill() {
    QStringList descriptions;
    QStringList numbers;
    for (const ChequeKey& cheque : waitingCheques(m_db)) {
        descriptions << cheque.description;
        numbers << QString::number(cheque.number);
    }
    // The number identifies the choice, as descriptions can repeat. With numbers 4, 7, 9 and 7
    // chosen the index is 1; a number no longer listed gives -1, for which value() returns an
    // empty string, so both boxes go blank.
    const qsizetype chosen = numbers.indexOf(cmbCHQVoucherNo.text());
    const QScopedValueRollback refilling(m_refilling, true);
    cmbChequeDesc.setItems(descriptions, descriptions.value(chosen));
    cmbCHQVoucherNo.setItems(numbers, numbers.value(chosen));
}

void ChequeLink::clear() {
    chkPostDatedCheque.setChecked(false);
    clearAll({&cmbChequeDesc, &cmbCHQVoucherNo});
}

Outcome<> ChequeLink::check() const {
    if (!chkPostDatedCheque.isChecked())
        return {};
    if (cmbChequeDesc.isEmpty())
        return Refusal{"Enter cheque description, empty or blank description is not allowed.", "ChequeDesc"};
    if (cmbCHQVoucherNo.isEmpty())
        return Refusal{"Enter cheque voucher #, empty or blank voucher # is not allowed.", "CHQVoucherNo"};
    return {};
}

std::optional<ChequeKey> ChequeLink::chequeOf(const QString& partyCode) const {
    const ChequeKey cheque{partyCode, cmbChequeDesc.text(), cmbCHQVoucherNo.whole()};
    if (chkPostDatedCheque.isChecked() && isRecorded(m_db, cheque))
        return cheque;
    return std::nullopt;
}

void ChequeLink::showNumber() {
    if (m_refilling || cmbChequeDesc.isEmpty())
        return;
    const std::vector<ChequeKey> waiting = waitingCheques(m_db);
    // Of several cheques with one description, any can be chosen by its number.
    if (std::ranges::any_of(waiting, [this](const ChequeKey& cheque) { return isChosen(cheque); }))
        return;
    // The list goes by number, so the lowest wins: if cheques 4 and 7 are both RENT, choosing RENT
    // shows 4, but a 7 already shown is left alone by the test above.
    const auto first = std::ranges::find(waiting, cmbChequeDesc.text(), &ChequeKey::description);
    cmbCHQVoucherNo.setText(first == waiting.end() ? QString() : QString::number(first->number));
}

void ChequeLink::showDescription() {
    if (m_refilling || cmbCHQVoucherNo.isEmpty())
        return;
    const std::optional<Cheque> cheque = chequeWithNumber(m_db, cmbCHQVoucherNo.whole());
    // A settled or unknown number blanks the description, which check() then refuses on a ticked
    // line.
    cmbChequeDesc.setText(cheque && cheque->status == chequeWaiting ? cheque->description : QString());
}

bool ChequeLink::isChosen(const ChequeKey& cheque) const {
    return cheque.description == cmbChequeDesc.text() && cheque.number == cmbCHQVoucherNo.whole();
}

} // namespace qorb::vouchers
