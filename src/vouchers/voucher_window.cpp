/*
 * Runs one window for both new and posted vouchers, told apart by m_loaded: while it is empty, a
 * save posts a new voucher, and once it is set, a save or deletion works on the stored voucher it
 * names. Lines are staged in a draft, and each change to the books goes through write() with a
 * guard, followed by a step that makes the window ready again. For a posted voucher the key panel
 * comes first, then load() stages its lines, and a finished modification leads back to the panel.
 */
#include "vouchers/voucher_window.h"

namespace qorb::vouchers {

frmJournalVoucher::frmJournalVoucher(Session& session) : VoucherEditor(session) {
    setMinimizedCaption("ENTER VOUCHER");
    onUnload([this] { return confirmClosing(); });

    m_wanted.arrange(frOuterVoucherNo, "VOUCHER DATE:");
    m_wanted.okay.checks({validDate(m_wanted.date)});
    m_wanted.okay.onClick({passes([this] { return m_wanted.checkFilled(); })}, [this] { load(); });
    m_wanted.cancel.onClick([this] { unload(); });

    // An empty debit total is taken as the sign that no line has been entered.
    const Check somethingEntered = [this] { return !txtTotalDebit.isEmpty() || refuse(nothingEntered); };
    cmdModifyVoucher.checks({passes([this] { return checkTypedKey(); })});
    // One button serves both kinds of save. m_loaded is read at the click, not when the button is
    // wired up.
    cmdModifyVoucher.onClick({somethingEntered, validDate(mskDate), numberFilled()},
                             [this] { m_loaded ? saveLoaded() : saveNew(); });
    cmdDeleteVoucher.onClick([this] { deleteWholeVoucher(); });
}

// New vouchers

void frmJournalVoucher::OpenVoucherEntry(const QStringList& types) {
    session.gJournalMode = Mode::New;
    // If an earlier key stayed here, saving the new voucher would overwrite the one loaded before.
    m_loaded.reset();
    beginDraft();
    setWindowTitle("JOURNAL VOUCHER");
    setCashVisible(true);
    showOnly(frOuterVoucher);

    m_cheque.clear();
    cmbPartyName.clear();
    mskDate.setDate(QDate::currentDate());
    cmbVoucherType.setItemsShowingFirst(types);
    beginNewVoucher();
    if (isVisible()) // no activation will follow
        refillLists();
    open();
    mskDate.focus();
}

void frmJournalVoucher::beginNewVoucher() {
    proposeNumber();
    showPreviousCash(cashInHand(db()));
}

void frmJournalVoucher::saveNew() {
    // Read once, so that the proposal, the posting and the message about the number all speak of
    // the same key.
    const VoucherKey key = header();
    // Without a proposal, which a lost connection may have kept from being made, the number shown is still
    // the one proposed for the voucher saved before.
    const qint64 proposed = m_proposals.value(key.type, key.number);
    write(
        {.menuItem = writingItem(), .held = m_draft.heldCheques()},
        [&] { return postVoucher(db(), m_draft, key, proposed, session.stamp()); },
        [this, key](qint64 number) {
            // The posted number may differ from the one shown, say 13 for 12, so both are passed
            // on.
            informOfRenumbering(key.number, number);
            inform("Voucher has saved successfully");

            cmbVoucherType.focus();
            beginDraft();
            beginNewVoucher();
            showAccountBalance();
        });
}

QString frmJournalVoucher::writingItem() const {
    // A modification has its own menu item whatever the voucher's type. A new voucher takes the
    // item of its type, or the journal's when the type is not listed.
    if (m_loaded)
        return "mnuPModifyJournalVoucher";
    const auto entering = newVoucherItems.find(cmbVoucherType.text());
    return entering == newVoucherItems.end() ? "mnuPJournalVoucher" : entering->second;
}

Guard frmJournalVoucher::loadedGuard() const {
    Guard guard{.menuItem = writingItem(), .held = m_draft.heldCheques()};
    // The guard gets the address, not a copy, so m_held must outlive it.
    guard.held.push_back(&m_held);
    return guard;
}

// Posted vouchers

void frmJournalVoucher::openForModification() {
    session.gJournalMode = Mode::Modify;
    setWindowTitle("MODIFY VOUCHER");
    mskDate.setDate(QDate::currentDate());
    askForVoucher();
    m_wanted.type.setItems(voucherTypes(db()), m_wanted.type.text());
    open();
}

void frmJournalVoucher::askForVoucher() {
    m_loaded.reset();
    showOnly(frOuterVoucherNo);
    m_wanted.type.focus();
    beginDraft();
}

void frmJournalVoucher::load() {
    const VoucherKey key = m_wanted.read();
    session.gVoucherDate = key.date;
    const Outcome<LoadedVoucher> loaded = loadVoucher(db(), key);
    // The editor's boxes have not been touched yet, so a refusal leaves the user at the key panel.
    if (refused(loaded))
        return;
    showPreviousCash(cashInHand(db(), key.date));
    mskDate.setDate(key.date);
    cmbVoucherType.setItemsShowingFirst({key.type});
    txtVoucherNo.setValue(key.number);
    // Only once the lines are staged does the window hold the voucher.
    beginDraft(loaded->lines, [this, key, held = loaded->held] {
        showAccountBalance();
        m_loaded = key;
        // Captured as a copy, because the local result of load() may be gone by the time the lines
        // are staged.
        m_held = held;
        showOnly(frOuterVoucher);
        dgVoucher.focus();
        sayIfClosed({key.date});
    });
}

/// A date or number that cannot be read is left to the checks of the click.
Outcome<> frmJournalVoucher::checkTypedKey() {
    if (!m_loaded || !mskDate.tryDate() || txtVoucherNo.isEmpty())
        return {};
    session.gWorkDate = m_loaded->date;
    return checkNewKey(db(), *m_loaded, header());
}

void frmJournalVoucher::saveLoaded() {
    // The two keys differ in role: *m_loaded says which voucher is replaced, header() where it
    // goes, so one save can also change its date or number.
    write(
        loadedGuard(), [&] { return repostVoucher(db(), m_draft, *m_loaded, header(), session.stamp()); },
        [this] {
            inform("Voucher has modified successfully");
            setCashVisible(false);
            askForVoucher();
        });
}

// Ending

void frmJournalVoucher::deleteWholeVoucher() {
    if (!confirm("Are you sure you want to delete this voucher"))
        return;
    // A loaded voucher has to be removed from the books; a new one exists only as a draft, so
    // emptying that is enough.
    if (m_loaded) {
        write(
            loadedGuard(), [&] { return deleteVoucher(db(), m_draft, *m_loaded); },
            [this] {
                inform("Voucher has deleted successfully");
                // Clears m_loaded, so the window does not keep the key of a voucher that is gone.
                askForVoucher();
                unload();
            });
    } else {
        beginDraft();
        cmbPartyName.focus();
        unload();
    }
}

bool frmJournalVoucher::confirmClosing() {
    // Asked before anything is emptied, so that a "no" leaves the draft as it was.
    if (!confirm("Are you sure you want to close this voucher"))
        return false;
    // The window closes even when the database is out of reach; the next opening empties the work table too.
    attempt([this] { beginDraft(); });
    return true;
}

} // namespace qorb::vouchers
