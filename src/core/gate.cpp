#include "core/gate.h"

#include "core/user_book.h"

namespace qorb {
namespace {

/// Another administrator may have changed the user's type or rights since he logged on: what he may do is
/// what the books say now.
Outcome<> admitUser(Session& session, const QString& menuItem) {
    db::Connection& db = session.db();
    const User user = storedAs(db, session.gUserName);
    if (user.name.isEmpty())
        return Refusal{
            QString("User %1 is no longer in the books, so nothing has been written").arg(session.gUserName)};
    session.gUserType = user.type;
    session.deniedMenuItems = deniedMenuItems(db, session.gUserName, session.menu);
    if (!menuItem.isEmpty() && !mayUse(session.deniedMenuItems, menuItem))
        return Refusal{"Your rights no longer allow this, so nothing has been written"};
    return {};
}

} // namespace

Outcome<> Gate::admit(Session& session, const Guard& guard) {
    if (!session.gUserName.isEmpty()) {
        if (Outcome<> user = admitUser(session, guard.menuItem); user.refused())
            return user;
    }
    for (const HeldDocument* held : guard.held) {
        if (Outcome<> unchanged = held->checkUnchanged(session.db()); unchanged.refused())
            return unchanged;
        if (Outcome<> open = held->checkOpen(session.db()); open.refused())
            return open;
    }
    return {};
}

} // namespace qorb
