#include "platform/database/backup.h"

#include "platform/database/structure.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <bit>

// A block is a list of values: a table's name, the number of its columns, their names, and then whole rows.
// A value is a tag and what the tag calls for.

namespace qorb::db {
namespace {

enum class Tag : char { Null, Whole, Number, Text };

constexpr qsizetype blockSize = 1 << 19;

class BlockWriter {
public:
    void add(const Value& value) {
        if (value.isNull()) {
            add(Tag::Null);
        } else if (const auto* whole = std::get_if<qint64>(&value.content())) {
            add(Tag::Whole);
            addNumber(*whole);
        } else if (const auto* number = std::get_if<double>(&value.content())) {
            add(Tag::Number);
            addNumber(std::bit_cast<qint64>(*number));
        } else {
            const QByteArray text = value.text().toUtf8();
            add(Tag::Text);
            addNumber(static_cast<quint32>(text.size()));
            bytes += text;
        }
    }

    QByteArray bytes;

private:
    void add(Tag tag) { bytes += static_cast<char>(tag); }

    template <class Number>
    void addNumber(Number number) {
        const Number stored = qToBigEndian(number);
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
};

class BlockReader {
public:
    /// `damage` is thrown when the block makes no sense.
    BlockReader(QByteArrayView block, Failure damage) : m_rest(block), m_damage(std::move(damage)) {}

    bool atEnd() const { return m_rest.isEmpty(); }

    Value next() {
        switch (static_cast<Tag>(take(1).front())) {
        case Tag::Null:
            return {};
        case Tag::Whole:
            return takeNumber<qint64>();
        case Tag::Number:
            return std::bit_cast<double>(takeNumber<qint64>());
        case Tag::Text:
            return textOf(take(takeNumber<quint32>()));
        }
        throw m_damage;
    }

    QStringList nextNames() {
        QStringList names;
        for (qint64 count = next().whole(); count > 0; --count)
            names << next().text();
        if (names.isEmpty())
            throw m_damage;
        return names;
    }

private:
    /// The writer gave each text whole, and what is no UTF-8 would be stored changed.
    QString textOf(QByteArrayView bytes) {
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder(bytes);
        if (decoder.hasError())
            throw m_damage;
        return text;
    }

    QByteArrayView take(qsizetype size) {
        if (size > m_rest.size())
            throw m_damage;
        return std::exchange(m_rest, m_rest.sliced(size)).first(size);
    }

    template <class Number>
    Number takeNumber() {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }

    QByteArrayView m_rest;
    Failure m_damage;
};

QString quoted(QString name) {
    return '"' + name.replace('"', R"("")") + '"';
}

void writeTable(Connection& connection, const QString& table, const BackupFile::BlockSink& sink) {
    const QStringList columns = Structure(connection).columns(table);
    BlockWriter heading;
    heading.add(table);
    heading.add(qint64{columns.size()});
    for (const QString& column : columns)
        heading.add(column);

    BlockWriter block = heading;
    connection.forEachRow("SELECT * FROM " + connection.shared(quoted(table)), {}, [&](const Row& row) {
        if (block.bytes.size() >= blockSize)
            sink(std::exchange(block, heading).bytes);
        for (const Value& value : row.values())
            block.add(value);
        // Or no restore could read the backup.
        if (block.bytes.size() > BackupFile::largestBlock)
            throw Failure(QString("A row of %1 is too long to be backed up").arg(table));
    });
    sink(block.bytes);
}

/// Merely opening and closing one of its files would cost this process the locks that SQLite holds on it, and
/// the next workstation to leave would then remove the log that is still being written to.
void checkIsNoFileOf(const Address& address, const QString& path) {
    if (address.engine != Engine::Sqlite || !QFileInfo::exists(path))
        return;
    const QString data = QFileInfo(address.database).canonicalFilePath();
    if (QStringList{data, data + "-wal", data + "-shm"}.contains(QFileInfo(path).canonicalFilePath()))
        throw Failure(path + " belongs to the open database, please choose another file for the backup");
}

} // namespace

void writeBackup(Connection& connection, const QString& database, const QString& path,
                 const std::function<void()>& afterBlock) {
    checkIsNoFileOf(connection.address(), path);
    BackupFile::append(path, database, [&](const BackupFile::BlockSink& sink) {
        const auto write = [&](const QByteArray& block) {
            sink(block);
            if (afterBlock)
                afterBlock();
        };
        connection.snapshot([&] {
            for (const QString& table : Structure(connection).tables())
                writeTable(connection, table, write);
        });
    });
}

void readBackup(BackupFile& file, int set, const std::function<void(const QString&, Rows)>& consume) {
    file.read(set, [&](const QByteArray& bytes) {
        BlockReader block(bytes, file.damage(set));
        const QString table = block.next().text();
        const auto columns = std::make_shared<const QStringList>(block.nextNames());
        // A block of rows of one byte each would take a hundred times its size at once.
        constexpr std::size_t rowsAtOnce = 4096;
        bool handedOver = false;
        Rows rows;
        while (!block.atEnd()) {
            std::vector<Value> values(columns->size());
            std::ranges::generate(values, [&] { return block.next(); });
            rows.emplace_back(columns, std::move(values));
            if (rows.size() == rowsAtOnce) {
                consume(table, std::exchange(rows, {}));
                handedOver = true;
            }
        }
        if (!rows.empty() || !handedOver)
            consume(table, std::move(rows));
    });
}

} // namespace qorb::db
