#include "core/user_book.h"

#include "platform/passwords/password.h"

#include <algorithm>
#include <array>

namespace qorb {
namespace {

constexpr auto invalidUser = "Invalid user name or password";
constexpr auto incorrectOldPassword = "User name or old password is incorrect";
constexpr auto lastManager = "Sorry, this is the only administrator who can manage users, so ";

/// Without any of these nobody could create users, change their types or give them rights.
constexpr std::array userManagement{"mnuUtilities", "mnuUUpdateUser", "mnuUNewUser"};

/// What a common user's rights cannot open, however they read: the identification asks for an administrator,
/// and only an administrator creates users.
constexpr std::array forAdministrators{"mnuUNewUser", "mnuUUpdateUser", "mnuUClosingDate",
                                       "mnuPModifyBalance"};

/// Names that differ only in letter case may both be stored; the one spelt as typed is meant, or else the
/// first of them. Every later read and write goes by the name as it is stored.
std::optional<Row> storedUser(db::Connection& db, const QString& name) {
    return spelledAsTyped(
        db.rows("SELECT UserName, Password, UserType FROM tblLogon WHERE UserName = ?", {name}), "UserName",
        name);
}

/// The condition that UserName is spelt exactly as the bound name, for a write to that user alone.
QString spelledSo(db::Connection& db) {
    return db.dialect().sameSpelling.arg("UserName");
}

bool managesUsers(const QStringList& denied) {
    return std::ranges::none_of(userManagement, [&](const char* item) { return denied.contains(item); });
}

/// Whether `user` is an administrator and no other administrator could manage the users.
bool isLastManager(db::Connection& db, const User& user) {
    if (!user.isAdministrator())
        return false;
    return std::ranges::none_of(db.rows("SELECT UserName, UserType FROM tblLogon"), [&](const Row& row) {
        const User other{row["UserName"].text(), row["UserType"].text()};
        return other.name != user.name && other.isAdministrator() &&
               managesUsers(deniedRights(db, other.name));
    });
}

/// The menu items that the user can get through, of those in the menu.
QStringList usableItems(db::Connection& db, const User& user, const std::vector<MenuPlace>& menu) {
    const QStringList denied = deniedMenuItems(db, user.name, menu);
    QStringList usable;
    for (const MenuPlace& place : menu) {
        const bool forAll = std::ranges::find(forAdministrators, place.name) == forAdministrators.end();
        if (mayUse(denied, place.name) && (forAll || user.isAdministrator()))
            usable << place.name;
    }
    return usable;
}

/// The first menu item that `other` can get through and `user` cannot; empty when there is none.
QString itemBeyond(db::Connection& db, const User& user, const User& other,
                   const std::vector<MenuPlace>& menu) {
    const QStringList own = usableItems(db, user, menu);
    for (const QString& item : usableItems(db, other, menu)) {
        if (!own.contains(item))
            return item;
    }
    return {};
}

/// The caption of the menu item, for a message.
QString captionOf(const QString& menuItem) {
    for (const RightsTab& tab : rightsTabs()) {
        for (const std::vector<Right>& group : tab.groups) {
            for (const Right& right : group) {
                if (right.name == menuItem || (right.menuItem && right.menuItem == menuItem))
                    return right.caption;
            }
        }
    }
    return menuItem;
}

} // namespace

User storedAs(db::Connection& db, const QString& name) {
    const std::optional<Row> stored = storedUser(db, name);
    return stored ? User{(*stored)["UserName"].text(), (*stored)["UserType"].text()} : User();
}

Outcome<User> identify(db::Connection& db, const QString& name, const QString& password,
                       Clearance clearance) {
    const std::optional<Row> stored = storedUser(db, name);
    if (stored && passwordMatches(password, (*stored)["Password"].text())) {
        const User user{(*stored)["UserName"].text(), (*stored)["UserType"].text()};
        if (clearance == Clearance::AnyUser || user.isAdministrator())
            return user;
    }
    return Refusal{invalidUser, "UserName"};
}

Outcome<User> identifyAdministratorFor(db::Connection& db, const QString& name, const QString& password,
                                       const QString& menuItem, const std::vector<MenuPlace>& menu) {
    Outcome<User> identified = identify(db, name, password, Clearance::Administrator);
    if (identified.refused() || mayUse(deniedMenuItems(db, identified->name, menu), menuItem))
        return identified;
    return Refusal{invalidUser, "UserName"};
}

Outcome<NewUser> newUser(const User& user, const QString& password) {
    if (user.name.isEmpty())
        return Refusal{"User name is missing", "UserName"};
    if (password.isEmpty())
        return Refusal{"Password is missing", "Password"};
    return NewUser{user, hashPassword(password)};
}

Outcome<> createUser(db::Connection& db, const NewUser& user) {
    if (db.texts("SELECT UserName FROM tblLogon").contains(user.user.name))
        return Refusal{"User name already exist, Duplication is not allowed", "UserName"};
    db.insert("tblLogon",
              {{"UserName", user.user.name}, {"Password", user.passwordHash}, {"UserType", user.user.type}});
    return {};
}

Outcome<> createUser(db::Connection& db, const User& creator, const NewUser& user,
                     const std::vector<MenuPlace>& menu) {
    const User maker = storedAs(db, creator.name);
    if (!maker.isAdministrator() || !mayUse(deniedMenuItems(db, maker.name, menu), "mnuUNewUser"))
        return Refusal{"Only an administrator who may create users makes a new one", "UserName"};
    if (Outcome<> created = createUser(db, user); created.refused())
        return created;
    // What the maker may not do, the new user may not either, besides what a list left under his name denies
    // him.
    QStringList denied = deniedRights(db, user.user.name);
    for (const QString& right : deniedRights(db, maker.name)) {
        if (!denied.contains(right))
            denied << right;
    }
    if (denied.isEmpty())
        return {};
    db.execute("DELETE FROM tblUserRights WHERE " + spelledSo(db), {user.user.name});
    db.insert("tblUserRights", {{"UserName", user.user.name}, {"Menu", denied.join(',')}});
    return {};
}

Outcome<> createUser(db::Connection& db, const User& user, const QString& password) {
    const Outcome<NewUser> made = newUser(user, password);
    return made.refused() ? made.refusal() : createUser(db, *made);
}

Outcome<User> updateUserType(db::Connection& db, const User& user) {
    const User stored = storedAs(db, user.name);
    if (stored.name.isEmpty())
        return Refusal{invalidUser, "UserName"};
    const User updated{stored.name, user.type};
    if (!updated.isAdministrator() && isLastManager(db, stored))
        return Refusal{QString(lastManager) + "it can not become a common user", "UserName"};
    db.update("tblLogon", {{"UserType", updated.type}}, spelledSo(db), {updated.name});
    return updated;
}

Outcome<> changePassword(db::Connection& db, const User& loggedOn, const PasswordChange& change,
                         const std::vector<MenuPlace>& menu) {
    const User target = storedAs(db, change.userName);
    if (target.name.isEmpty())
        return Refusal{incorrectOldPassword, "UserName"};
    if (target.name == loggedOn.name) {
        if (!loggedOn.isAdministrator() && identify(db, target.name, change.oldPassword).refused())
            return Refusal{incorrectOldPassword, "OldPassword"};
    } else {
        if (!loggedOn.isAdministrator())
            return Refusal{incorrectOldPassword, "UserName"};
        if (!mayUse(deniedMenuItems(db, loggedOn.name, menu), "mnuUUpdateUser"))
            return Refusal{"Only an administrator who may update users sets another user's password",
                           "UserName"};
        // Whoever knows his password may do what he may.
        if (const QString beyond = itemBeyond(db, loggedOn, target, menu); !beyond.isEmpty())
            return Refusal{QString("%1 may use %2, which you may not, so only he changes his password")
                               .arg(target.name, captionOf(beyond)),
                           "UserName"};
    }
    db.update("tblLogon", {{"Password", hashPassword(change.newPassword)}}, spelledSo(db), {target.name});
    return {};
}

QStringList deniedRights(db::Connection& db, const QString& userName) {
    Rows lists =
        db.rows("SELECT UserName, Menu FROM tblUserRights WHERE UserName = ? ORDER BY SrNo", {userName});
    // A list stored under another spelling is the rights of the user whom that spelling logs on.
    std::erase_if(lists, [&](const Row& list) {
        const QString name = list["UserName"].text();
        return name != userName && storedAs(db, name).name != userName;
    });
    const std::optional<Row> rights = spelledAsTyped(lists, "UserName", userName);
    return rights ? (*rights)["Menu"].text().split(',', Qt::SkipEmptyParts) : QStringList();
}

QStringList deniedMenuItems(db::Connection& db, const QString& userName, const std::vector<MenuPlace>& menu) {
    return menuItemsDeniedBy(deniedRights(db, userName), menu);
}

HeldDocument heldUser(db::Connection& db, const QString& userName) {
    return {db,
            "User " + userName,
            // One row, which needs no order.
            {{.table = "tblLogon",
              .condition = spelledSo(db),
              .parameters = {userName},
              .columns = "UserName, UserType, 0 AS SrNo"},
             {.table = "tblUserRights", .condition = "UserName = ?", .parameters = {userName}}}};
}

Outcome<> saveDeniedRights(db::Connection& db, const QString& userName, const QStringList& rights) {
    if (!managesUsers(rights) && isLastManager(db, storedAs(db, userName)))
        return Refusal{QString(lastManager) + "UTILITIES, CREATE NEW USER and UPDATE USER must stay ticked"};
    db.execute("DELETE FROM tblUserRights WHERE " + spelledSo(db), {userName});
    db.insert("tblUserRights", {{"UserName", userName}, {"Menu", rights.join(',')}});
    return {};
}

} // namespace qorb
