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
    mskDate.setDate(closingDate(db()).value_or(QDate()));
    open();
    mskDate.focus();
}

void frmClosingDate::save() {
    session.gVoucherDate = mskDate.date();
    saveClosingDate(db(), session.gVoucherDate);
    inform("The process of end year closing date has completed");
}

} // namespace qorb
