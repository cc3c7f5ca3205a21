/*
 * Refuses a database file that another account could have written, and narrows the rights of an
 * existing one. Both jobs cover the journals beside the file and follow a symbolic link to the
 * real file.
 */
#include "platform/database/private_files.h"

#include "platform/files/private_files.h"

#include <QFileInfo>

namespace qorb::db {
namespace {

const QStringList journals = {"-wal", "-shm", "-journal"};

/// The path as named and the real file that it leads to, which SQLite keeps its journals beside.
QStringList namesOf(const QString& file) {
    // canonicalFilePath() is empty for a file that does not exist, so the empty entry is taken
    // out. Without a link on the way both paths are equal and one stays.
    QStringList names{QFileInfo(file).absoluteFilePath(), QFileInfo(file).canonicalFilePath()};
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

} // namespace

Error notOpened(const QString& database, const QString& why) {
    return {
        Error::Kind::CannotConnect,
        QString("The database %1 is not opened: %2, so another account could have put it there or changed it")
            .arg(database, why)};
}

void checkIsOwnDatabase(const QString& file) {
    QStringList paths = namesOf(file);
    for (const QString& name : namesOf(file))
        paths << QFileInfo(name).absolutePath();
    for (const QString& name : namesOf(file)) {
        for (const QString& journal : journals)
            paths << name + journal;
    }
    paths.removeDuplicates();
    for (const QString& path : paths) {
        if (const QString why = whyOthersCouldWrite(path); !why.isEmpty())
            throw notOpened(file, why);
    }
}

void keepDatabaseToOwner(const QString& file) {
    const QString real = QFileInfo(file).canonicalFilePath();
    // The empty suffix stands for the database file itself.
    for (const QString& journal : QStringList{QString()} + journals) {
        const QString path = real + journal;
        // The mask only takes rights away: 0644 becomes 0600, and 0400 stays as it is.
        if (QFileInfo::exists(path))
            QFile::setPermissions(path, QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner));
    }
}

} // namespace qorb::db
