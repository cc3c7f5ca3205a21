#pragma once

#include "platform/values/outcome.h"

#include <QDateTime>
#include <QFile>

#include <functional>

namespace qorb::db {

/// One backup among those that a file holds.
struct BackupSet {
    QString database;
    QDateTime taken;
    /// False when the file ends, or stops making sense, in this set. No set after it can be reached.
    bool whole = true;
};

/// A file of backup sets, each a sequence of blocks of bytes. A set is only ever added at the end, and counts
/// from the moment it is safe on the disk, so no crash or full disk can hurt the sets before it.
/// Whatever fails throws a Failure that names the file.
class BackupFile {
public:
    using BlockSink = std::function<void(const QByteArray&)>;

    /// No block may unpack to more, so that a damaged or hostile file cannot take the memory of the machine.
    static constexpr qsizetype largestBlock = 2 << 20;

    /// Adds the blocks that `produce` hands over as one set. The file becomes readable by its owner only, as
    /// the books are. A file that holds anything else is left alone.
    static void append(const QString& path, const QString& database,
                       const std::function<void(const BlockSink&)>& produce);

    /// Opens the file for reading.
    explicit BackupFile(const QString& path);

    /// The oldest first.
    std::vector<BackupSet> sets() const;
    /// Throws unless there is a set with this number, counted from 1, and it matches its checksum.
    void verify(int number);
    /// Verifies the set before it hands over the first block.
    void read(int number, const BlockSink& consume);

    Failure damage(int number) const;

private:
    struct Entry {
        BackupSet set;
        qint64 start = 0;
        qint64 length = 0;
        QByteArray checksum;
    };
    struct ForWriting {};

    BackupFile(const QString& path, ForWriting);

    void findSets();
    void writeSet(const QString& database, const std::function<void(const BlockSink&)>& produce);
    QByteArray readAt(qint64 position, qint64 size);
    QByteArray unpacked(const QByteArray& packed, int number) const;
    void writeAt(qint64 position, const QByteArray& bytes);
    void sync();
    [[noreturn]] void fail(const QString& doing, const QString& cause) const;

    QFile m_file;
    std::vector<Entry> m_entries;
    /// Where the last whole set ends.
    qint64 m_end = 0;
    /// What follows m_end is unreadable, and may hide further sets.
    bool m_endsInDamage = false;
};

} // namespace qorb::db
