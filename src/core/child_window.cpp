/*
 * Gives windows their checks as closures that run later, on what the boxes hold then. Boxes are
 * captured by reference, so they must outlive the checks made for them. The date and party checks
 * take their answer from the session's flags, while filled() and complete() are built on
 * require(). After a write, awaitCommit() settles a commit whose answer was lost.
 */
#include "core/child_window.h"

#include "core/checks.h"
#include "core/closing_date_book.h"
#include "platform/forms/messages.h"

#include <algorithm>

namespace qorb {

ChildWindow::ChildWindow(Session& session, const QString& name, const QString& caption)
    : ChildForm(*session.workspace, name, caption), session(session) {}

Check ChildWindow::validDate(DateBox& box) {
    return [this, &box] {
        ValidateDateMask(session, box);
        return session.gDateValid;
    };
}

Check ChildWindow::validYear(MaskedBox& box) {
    return [this, &box] {
        ValidateYearMask(session, box);
        return session.gDateValid;
    };
}

Check ChildWindow::openDate(DateBox& box) {
    return [this, &box] {
        // The closing date is compared only with a valid date, so the user gets one message and
        // not two.
        if (!validDate(box)())
            return false;
        CheckClosingDate(session, box);
        return session.gDateAfterClosing;
    };
}

Check ChildWindow::knownParty(EntryBox& box) {
    return [this, &box] {
        CheckPartyName(session, box);
        return session.gPartyNameValid;
    };
}

Check ChildWindow::filled(EntryBox& box, const QString& message) {
    return require([&box] { return !box.isEmpty(); }, message, box.control());
}

Check ChildWindow::complete(MaskedBox& box, const QString& message) {
    return require([&box] { return box.isComplete(); }, message, box);
}

Check ChildWindow::require(std::function<bool()> condition, const QString& message, Control& culprit) {
    return [this, condition = std::move(condition), message, &culprit] {
        return condition() || refuse(message, culprit);
    };
}

Check ChildWindow::passes(std::function<Outcome<>()> rule) {
    return [this, rule = std::move(rule)] { return !refused(rule()); };
}

// The condition is asked anew at each run; while it is false the check counts as passed and shows
// nothing.
Check ChildWindow::when(std::function<bool()> condition, Check check) {
    return [condition = std::move(condition), check = std::move(check)] { return !condition() || check(); };
}

void ChildWindow::offerOptions(const std::vector<OfferedOption>& options) {
    for (const auto& [option, menuItem] : options)
        option.setEnabled(mayUse(session, menuItem));
    const auto enabled = [](const OfferedOption& offered) { return offered.option.isEnabled(); };
    // A selected option that is still enabled is kept. The rights have to be applied before this,
    // as it reads isEnabled().
    if (std::ranges::any_of(options, [&](const OfferedOption& offered) {
            return enabled(offered) && offered.option.isChecked();
        }))
        return;
    // With every option disabled, the selection is left as it was.
    if (const auto first = std::ranges::find_if(options, enabled); first != options.end())
        first->option.setChecked(true);
}

void ChildWindow::sayIfClosed(std::initializer_list<QDate> stored) {
    // Not a refusal: the load goes on, and the focus where it leads.
    if (const Outcome<> open = checkStoredAfterClosing(db(), stored); open.refused())
        showCritical(this, open.refusal().message);
}

void ChildWindow::awaitCommit(qint64 transaction, std::function<void()> saved) {
    lookFirst([this, transaction, saved = std::move(saved)] {
        // False lets the user's next action go ahead, as nothing was written; true means that
        // saved() has taken its place.
        if (!db().committed(transaction))
            return false;
        saved();
        return true;
    });
}

void ChildWindow::informOfRenumbering(qint64 proposed, qint64 saved) {
    if (saved != proposed)
        inform(QString("Number %1 has been taken meanwhile, so this has been saved as number %2")
                   .arg(proposed)
                   .arg(saved));
}

} // namespace qorb
