/*
 * Checks what a box holds, shows a refusal through the box's own form and leaves the verdict as a
 * flag in the session. The flag is cleared before anything else, so it stays false when a database
 * call throws.
 */
#include "core/checks.h"

#include "core/closing_date_book.h"

namespace qorb {

void ValidateDateMask(Session& session, DateBox& box) {
    session.gDateValid = false;
    const int year = box.text().right(4).toInt();
    const bool leapDay = box.text().startsWith("29/02/") && year % 4 == 0 && year >= DateBox::earliestYear;
    // Completeness comes first, so a half-typed date is reported as missing and not as wrong.
    if (!box.isComplete())
        box.form()->refuse(DateBox::missingDate, box);
    else if (!box.tryDate() && !leapDay)
        box.form()->refuse(DateBox::wrongDate, box);
    else
        session.gDateValid = true;
}

void ValidateYearMask(Session& session, MaskedBox& box) {
    session.gDateValid = false;
    if (!box.isComplete())
        box.form()->refuse("Year is missing, please enter proper year", box);
    else if (box.whole() < DateBox::earliestYear)
        box.form()->refuse(DateBox::wrongDate, box);
    else
        session.gDateValid = true;
}

// Reads the box as a date, so ValidateDateMask() has to pass first.
void CheckClosingDate(Session& session, DateBox& box) {
    session.gDateAfterClosing = false;
    session.gDateAfterClosing =
        !box.form()->refused(checkAfterClosing(session.db(), box.date(), box.objectName()));
}

void CheckPartyName(Session& session, EntryBox& box) {
    session.gPartyNameValid = false;
    const QString field = box.control().widget().objectName();
    session.gPartyNameValid = !box.control().form()->refused(existingParty(session.db(), box.text(), field));
}

} // namespace qorb
