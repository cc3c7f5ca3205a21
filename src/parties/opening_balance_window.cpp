/*
 * Gives an account its first opening balance in one frame and changes an existing one in the
 * other. Each frame keeps a name box and a code box in step and reads its amounts through its own
 * OpeningBoxes. Both saves go through write(), whose work calls openBalance() or modifyBalance().
 * The modification frame also keeps m_held, which is renewed with the displayed row and handed to
 * write() with the change.
 */
#include "parties/opening_balance_window.h"

#include "core/rights_table.h"
#include "parties/opening_balance_book.h"

namespace qorb::parties {
namespace {

constexpr auto balanceMissing = "Balance is missing, please enter balance amount";

// Both frames get the same rows from the boxes they pass, so a label or the order of rows changes
// here for both.
void arrange(Frame& frame, ComboBox& name, CodeBox& code, OpeningBoxes& opening, const Item& buttonRow) {
    frame.setContent(column({
                         fields({
                             {"PARTY NAME:", name},
                             {"PARTY CODE:", code},
                             {"DATE:", opening.date},
                             {"BALANCE:", opening.balance},
                             {"DB/CR:", opening.side},
                         }),
                         buttonRow,
                     }),
                     480);
}

} // namespace

frmOpeningBalance::frmOpeningBalance(Session& session)
    : ChildWindow(session, "frmOpeningBalance", "OPENING BALANCE") {
    setMinimizedCaption("OPENING BALANCE");
    setUpNewFrame();
    setUpModifyFrame();
    // Read at activation, so an account added meanwhile, for instance through cmdAddParty, is in
    // the list on return.
    onActivate([this] { cmbPartyName.setItemsShowingFirst(postableAccountNames(db())); });
}

void frmOpeningBalance::setUpNewFrame() {
    arrange(frOuterOpeningBalance, cmbPartyName, mskPartyCode, m_new,
            buttons({cmdOpeningBalance, cmdAddParty}));
    keepInStep(session, cmbPartyName, mskPartyCode);
    cmdAddParty.serve(*this, frOuterOpeningBalance, &cmbPartyName);

    cmdOpeningBalance.checks({validDate(m_new.date)});
    cmdOpeningBalance.onClick({filled(mskPartyCode, "Party code is missing, please select party code"),
                               filled(m_new.balance, balanceMissing)},
                              [this] { saveNew(); });
}

void frmOpeningBalance::setUpModifyFrame() {
    arrange(frOuterModifyBalance, cmbMPartyName, mskMPartyCode, m_modified,
            buttons({cmdModifyBalance, cmdCancel}));
    keepInStep(session, cmbMPartyName, mskMPartyCode);
    // The same name that loadOpeningRow() gives to heldOpeningBalance() as the field where the
    // account is chosen again.
    mskMPartyCode.holds("PartyCode");
    cmbMPartyName.onChange([this] { loadOpeningRow(); });
    // Leaving the box loads the row even when the name has not changed, so box and hold are
    // renewed together.
    cmbMPartyName.onLeave([this] { loadOpeningRow(); });

    cmdModifyBalance.checks({validDate(m_modified.date)});
    cmdModifyBalance.onClick({filled(mskMPartyCode, "Party code is missing, please enter party code"),
                              filled(m_modified.balance, balanceMissing)},
                             [this] { saveModified(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmOpeningBalance::openForNewBalance() {
    showOnly(frOuterOpeningBalance);
    m_new.date.setDate(QDate::currentDate());
    open();
    cmbPartyName.focus();
}

void frmOpeningBalance::openForModification() {
    showOnly(frOuterModifyBalance);
    cmbMPartyName.setItems(namesWithOpeningRow(db()));
    open();
    cmbMPartyName.focus();
}

void frmOpeningBalance::loadOpeningRow() {
    // Emptied before the early return, so that without a code no hold of the previous account is
    // left for saveModified().
    m_held = HeldDocument();
    if (mskMPartyCode.isEmpty())
        return;
    const QString code = mskMPartyCode.text();
    // The hold is taken before the amounts are read. A change that falls between the two then
    // differs from the hold, instead of old amounts standing under a newer hold.
    m_held = heldOpeningBalance(db(), {code, cmbMPartyName.text()}, "PartyCode");
    const std::optional<OpeningBalance> opening = openingBalanceOf(db(), code);
    m_modified.show(opening.value_or(OpeningBalance()));
    // Without a row the amount is emptied, so that filled() asks for one instead of taking the
    // default as typed.
    if (!opening)
        m_modified.balance.clear();
}

void frmOpeningBalance::saveNew() {
    const QString code = mskPartyCode.text();
    const OpeningBalance opening = m_new.read(session);
    // The work borrows `code` and `opening` by reference, so it has to run before this method
    // returns.
    write(
        {.menuItem = "mnuPOpeningBalance"}, [&] { return openBalance(db(), code, opening, session.stamp()); },
        [this] {
            inform("The process of opening balance has completed");
            clearAll({&cmbPartyName, &m_new.balance});
            cmbPartyName.focus();
        });
}

void frmOpeningBalance::saveModified() {
    const QString code = mskMPartyCode.text();
    const OpeningBalance opening = m_modified.read(session);
    // Two rights count here: mnuPModifyBalance goes with the write itself, while
    // mnuPOpeningBalance decides in modifyBalance() whether a row of 0 may take its first amount.
    write(
        {.menuItem = "mnuPModifyBalance", .held = {&m_held}},
        [&] {
            // The rights as the write has read them again.
            return modifyBalance(db(), code, opening, session.stamp(), mayUse(session, "mnuPOpeningBalance"));
        },
        [this] {
            inform("The modification process of opening balance has completed");
            // This list is not refreshed at activation like cmbPartyName, so it is read again
            // here.
            cmbMPartyName.setItems(namesWithOpeningRow(db()));
            cmbMPartyName.focus();
        });
}

} // namespace qorb::parties
