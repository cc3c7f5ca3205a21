#pragma once

#include "core/gate.h"
#include "core/lookups.h"
#include "core/rights_table.h"
#include "platform/forms/buttons.h"

namespace qorb {

/// An option of a window, and the menu item whose report or work it offers.
struct OfferedOption {
    OptionButton& option;
    const char* menuItem;
};

/// The base of every entry and report window. It brings the session, and the checks that buttons list.
class ChildWindow : public ChildForm {
protected:
    ChildWindow(Session& session, const QString& name, const QString& caption);

    db::Connection& db() const { return session.db(); }

    Check validDate(DateBox& box);
    Check validYear(MaskedBox& box);
    /// A valid date that lies after the closing date.
    Check openDate(DateBox& box);
    Check knownParty(EntryBox& box);
    /// More than blanks or prompts.
    Check filled(EntryBox& box, const QString& message);
    /// No prompt is left.
    Check complete(MaskedBox& box, const QString& message);
    Check require(std::function<bool()> condition, const QString& message, Control& culprit);
    /// A rule of a book.
    Check passes(std::function<Outcome<>()> rule);
    /// The check applies only while the condition holds.
    static Check when(std::function<bool()> condition, Check check);

    /// Enables each option whose menu item the user may use, and disables the others. When no enabled option
    /// is left selected, the first enabled one is selected, so that nothing prints what the user may not see.
    void offerOptions(const std::vector<OfferedOption>& options);

    /// On loading a stored document to change it: tells the user at once, before anything is typed, when the
    /// closing date keeps it as it is. The document is shown all the same, to be looked at or printed.
    void sayIfClosed(std::initializer_list<QDate> stored);

    /// Tells the user that the proposed number was taken by another workstation, if it was.
    void informOfRenumbering(qint64 proposed, qint64 saved);

    /// Every action that writes: `work` writes through the books, inside the gate, which first checks what
    /// `guard` declares; `done` tells the user and goes on, given what `work` returned. When the answer to
    /// the commit is lost, the window's next action, whatever it is, first asks whether it went through; if
    /// it did, `done` runs in that action's place, and nothing is written twice. So does `done` when it is
    /// cut off by a lost connection after the commit. Returns whether it was written.
    template <class Work, class Done>
    bool write(const Guard& guard, const Work& work, const Done& done) {
        using Result = decltype(Gate::write(session, guard, work));
        Result outcome;
        try {
            outcome = Gate::write(session, guard, work);
        } catch (const db::Error& error) {
            const auto* written = std::any_cast<Result>(&error.lostResult());
            if (error.lostCommit() != 0 && written && !written->refused())
                awaitCommit(error.lostCommit(), [this, done, result = *written] { finish(done, result); });
            throw;
        }
        if (refused(outcome))
            return false;
        finish(done, outcome);
        return true;
    }

    Session& session;

private:
    void awaitCommit(qint64 transaction, std::function<void()> saved);
    template <class Done, class Result>
    void finish(const Done& done, const Result& outcome) {
        try {
            if constexpr (std::is_invocable_v<const Done&, decltype(*outcome)>)
                done(*outcome);
            else
                done();
        } catch (const Failure& failure) {
            // Written, but what follows was cut off: the next action does it first.
            if (failure.isOutage()) {
                lookFirst([this, done, outcome] {
                    finish(done, outcome);
                    return true;
                });
            }
            throw;
        }
    }
};

} // namespace qorb
