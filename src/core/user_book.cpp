#include "core/user_book.h"

#include "platform/passwords/password.h"

namespace qorb {
namespace {

constexpr auto invalidUser = "Invalid user name or password";
constexpr auto incorrectOldPassword = "User name or old password is incorrect";

/// Names that differ only in letter case may both be stored; the one spelt as typed is meant.
std::optional<Row> storedUser(db::Connection& db, const QString& name) {
    return spelledAsTyped(
        db.rows("SELECT UserName, Password, UserType FROM tblLogon WHERE UserName = ?", {name}), "UserName",
        name);
}

} // namespace

Outcome<User> identify(db::Connection& db, const QString& name, const QString& password,
                       Clearance clearance) {
    const std::optional<Row> stored = storedUser(db, name);
    if (stored && passwordMatches(password, (*stored)["Password"].text())) {
        const User user{name, (*stored)["UserType"].text()};
        if (clearance == Clearance::AnyUser || user.isAdministrator())
            return user;
    }
    return Refusal{invalidUser, "UserName"};
}

Outcome<> createUser(db::Connection& db, const User& user, const QString& password) {
    if (user.name.isEmpty())
        return Refusal{"User name is missing", "UserName"};
    if (password.isEmpty())
        return Refusal{"Password is missing", "Password"};

    const QString hash = hashPassword(password); // slow on purpose, so not while the others wait
    return db.transaction([&]() -> Outcome<> {
        if (db.texts("SELECT UserName FROM tblLogon").contains(user.name))
            return Refusal{"User name already exist, Duplication is not allowed", "UserName"};
        db.insert("tblLogon", {{"UserName", user.name}, {"Password", hash}, {"UserType", user.type}});
        return {};
    });
}

Outcome<> updateUserType(db::Connection& db, const User& user) {
    return db.transaction([&]() -> Outcome<> {
        if (db.update("tblLogon", {{"UserType", user.type}}, "UserName = ?", {user.name}) == 0)
            return Refusal{invalidUser, "UserName"};
        return {};
    });
}

Outcome<> changePassword(db::Connection& db, const User& loggedOn, const PasswordChange& change) {
    const QString hash = hashPassword(change.newPassword);
    return db.transaction([&]() -> Outcome<> {
        if (!loggedOn.isAdministrator()) {
            if (change.userName != loggedOn.name)
                return Refusal{incorrectOldPassword, "UserName"};
            if (identify(db, change.userName, change.oldPassword).refused())
                return Refusal{incorrectOldPassword, "OldPassword"};
        }
        if (db.update("tblLogon", {{"Password", hash}}, "UserName = ?", {change.userName}) == 0)
            return Refusal{incorrectOldPassword, "UserName"};
        return {};
    });
}

QStringList deniedRights(db::Connection& db, const QString& userName) {
    return db.value("SELECT Menu FROM tblUserRights WHERE UserName = ? ORDER BY SrNo", {userName})
        .text()
        .split(',', Qt::SkipEmptyParts);
}

void saveDeniedRights(db::Connection& db, const QString& userName, const QStringList& rights) {
    db.transaction([&] {
        db.execute("DELETE FROM tblUserRights WHERE UserName = ?", {userName});
        db.insert("tblUserRights", {{"UserName", userName}, {"Menu", rights.join(',')}});
    });
}

} // namespace qorb
