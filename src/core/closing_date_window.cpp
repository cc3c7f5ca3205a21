/*
 * Shows the stored closing date and writes a new one over it. Opening takes a held document along
 * with the date, and saving passes it to write() and writeOver(), so that a date changed elsewhere
 * meanwhile is not replaced unseen.
 */
#include "core/closing_date_window.h"

#include "core/closing_date_book.h"

namespace qorb {

frmClosingDate::frmClosingDate(Session& session) : ChildWindow(session, "frmClosingDate", "CLOSING DATE") {
    addFrame("CLOSING DATE", {"frOuterClosingDate", "frClosingDate", "lblClosingDate"})
        .setContent(column({
            panel("Frame6", row({spring(), fields({{lblDate, mskDate}}), spring()})),
            panel("frButton", buttons({cmdClosingOkay, cmdCancel})),
        }));

    cmdClosingOkay.checks({validDate(mskDate)});
    cmdClosingOkay.onClick([this] { save(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmClosingDate::openWithStoredDate() {
    // Held before the date is read: a change in between then gets the save refused, where the
    // other order would match a date that was never shown.
    m_held = heldClosingDate(db());
    mskDate.setDate(closingDate(db()).value_or(QDate()));
    open();
    mskDate.focus();
}

void frmClosingDate::save() {
    session.gVoucherDate = mskDate.date();
    const QDate date = session.gVoucherDate;
    write(
        {.menuItem = "mnuUClosingDate", .held = {&m_held}},
        [&] {
            // The window stays open, and another date can be saved at once.
            return writeOver(db(), m_held, [&](HeldDocument& saved) -> Outcome<> {
                saveClosingDate(db(), date);
                // Without this, the next save would be compared with the date just replaced.
                saved = heldClosingDate(db());
                return {};
            });
        },
        [this] { inform("The process of end year closing date has completed"); });
}

} // namespace qorb
