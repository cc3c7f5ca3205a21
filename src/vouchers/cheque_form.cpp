/*
 * Lays out and reads the boxes that two cheque windows share. A window calls arrange() to place
 * them with its own extra fields and buttons, and storeWith() to tie a button to its write. On a
 * click the boxes are read into a Cheque, which goes to the callback; nothing here writes a cheque
 * to the database.
 */
#include "vouchers/cheque_form.h"

namespace qorb::vouchers {

ChequeForm::ChequeForm(Session& session, const QString& name, const QString& title)
    : ChildWindow(session, name, title) {
    txtVoucherType.setText(chequeType);
    txtVoucherType.setLocked();
    onActivate([this] {
        const QStringList accounts = postableNamesExceptCash(db());
        for (AccountBoxes* boxes : {&m_party, &m_bank}) {
            // Passing the present text back keeps the choice when the list is replaced on
            // activation.
            boxes->name.setItems(accounts, boxes->name.text());
            LookupPartyCode(this->session, boxes->name, boxes->code); // the account may just have been added
        }
    });
}

void ChequeForm::arrange(const std::vector<Field>& lastFields, const Item& buttonRow) {
    txtVoucherType.setFixedWidth(mskDate.width());
    txtVoucherNo.setFixedWidth(mskDate.width());
    txtAmount.setWidthInCharacters(11);
    std::vector<Field> all{
        {"VOUCHER TYPE:", txtVoucherType}, {"VOUCHER #:", txtVoucherNo}, {"PARTY NAME:", m_party.name},
        {"PARTY CODE:", m_party.code},     {"RECEIVING DATE:", mskDate}, {"CHEQUE DATE:", mskChequeDate},
        {"DESCRIPTION:", txtDesc},         {"AMOUNT:", txtAmount},       {"BANK NAME:", m_bank.name},
        {"BANK CODE:", m_bank.code},       {"CARE OF:", cmbCareOf},
    };
    all.insert(all.end(), lastFields.begin(), lastFields.end());
    Frame& frame = addFrame(windowTitle());
    frame.setContent(column({panel("Frame6", fields(all)), panel("frButton", buttonRow)}), 540);
    cmdAddParty.serve(*this, frame, &m_party.name);
}

// The callback gets a cheque read at the time of the click. Its status is still the default POST
// DATED, so a window that lets the user choose one must set it itself.
void ChequeForm::storeWith(Button& button, std::function<void(Cheque)> store) {
    button.checks(
        {knownParty(m_party.name), openDate(mskDate), openDate(mskChequeDate), knownParty(m_bank.name)});
    button.onClick({filled(txtAmount, "Amount is missing, please enter amount")},
                   [this, store = std::move(store)] { store(typedCheque()); });
}

void ChequeForm::clearDescriptionAndAmount() {
    txtDesc.clear();
    txtAmount.setText("0");
}

Cheque ChequeForm::typedCheque() const {
    // Although const, this leaves both dates in the session, and the cheque takes them from there.
    session.gVoucherDate = mskDate.date();
    session.gSecondDate = mskChequeDate.date();
    return {.number = txtVoucherNo.whole(),
            .partyName = m_party.name.text(),
            .received = session.gVoucherDate,
            .due = session.gSecondDate,
            .description = txtDesc.text(),
            .amount = txtAmount.amount(),
            .bankName = m_bank.name.text(),
            .careOf = cmbCareOf.text()};
}

} // namespace qorb::vouchers
