#include "platform/database/backup_file.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

// The file is its signature and then the sets. A set is a header and then its blocks, each compressed and
// preceded by its size. Numbers are big-endian. The header:
//
//     8 bytes  marker        8  length of the blocks    64  the database's name
//     8        time taken   32  SHA-256 of the blocks    8  check of the header itself
//
// While a set is being written its header is the marker and zeros.

namespace qorb::db {
namespace {

const QByteArray signature = "QORB BACKUP 1\r\n\x1a";
const QByteArray marker = "QORB SET";
constexpr int headerSize = 128;
constexpr int nameSize = 64;
constexpr int checkSize = 8;
constexpr auto algorithm = QCryptographicHash::Sha256;
constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr int quickCompression = 1;

QByteArray bytesOf(qint64 number) {
    QByteArray bytes(sizeof number, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

qint64 numberAt(const QByteArray& bytes, int position) {
    return qFromBigEndian<qint64>(bytes.constData() + position);
}

QByteArray unfinishedHeader() {
    return marker.leftJustified(headerSize, '\0');
}

QByteArray withCheck(const QByteArray& fields) {
    return fields + QCryptographicHash::hash(fields, algorithm).left(checkSize);
}

bool isSound(const QByteArray& header) {
    return header.startsWith(marker) && header == withCheck(header.chopped(checkSize)) &&
           numberAt(header, 16) >= 0;
}

/// A new file is not safe until its folder is. Not every file system can sync one.
void syncFolderOf(const QString& path) {
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

BackupFile::BackupFile(const QString& path) : m_file(path) {
    if (!m_file.open(QFile::ReadOnly))
        fail("read", m_file.errorString());
    findSets();
}

BackupFile::BackupFile(const QString& path, ForWriting) : m_file(path) {
    if (!m_file.open(QFile::ReadWrite | QFile::Unbuffered, ownerOnly))
        fail("written", m_file.errorString());
    if (::flock(m_file.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        fail("written", "another backup is being written to it");
    // A file that is no backup, which the name may lead to by a link, is left as it was.
    if (m_file.size() > 0)
        findSets();
    // Also a backup that was made before this rule, or by another program, before it gets a set of the books.
    if (::fchmod(m_file.handle(), S_IRUSR | S_IWUSR) != 0)
        fail("written", "it cannot be made readable by its owner alone: " + qt_error_string(errno));
    if (m_endsInDamage)
        throw Failure(path + " is damaged, please choose another file for the backup");
}

void BackupFile::findSets() {
    const qint64 size = m_file.size();
    if (size < signature.size() || readAt(0, signature.size()) != signature)
        throw Failure(m_file.fileName() + " is not a backup file");

    for (m_end = signature.size(); m_end < size;) {
        const QByteArray header = readAt(m_end, std::min<qint64>(headerSize, size - m_end));
        if (header == unfinishedHeader())
            return; // nobody was told that this backup had been made

        Entry& entry = m_entries.emplace_back(Entry{.set = {.whole = false}, .start = m_end + headerSize});
        if (header.size() < headerSize || !isSound(header)) {
            m_endsInDamage = size > entry.start;
            return;
        }
        entry.set.taken = QDateTime::fromSecsSinceEpoch(numberAt(header, 8));
        entry.length = numberAt(header, 16);
        entry.checksum = header.mid(24, 32);
        entry.set.database = QString::fromUtf8(header.mid(56, nameSize).constData());
        entry.set.whole = entry.length <= size - entry.start;
        if (!entry.set.whole)
            return;
        m_end = entry.start + entry.length;
    }
}

void BackupFile::append(const QString& path, const QString& database,
                        const std::function<void(const BlockSink&)>& produce) {
    const bool existed = QFileInfo::exists(path);
    BackupFile file(path, ForWriting());
    try {
        file.writeSet(database, produce);
    } catch (...) {
        file.m_file.resize(file.m_end);
        if (!existed && file.m_end == 0)
            file.m_file.remove();
        throw;
    }
    syncFolderOf(path);
}

void BackupFile::writeSet(const QString& database, const std::function<void(const BlockSink&)>& produce) {
    if (!m_file.resize(m_end)) // the remains of a set that was never finished
        fail("written", m_file.errorString());
    if (m_end == 0)
        writeAt(0, signature);
    const qint64 headerPosition = std::max<qint64>(m_end, signature.size());
    writeAt(headerPosition, unfinishedHeader());
    sync();

    const qint64 taken = QDateTime::currentSecsSinceEpoch();
    QCryptographicHash checksum(algorithm);
    qint64 length = 0;
    produce([&](const QByteArray& block) {
        const QByteArray packed = qCompress(block, quickCompression);
        const QByteArray stored = bytesOf(packed.size()) + packed;
        writeAt(headerPosition + headerSize + length, stored);
        checksum.addData(stored);
        length += stored.size();
    });
    sync();

    writeAt(headerPosition, withCheck(marker + bytesOf(taken) + bytesOf(length) + checksum.result() +
                                      database.toUtf8().leftJustified(nameSize, '\0', /*truncate=*/true)));
    sync();
}

std::vector<BackupSet> BackupFile::sets() const {
    std::vector<BackupSet> all;
    for (const Entry& entry : m_entries)
        all.push_back(entry.set);
    return all;
}

void BackupFile::verify(int number) {
    if (m_entries.empty())
        throw Failure(m_file.fileName() + " holds no finished backup");
    if (number < 1 || number > std::ssize(m_entries))
        throw Failure(QString("%1 has no backup set %2").arg(m_file.fileName(), QString::number(number)));
    const Entry& entry = m_entries[number - 1];
    if (!entry.set.whole)
        throw damage(number);

    constexpr qint64 step = 1 << 20;
    QCryptographicHash checksum(algorithm);
    for (qint64 done = 0; done < entry.length; done += step)
        checksum.addData(readAt(entry.start + done, std::min(step, entry.length - done)));
    if (checksum.result() != entry.checksum)
        throw damage(number);
}

void BackupFile::read(int number, const BlockSink& consume) {
    verify(number);
    const Entry& entry = m_entries[number - 1];
    const qint64 end = entry.start + entry.length;
    for (qint64 position = entry.start; position < end;) {
        const qint64 size = numberAt(readAt(position, sizeof size), 0);
        position += sizeof size;
        if (size <= 0 || size > end - position)
            throw damage(number);
        const QByteArray block = unpacked(readAt(position, size), number);
        position += size;
        consume(block);
    }
}

/// As qUncompress() reads it, but refused before it is unpacked when it says that it is larger than a block
/// may be, and refused when it turns out to be larger than it says.
QByteArray BackupFile::unpacked(const QByteArray& packed, int number) const {
    constexpr qsizetype sizeField = 4;
    if (packed.size() <= sizeField)
        throw damage(number);
    const auto size = qFromBigEndian<quint32>(packed.constData());
    if (size == 0 || size > largestBlock)
        throw damage(number);
    QByteArray block(size, Qt::Uninitialized);
    uLongf length = size;
    const int result = ::uncompress(reinterpret_cast<Bytef*>(block.data()), &length,
                                    reinterpret_cast<const Bytef*>(packed.constData() + sizeField),
                                    static_cast<uLong>(packed.size() - sizeField));
    if (result != Z_OK || length != size)
        throw damage(number);
    return block;
}

Failure BackupFile::damage(int number) const {
    return Failure(QString("Backup set %1 of %2 is damaged").arg(QString::number(number), m_file.fileName()));
}

QByteArray BackupFile::readAt(qint64 position, qint64 size) {
    QByteArray bytes = m_file.seek(position) ? m_file.read(size) : QByteArray();
    if (bytes.size() != size)
        fail("read", m_file.error() == QFile::NoError ? "it ends too soon" : m_file.errorString());
    return bytes;
}

void BackupFile::writeAt(qint64 position, const QByteArray& bytes) {
    if (!m_file.seek(position))
        fail("written", m_file.errorString());
    // Only the write after a short one says why the disk took no more.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            fail("written", m_file.errorString());
        done += written;
    }
}

void BackupFile::sync() {
    if (::fsync(m_file.handle()) != 0)
        fail("written", qt_error_string(errno));
}

void BackupFile::fail(const QString& doing, const QString& cause) const {
    throw Failure(QString("%1 cannot be %2: %3").arg(m_file.fileName(), doing, cause));
}

} // namespace qorb::db
