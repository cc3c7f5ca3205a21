#include "platform/database/private_files.h"

#include "platform/database/error.h"

#include <QDir>
#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace qorb::db {

namespace {

/// Makes the folder and every folder above it that is missing, each for its owner's eyes only; leaves alone
/// those that exist.
bool makeMissingFolders(const QString& absolute) {
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent == absolute || !makeMissingFolders(parent))
        return false;
    // The umask may take rights away from the new folder, but only the change afterwards can add them.
    const QByteArray name = QFile::encodeName(absolute);
    return (::mkdir(name, S_IRWXU) == 0 || QFileInfo(absolute).isDir()) && ::chmod(name, S_IRWXU) == 0;
}

} // namespace

bool makePrivateFolder(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // A folder of the program's own that an earlier version left open to others is closed again: it holds
    // the books and their backups. One that another account owns cannot be, and is not used.
    return makeMissingFolders(absolute) && ::chmod(QFile::encodeName(absolute), S_IRWXU) == 0;
}

void keepFileToOwner(const QString& path) {
    ::chmod(QFile::encodeName(path), S_IRUSR | S_IWUSR);
}

namespace {

/// Whether another account may be in the group of the file. Where every account has a group of its own
/// name that lists nobody else, as on many systems, a folder may well be writable by that group.
bool othersMayBeInGroupOf(const struct stat& status) {
    std::vector<char> buffer(1 << 16);
    passwd owner{};
    passwd* ownerFound = nullptr;
    group ownGroup{};
    group* groupFound = nullptr;
    if (::getpwuid_r(status.st_uid, &owner, buffer.data(), buffer.size() / 2, &ownerFound) != 0 ||
        !ownerFound ||
        ::getgrgid_r(status.st_gid, &ownGroup, buffer.data() + buffer.size() / 2, buffer.size() / 2,
                     &groupFound) != 0 ||
        !groupFound || std::strcmp(owner.pw_name, ownGroup.gr_name) != 0)
        return true;
    for (char** member = ownGroup.gr_mem; *member != nullptr; ++member) {
        if (std::strcmp(*member, owner.pw_name) != 0)
            return true;
    }
    return false;
}

} // namespace

void checkIsOwnDatabase(const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    for (const QString& path : {file, folder}) {
        struct stat status {};
        if (::stat(QFile::encodeName(path), &status) != 0)
            continue;
        QString fault;
        if (status.st_uid != ::geteuid())
            fault = "belongs to another account of this machine";
        else if (path == folder && ((status.st_mode & S_IWOTH) != 0 ||
                                    ((status.st_mode & S_IWGRP) != 0 && othersMayBeInGroupOf(status))))
            fault = "may be written to by other accounts of this machine";
        if (!fault.isEmpty())
            throw Error(Error::Kind::CannotConnect,
                        QString("The database %1 is not opened: %2 %3, so another account could have put it "
                                "there or changed it")
                            .arg(file, path, fault));
    }
}

} // namespace qorb::db
