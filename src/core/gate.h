#pragma once

#include "core/held_document.h"
#include "core/session.h"

// Every action that writes, in any window, passes through here. Its transaction first checks what every write
// needs, so that no window can forget it: the user's rights as they stand now, not as they stood at log-on;
// that each stored record the window writes over is still the one it loaded; and that nothing closed is
// changed. Connection's lost-commit handling then lets the window's next action find out whether a commit
// whose answer was lost went in.

namespace qorb {

/// What a writing action holds and needs.
struct Guard {
    /// The menu item whose right the action takes, by its name (such as "mnuPModifyBalance"). The user's type
    /// and rights are read again inside the write, and the session takes them. Empty for the writes that
    /// every user who has logged on may make.
    QString menuItem;
    /// The stored records that the action writes over, changes or removes: each must still be as the window
    /// loaded it, and none may lie on or before the closing date.
    std::vector<const HeldDocument*> held = {};
};

/// The outcome that a write gives, whatever its work returns.
template <class Result>
struct OutcomeOfWork {
    using Type = Outcome<Result>;
};
template <class Value>
struct OutcomeOfWork<Outcome<Value>> {
    using Type = Outcome<Value>;
};
template <>
struct OutcomeOfWork<void> {
    using Type = Outcome<>;
};

class Gate {
public:
    /// Does `work` in one transaction, once the guard's checks have passed inside it. A refusal of the gate
    /// or of the work undoes all of it.
    template <class Work>
    static auto write(Session& session, const Guard& guard, Work&& work) {
        using Result = typename OutcomeOfWork<decltype(work())>::Type;
        return session.db().transaction(db::WriteKey(), [&]() -> Result {
            if (const Outcome<> admitted = admit(session, guard); admitted.refused())
                return admitted.refusal();
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                return {};
            } else {
                return work();
            }
        });
    }

private:
    static Outcome<> admit(Session& session, const Guard& guard);
};

} // namespace qorb
