#include "platform/files/private_files.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace qorb {
namespace {

constexpr mode_t ownerOnly = S_IRWXU;

/// Whether an account other than this one may be in the group: a group of this account's own name that
/// lists nobody else, and is nobody else's first group, holds this account alone. Any other may hold others.
bool othersMayBeInGroup(gid_t gid) {
    std::vector<char> buffer(1 << 16);
    passwd self{};
    passwd* selfFound = nullptr;
    group named{};
    group* groupFound = nullptr;
    if (::getpwuid_r(::geteuid(), &self, buffer.data(), buffer.size() / 2, &selfFound) != 0 || !selfFound ||
        ::getgrgid_r(gid, &named, buffer.data() + buffer.size() / 2, buffer.size() / 2, &groupFound) != 0 ||
        !groupFound || std::strcmp(self.pw_name, named.gr_name) != 0)
        return true;
    for (char** member = named.gr_mem; *member != nullptr; ++member) {
        if (std::strcmp(*member, self.pw_name) != 0)
            return true;
    }
    // The list of a group's members leaves out those whose first group it is.
    bool shared = false;
    ::setpwent();
    while (const passwd* account = ::getpwent()) {
        if (account->pw_gid == gid && account->pw_uid != self.pw_uid) {
            shared = true;
            break;
        }
    }
    ::endpwent();
    return shared;
}

/// Who besides this account may write to a file or folder of its own.
struct Writers {
    enum class Kind { Nobody, Everyone, Group, Listed, Unknown };
    Kind kind = Kind::Nobody;
    gid_t group = 0;
};

/// By the access control list, when there is one: others named in it, or the file's group when others may be
/// in that. Otherwise by the mode's bits for the group.
Writers listedWriters(const QByteArray& path, const struct stat& status) {
    using Kind = Writers::Kind;
    constexpr quint16 user = 0x02, groupObject = 0x04, namedGroup = 0x08, mask = 0x10;
    constexpr quint16 write = 2;
    constexpr qsizetype headerSize = 4, entrySize = 8;
    QByteArray acl(1 << 12, '\0');
    const ssize_t size = ::getxattr(path, "system.posix_acl_access", acl.data(), acl.size());
    if (size < 0) {
        if (errno != ENODATA && errno != ENOTSUP)
            return {Kind::Unknown};
        if ((status.st_mode & S_IWGRP) != 0 && othersMayBeInGroup(status.st_gid))
            return {Kind::Group, status.st_gid};
        return {};
    }
    // A version and then the entries, each a tag, the rights and an id, all little-endian.
    if (size < headerSize || (size - headerSize) % entrySize != 0 ||
        qFromLittleEndian<quint32>(acl.constData()) != 2)
        return {Kind::Unknown};
    struct Entry {
        quint16 tag;
        quint16 rights;
        quint32 id;
    };
    std::vector<Entry> entries;
    quint16 granted = 7; // the mask, which bounds every entry but the owner's and everybody's
    for (qsizetype at = headerSize; at < size; at += entrySize) {
        const char* entry = acl.constData() + at;
        entries.push_back({qFromLittleEndian<quint16>(entry), qFromLittleEndian<quint16>(entry + 2),
                           qFromLittleEndian<quint32>(entry + 4)});
        if (entries.back().tag == mask)
            granted = entries.back().rights;
    }
    Writers found;
    for (const Entry& entry : entries) {
        if ((entry.rights & granted & write) == 0)
            continue;
        if ((entry.tag == user && entry.id != ::geteuid()) ||
            (entry.tag == namedGroup && othersMayBeInGroup(entry.id)))
            return {Kind::Listed};
        if (entry.tag == groupObject && othersMayBeInGroup(status.st_gid))
            found = {Kind::Group, status.st_gid};
    }
    return found;
}

QString describe(const Writers& writers) {
    switch (writers.kind) {
    case Writers::Kind::Nobody:
        return {};
    case Writers::Kind::Everyone:
        return "every account of this machine";
    case Writers::Kind::Group: {
        const group* found = ::getgrgid(writers.group);
        return "the other members of its group " +
               (found ? QString::fromLocal8Bit(found->gr_name) : QString::number(writers.group));
    }
    case Writers::Kind::Listed:
        return "other accounts through its access control list";
    case Writers::Kind::Unknown:
        return "other accounts through an access control list that cannot be read";
    }
    return {};
}

/// What whyOthersCouldWrite() finds, and whether the mode's bits for every account are all that open it, as
/// they opened what an earlier version made under a umask of 000.
struct Finding {
    QString why;
    bool byModeAlone = false;
};

Finding examine(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name, &status) != 0)
        return {};
    if (status.st_uid != ::geteuid())
        return {path + " belongs to another account of this machine"};
    if (S_ISLNK(status.st_mode)) {
        const QString target = QFileInfo(path).canonicalFilePath();
        return target.isEmpty() ? Finding{} : examine(target);
    }
    Writers writers = listedWriters(name, status);
    // Where every account may write, a group or a mask that lets some of them do so says nothing more.
    const bool byModeAlone = writers.kind != Writers::Kind::Listed &&
                             writers.kind != Writers::Kind::Unknown && (status.st_mode & S_IWOTH) != 0;
    if (byModeAlone)
        writers = {Writers::Kind::Everyone};
    if (writers.kind == Writers::Kind::Nobody)
        return {};
    // A folder in which every account may make files but remove only its own, as /tmp, is shared by design.
    const bool sharedByDesign = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0;
    return {path + " may be written to by " + describe(writers), byModeAlone && !sharedByDesign};
}

} // namespace

QString whyOthersCouldWrite(const QString& path) {
    return examine(path).why;
}

QString closeOwnFolder(const QString& path) {
    const Finding found = examine(path);
    if (!found.why.isEmpty() && !found.byModeAlone)
        return found.why;
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name, &status) != 0 || (status.st_mode & 07777) == ownerOnly)
        return {};
    if (::chmod(name, ownerOnly) != 0)
        return path + " cannot be closed to other accounts: " + qt_error_string(errno);
    return {};
}

namespace {

/// Makes the folder and every folder above it that is missing, each for its owner's eyes only; leaves alone
/// those that exist.
QString makeMissingFolders(const QString& absolute) {
    if (QFileInfo(absolute).isDir())
        return {};
    const QString parent = QFileInfo(absolute).path();
    if (parent == absolute)
        return absolute + " cannot be made";
    if (QString why = makeMissingFolders(parent); !why.isEmpty())
        return why;
    // The umask may take rights away from the new folder, but only the change afterwards can add them.
    const QByteArray name = QFile::encodeName(absolute);
    if ((::mkdir(name, ownerOnly) != 0 && !QFileInfo(absolute).isDir()) || ::chmod(name, ownerOnly) != 0)
        return absolute + " cannot be made: " + qt_error_string(errno);
    return {};
}

} // namespace

QString makePrivateFolder(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QString why = makeMissingFolders(absolute); !why.isEmpty())
        return why;
    return closeOwnFolder(absolute);
}

void keepFileToOwner(const QString& path) {
    ::chmod(QFile::encodeName(path), S_IRUSR | S_IWUSR);
}

void keepNewFilesToOwner() {
    ::umask(S_IRWXG | S_IRWXO);
}

} // namespace qorb
