#pragma once

#include "platform/database/backup_file.h"

#include <QtEndian>

/// Backup sets made by hand, as a damaged file or a hostile one could hold them.
namespace qorb::test::forged {

namespace detail {
template <class Number>
QByteArray tagged(char tag, Number number) {
    QByteArray bytes(1 + sizeof number, tag);
    qToBigEndian(number, bytes.data() + 1);
    return bytes;
}
} // namespace detail

// Values as a block holds them: a tag, and what the tag calls for.
inline QByteArray noValue() {
    return QByteArray(1, '\0');
}
inline QByteArray whole(qint64 number) {
    return detail::tagged('\1', number);
}
inline QByteArray number(double number) {
    return detail::tagged('\2', std::bit_cast<qint64>(number));
}
inline QByteArray text(const QByteArray& utf8) {
    return detail::tagged('\3', static_cast<quint32>(utf8.size())) + utf8;
}

/// A block: the table's name, its columns, and then `values` as they stand.
inline QByteArray block(const QString& table, const QStringList& columns, const QByteArray& values) {
    QByteArray bytes = text(table.toUtf8()) + whole(columns.size());
    for (const QString& column : columns)
        bytes += text(column.toUtf8());
    return bytes + values;
}

/// Adds a set that holds these blocks first, and then every block of the last set of `source` if one is
/// given.
inline void appendSet(const QString& path, const QString& database, const QByteArrayList& first,
                      const QString& source = {}) {
    db::BackupFile::append(path, database, [&](const db::BackupFile::BlockSink& sink) {
        for (const QByteArray& each : first)
            sink(each);
        if (source.isEmpty())
            return;
        db::BackupFile taken(source);
        taken.read(static_cast<int>(taken.sets().size()), sink);
    });
}

} // namespace qorb::test::forged
