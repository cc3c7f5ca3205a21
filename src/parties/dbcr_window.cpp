/*
 * Adds a party code to the debit/credit list or removes it, each as a write under the same menu
 * item. Both buttons demand a complete code first.
 */
#include "parties/dbcr_window.h"

#include "parties/dbcr_book.h"

namespace qorb::parties {

frmDBCRAccount::frmDBCRAccount(Session& session)
    : ChildWindow(session, "frmDBCRAccount", "DEBIT/CREDIT ACCOUNT") {
    setMinimizedCaption("DR / CR ACCOUNTS");
    addFrame("DB/CR ACCOUNT", {"frOuterDBCR", "frDBCR", "lblDBCR"})
        .setContent(column({
            fields({{"PARTY CODE:", mskPartyCode}}),
            panel("frButton", buttons({cmdSave, cmdDelete, cmdCancel})),
        }));

    const Check wholeCode = complete(mskPartyCode, "Party Code is missing, Enter proper party code");
    cmdSave.onClick({wholeCode}, [this] { add(); });
    cmdDelete.onClick({wholeCode}, [this] { remove(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmDBCRAccount::add() {
    // Copied before the write, so the code stored is the one that stood in the box at the click.
    const QString code = mskPartyCode.text();
    write(
        {.menuItem = "mnuPDebitCreditAccount"}, [&] { return addToList(db(), code); },
        [this] {
            inform("Account code has added in debited/credited list successfully");
            startOver();
        });
}

void frmDBCRAccount::remove() {
    const QString code = mskPartyCode.text();
    const bool removed = write(
        {.menuItem = "mnuPDebitCreditAccount"}, [&] { return removeFromList(db(), code); },
        [this] {
            inform("Account Code has deleted successfully");
            startOver();
        });
    // After a success the function above has already started over, so this covers the failed
    // removal: the box is emptied either way. A refused add() differs, as it leaves the code
    // standing.
    if (!removed)
        startOver();
}

void frmDBCRAccount::startOver() {
    mskPartyCode.clear();
    mskPartyCode.focus();
}

} // namespace qorb::parties
