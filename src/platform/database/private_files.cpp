#include "platform/database/private_files.h"

#include "platform/database/error.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace qorb::db {

bool makePrivateFolder(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent == absolute || !makePrivateFolder(parent))
        return false;
    // The umask may take rights away from the new folder, but only the change afterwards can add them.
    const QByteArray name = QFile::encodeName(absolute);
    return (::mkdir(name, S_IRWXU) == 0 || QFileInfo(absolute).isDir()) && ::chmod(name, S_IRWXU) == 0;
}

void keepFileToOwner(const QString& path) {
    ::chmod(QFile::encodeName(path), S_IRUSR | S_IWUSR);
}

void checkIsOwnDatabase(const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    for (const QString& path : {file, folder}) {
        struct stat status {};
        if (::stat(QFile::encodeName(path), &status) != 0)
            continue;
        QString fault;
        if (status.st_uid != ::geteuid())
            fault = "belongs to another account of this machine";
        else if (path == folder && (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            fault = "may be written to by other accounts of this machine";
        if (!fault.isEmpty())
            throw Error(Error::Kind::CannotConnect,
                        QString("The database %1 is not opened: %2 %3, so another account could have put it "
                                "there or changed it")
                            .arg(file, path, fault));
    }
}

} // namespace qorb::db
