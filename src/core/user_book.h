#pragma once

#include "core/held_document.h"
#include "core/rights_table.h"

namespace qorb {

inline constexpr auto administratorType = "ADMINISTRATOR";
inline constexpr auto commonUserType = "COMMON USER";

struct User {
    QString name;
    QString type;

    bool isAdministrator() const { return type == administratorType; }
    bool isCommonUser() const { return type == commonUserType; }
};

enum class Clearance { AnyUser, Administrator };

/// The user by the name as stored: of names that differ only in letter case, the one spelt so, or else the
/// first of them. Empty when there is none.
User storedAs(db::Connection& db, const QString& name);

/// The user with this name and password, by the name as stored. The refusal never tells which of the three
/// was wrong.
Outcome<User> identify(db::Connection& db, const QString& name, const QString& password,
                       Clearance clearance = Clearance::AnyUser);
/// As identify(), of an administrator whose own rights let him use the menu item, as they would on his own
/// log-on.
Outcome<User> identifyAdministratorFor(db::Connection& db, const QString& name, const QString& password,
                                       const QString& menuItem, const std::vector<MenuPlace>& menu);

// What changes users writes inside the caller's transaction.

/// A user to be created, with the hash of his password.
struct NewUser {
    User user;
    QString passwordHash;
};
/// The checks that need no books, and the hash, which is slow on purpose: made before the write's
/// transaction, so that the other workstations do not wait for it.
Outcome<NewUser> newUser(const User& user, const QString& password);
Outcome<> createUser(db::Connection& db, const NewUser& user);
/// CREATE NEW USER: an administrator who may create users makes one, who gets no right that the creator
/// lacks.
Outcome<> createUser(db::Connection& db, const User& creator, const NewUser& user,
                     const std::vector<MenuPlace>& menu);
/// Both at once, as when the books are seeded.
Outcome<> createUser(db::Connection& db, const User& user, const QString& password);
/// Returns the user by the name as stored. The last administrator who manages the users stays one.
Outcome<User> updateUserType(db::Connection& db, const User& user);

struct PasswordChange {
    QString userName;
    QString oldPassword;
    QString newPassword;
};

/// An administrator changes his own password without the old one, a common user his own with it. Another
/// user's password is set only by an administrator who may update users, and only when that user may do
/// nothing that the administrator may not: else the administrator could log on as him and do it.
Outcome<> changePassword(db::Connection& db, const User& loggedOn, const PasswordChange& change,
                         const std::vector<MenuPlace>& menu);

/// The names of the rights that the user has been denied. A user without a stored list has them all.
QStringList deniedRights(db::Connection& db, const QString& userName);
/// The menu items that the user's rights take away from this menu, those under a denied menu included.
QStringList deniedMenuItems(db::Connection& db, const QString& userName, const std::vector<MenuPlace>& menu);
/// The user's type and rights as the rights window loads them, by the name as stored.
HeldDocument heldUser(db::Connection& db, const QString& userName);
/// Refused when they would take the managing of users from the last administrator who has it.
Outcome<> saveDeniedRights(db::Connection& db, const QString& userName, const QStringList& rights);

} // namespace qorb
