#include "process.h"

#include <QDir>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qorb::test {
namespace {

using testing::HasSubstr;

/// The account that keeps the books, and another whose first group is the keeper's own, as where that
/// group has been given to somebody else. Both are made on first use and left for the next run.
constexpr const char* keeper = "qorbkeeper";
constexpr const char* other = "qorbother";

passwd* account(const char* name) {
    if (passwd* found = ::getpwnam(name))
        return found;
    const QStringList made = name == std::string_view(keeper) ? QStringList{"--user-group", keeper}
                                                              : QStringList{"--gid", keeper, other};
    const Ended run =
        runProgram("useradd", QStringList{"--no-create-home", "--shell", "/usr/sbin/nologin"} + made);
    return run.status == 0 ? ::getpwnam(name) : nullptr;
}

/// Runs the command as that account, with its groups, in this environment.
Ended runAs(const char* name, const QStringList& command, const std::map<QString, QString>& variables = {}) {
    const passwd* found = account(name);
    if (!found)
        return {};
    return runProgram("setpriv",
                      QStringList{QString("--reuid=%1").arg(found->pw_uid),
                                  QString("--regid=%1").arg(found->pw_gid), "--init-groups", "--"} +
                          command,
                      variables);
}

/// An access control list that lets the account read, write and enter, and nobody else but the owner.
QByteArray aclLetting(uid_t uid) {
    // The kernel's form: a version, then the entries in the order of their tags, each a tag, rights and an
    // id.
    QByteArray acl;
    const auto add32 = [&](quint32 number) { acl.append(reinterpret_cast<const char*>(&number), 4); };
    const auto entry = [&](quint16 tag, quint16 rights, quint32 id) {
        acl.append(reinterpret_cast<const char*>(&tag), 2);
        acl.append(reinterpret_cast<const char*>(&rights), 2);
        add32(id);
    };
    constexpr quint32 anyone = 0xffffffff;
    add32(2);
    entry(0x01, 7, anyone); // the owner
    entry(0x02, 7, uid);    // the account
    entry(0x04, 0, anyone); // the group
    entry(0x10, 7, anyone); // the mask
    entry(0x20, 0, anyone); // everybody else
    return acl;
}

class OtherAccount : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "Only the system's administrator can make the accounts";
        ASSERT_TRUE(account(keeper) && account(other)) << "useradd failed";
        // The keeper's home can be passed through, as on most systems.
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()), 0755), 0);
    }

    /// A new home of the keeper's, with the year's database in its place.
    void makeHome() const {
        ASSERT_TRUE(QDir(home).removeRecursively() && QDir().mkpath(home));
        give(home);
        setMode(home, 0755);
        const Ended made = vosk();
        ASSERT_EQ(made.status, 0) << made.errors.toStdString();
        // As another umask would have left them, so that the other account can reach the books.
        for (const QString& folder : {home + "/data", home + "/data/korvels"})
            setMode(folder, 0755);
    }

    /// The keeper's unattended run of the database manager on the year's database.
    Ended vosk() const {
        return runAs(keeper,
                     {QORB_PROGRAM_FOLDER "/qorb-vosk", "--type", "OFFLINE", "--server", "ACCOUNTS",
                      "--database", "Korvels2026"},
                     {{"XDG_CONFIG_HOME", config}, {"XDG_DATA_HOME", home + "/data"}});
    }

    /// Makes what the keeper makes.
    void give(const QString& path) const {
        const passwd* owner = account(keeper);
        ASSERT_EQ(::lchown(QFile::encodeName(path), owner->pw_uid, owner->pw_gid), 0) << path.toStdString();
    }

    void setMode(const QString& path, mode_t mode) const {
        ASSERT_EQ(::chmod(QFile::encodeName(path), mode), 0) << path.toStdString();
    }

    /// The other account writes the file, making it where there is none.
    void plant(const QString& path, const QString& text = "planted") const {
        const Ended written = runAs(other, {"sh", "-c", "printf '%s' \"$1\" >> \"$2\"", "-", text, path});
        ASSERT_EQ(written.status, 0) << path.toStdString() << written.errors.toStdString();
    }

    const QTemporaryDir base;
    const QString home = base.filePath("keeper");
    const QString config = home + "/config";
    const QString books = home + "/data/korvels/ACCOUNTS";
    const QString file = books + "/Korvels2026.mdf";
};

TEST_F(OtherAccount, OpensNoBooksThatItCouldHavePutThereOrChangedAndReadsNoSuchSettings) {
    const QString shared = home + "/shared";
    const QString settings = config + "/korvels/qorb.ini";
    /// Where the books would go by settings that the other account wrote.
    const QString planted = home + "/planted";
    const auto moveBooksTo = [&](const QString& folder) {
        ASSERT_TRUE(QDir().mkpath(folder));
        give(folder);
        setMode(folder, 0777);
        ASSERT_TRUE(QFile::rename(file, folder + "/books.mdf"));
    };

    const struct {
        const char* setUp;
        std::function<void()> make;
        QString named;
        bool settings = false;
    } cases[] = {
        {"a database file that others may write to, in a folder that they may only read",
         [&] {
             setMode(books, 0755);
             setMode(file, 0666);
             plant(file, "");
         },
         file + " may be written to by every account"},
        {"a folder that an access control list lets the other account write to",
         [&] {
             const QByteArray acl = aclLetting(account(other)->pw_uid);
             ASSERT_EQ(
                 ::setxattr(QFile::encodeName(books), "system.posix_acl_access", acl.data(), acl.size(), 0),
                 0);
             plant(books + "/note");
         },
         books + " may be written to by other accounts through its access control list"},
        {"a folder whose group has the other account in it",
         [&] {
             setMode(books, 0770);
             plant(books + "/note");
         },
         books + " may be written to by the other members of its group qorbkeeper"},
        {"a database reached through a symbolic link into a folder that others may write to",
         [&] {
             moveBooksTo(shared);
             ASSERT_TRUE(QFile::link(shared + "/books.mdf", file));
             give(file);
             plant(shared + "/note");
         },
         shared + " may be written to by every account"},
        {"a database kept elsewhere, in a folder that others may write to",
         [&] {
             moveBooksTo(shared);
             QFile link(books + "/Korvels2026.link");
             ASSERT_TRUE(link.open(QFile::WriteOnly) &&
                         link.write(QFile::encodeName(shared + "/books.mdf")) > 0);
             link.close();
             give(link.fileName());
             plant(shared + "/note");
         },
         shared + " may be written to by every account"},
        {"a log that the other account put beside the database, in the folder that an earlier version left open",
         [&] {
             setMode(books, 0777);
             plant(file + "-wal");
         },
         file + "-wal belongs to another account"},
        {"a journal that the other account put there",
         [&] {
             setMode(books, 0777);
             plant(file + "-journal");
         },
         file + "-journal belongs to another account"},
        {"settings that the other account put into a folder that the file dialog left open",
         [&] {
             ASSERT_TRUE(QDir().mkpath(config));
             give(config);
             setMode(config, 0777);
             ASSERT_EQ(runAs(other, {"mkdir", config + "/korvels"}).status, 0);
             plant(settings, "[offline]\nACCOUNTS = " + planted + "\n");
         },
         "The settings file " + settings + " is not read: " + config + "/korvels belongs to another account",
         true},
        {"settings of the keeper's that others may write to",
         [&] {
             ASSERT_TRUE(QDir().mkpath(config + "/korvels"));
             give(config);
             give(config + "/korvels");
             setMode(config, 0755);
             QFile written(settings);
             ASSERT_TRUE(written.open(QFile::WriteOnly));
             written.close();
             give(settings);
             setMode(settings, 0666);
             plant(settings, "[offline]\nACCOUNTS = " + planted + "\n");
         },
         "The settings file " + settings + " is not read: " + settings +
             " may be written to by every account",
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.setUp);
        ASSERT_NO_FATAL_FAILURE(makeHome());
        ASSERT_NO_FATAL_FAILURE(each.make());
        const Ended run = vosk();
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(each.named.toStdString()));
        // Settings that are not read leave the defaults, by which the books are where they were.
        EXPECT_EQ(run.status, each.settings ? 0 : 1);
        EXPECT_FALSE(QFileInfo::exists(planted));
    }
}

} // namespace
} // namespace qorb::test
