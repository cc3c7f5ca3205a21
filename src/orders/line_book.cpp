/*
 * Writes orders and challans as table rows and keeps each write tied to the document that the
 * caller has held. add, modify and remove each run inside writeOver, get the party's current name
 * through headerOf, or match a stored line, and end by holding the document afresh, so the caller
 * can go on writing to it. The object itself stores only the table, the number column and the
 * kind; title and number come in with each call.
 */
#include "orders/line_book.h"

#include "core/accounts.h"
#include "core/database_book.h"
#include "orders/refusals.h"

namespace qorb::orders {
namespace {

/// The status reports match documents by the party's name, so it is spelt as the account has it now.
Outcome<db::Record> headerOf(db::Connection& db, const LineBook::Line& line) {
    const std::optional<Account> party = accountWithCode(db, line.heading.partyCode);
    // add and modify both ask for the header first, so an unknown party code ends them before a
    // number is claimed or a row is changed.
    if (!party)
        return Refusal{partyCodeNotFound, "PartyName"};
    db::Record header = line.header;
    // These columns are appended to the caller's own, so line.header must not bring a date, party
    // code or party name, or the statement would name a column twice.
    header.insert(header.end(),
                  {{"VDate", line.heading.date}, {"PartyCode", party->code}, {"PartyName", party->name}});
    return header;
}

} // namespace

LineBook::LineBook(QString table, QString numberColumn, QString kind)
    : m_table(std::move(table)), m_numberColumn(std::move(numberColumn)), m_kind(std::move(kind)) {}

// Gives a proposal only. add claims the number when it writes, and by then another workstation may
// have taken this one.
qint64 LineBook::nextNumber(db::Connection& db, const QString& title) const {
    return series(title).next(db);
}

qint64 LineBook::nextRecordNo(db::Connection& db) const {
    return NumberSeries{m_table, "RecordNo"}.next(db);
}

Rows LineBook::linesWith(db::Connection& db, const QString& title, const QString& column,
                         const Value& value) const {
    // Table and column names cannot be bound as values, so they are put into the SQL text.
    // `column` must therefore be a name fixed in the code and never typed text, while title and
    // value are bound.
    return db.rows(QString("SELECT RecordNo, Description, PONo, DemandNo, Quantity FROM %1 "
                           "WHERE TitleName = ? AND %2 = ? ORDER BY SrNo")
                       .arg(m_table, column),
                   {title, value});
}

Rows LineBook::linesOf(db::Connection& db, const QString& title, qint64 number) const {
    return linesWith(db, title, m_numberColumn, number);
}

QStringList LineBook::usedDescriptions(db::Connection& db) const {
    return differentTexts(db, m_table, "Description");
}

QString LineBook::nameOf(const QString& title, qint64 number) const {
    QString name = QString("%1 # %2 of %3").arg(m_kind).arg(number).arg(title);
    // The kind is also used in the middle of a sentence, in noSuchLine, so the capital is made
    // here. Even an empty kind leaves a first character to change, the blank before the number
    // sign.
    name[0] = name[0].toUpper();
    return name;
}

// Holds by the same condition that modify and remove write by, so both sides agree on which rows
// make up the document.
HeldDocument LineBook::hold(db::Connection& db, const QString& title, qint64 number) const {
    return {db, nameOf(title, number), {{m_table, isOfDocument(), {title, number}}}};
}

std::optional<Refusal> LineBook::heldByAnother(db::Connection& db, const QString& title, qint64 number,
                                               const QString& partyCode) const {
    // A number without rows, and one whose rows all carry this party's code, find nothing here and
    // pass. One row of another party is enough to refuse.
    const Value owner =
        db.value(QString("SELECT PartyName FROM %1 WHERE TitleName = ? AND %2 = ? AND PartyCode <> ? LIMIT 1")
                     .arg(m_table, m_numberColumn),
                 {title, number, partyCode});
    if (owner.isNull())
        return std::nullopt;
    return Refusal{
        QString("%1 is %2's, please enter another number").arg(nameOf(title, number), owner.text()),
        m_numberColumn};
}

std::optional<LineBook::PickedLine> LineBook::pick(db::Connection& db,
                                                   const std::function<std::optional<Row>()>& read) const {
    // `read` has to run inside the snapshot, and its row must include TitleName and the number
    // column, because the hold is built from the row found and not from what the window shows.
    return db.snapshot([&]() -> std::optional<PickedLine> {
        std::optional<Row> line = read();
        if (!line)
            return std::nullopt;
        // Taken before the line is moved into the result, since it still reads the title and
        // number from it.
        HeldDocument held = hold(db, (*line)["TitleName"].text(), (*line)[m_numberColumn].whole());
        return PickedLine{std::move(*line), std::move(held)};
    });
}

Outcome<qint64> LineBook::add(db::Connection& db, const Line& line, HeldDocument& held) const {
    // A proposed number was free, and it moves on when it has been taken: nothing is held.
    if (line.key.number.proposed)
        held = {};
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<qint64> {
        const Outcome<db::Record> header = headerOf(db, line);
        if (header.refused())
            return header.refusal();
        // The number claimed can differ from the one in the key: if 12 was proposed but has been
        // taken, the line may go in as 13. The party check, the row, the hold and the result must
        // all use this number.
        const qint64 number = series(line.key.title).claim(db, line.key.number);
        // The line would join another party's document, which would then print two parties.
        if (const std::optional<Refusal> refusal =
                heldByAnother(db, line.key.title, number, line.heading.partyCode))
            return *refusal;
        db::Record record{
            {"TitleName", line.key.title}, {m_numberColumn, number}, {"RecordNo", nextRecordNo(db)}};
        record.insert(record.end(), header->begin(), header->end());
        record.insert(record.end(), line.item.begin(), line.item.end());
        db.insert(m_table, record);
        written = hold(db, line.key.title, number);
        return number;
    });
}

Outcome<> LineBook::modify(db::Connection& db, const Line& line, HeldDocument& held) const {
    const LineKey& key = line.key;
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        const Outcome<db::Record> header = headerOf(db, line);
        if (header.refused())
            return header.refusal();
        // A proposed number belongs to no stored document, so it is refused without running the
        // update. Otherwise title, number and RecordNo must all match, and no row changed means
        // that the line is gone or is on another document.
        if (key.number.proposed || db.update(m_table, line.item, isOfDocument() + " AND RecordNo = ?",
                                             {key.title, key.number.value, key.recordNo}) == 0)
            return noSuchLine(key);
        // Without RecordNo in the condition this reaches the whole document: of three lines, the
        // update above changes one and this one changes three. It comes second so that a missing
        // line is refused before any header is changed.
        db.update(m_table, *header, isOfDocument(), {key.title, key.number.value});
        written = hold(db, key.title, key.number.value);
        return {};
    });
}

Outcome<> LineBook::remove(db::Connection& db, const LineKey& key, HeldDocument& held) const {
    const QString sql = "DELETE FROM " + m_table + " WHERE " + isOfDocument() + " AND RecordNo = ?";
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        if (key.number.proposed || db.execute(sql, {key.title, key.number.value, key.recordNo}) == 0)
            return noSuchLine(key);
        // After the last line is deleted this holds a document that has no rows.
        written = hold(db, key.title, key.number.value);
        return {};
    });
}

NumberSeries LineBook::series(const QString& title) const {
    return {m_table, m_numberColumn, "TitleName = ?", {title}};
}

// Callers must bind the title first and the number second. A condition added behind it, such as
// the one on RecordNo, takes the third value.
QString LineBook::isOfDocument() const {
    return "TitleName = ? AND " + m_numberColumn + " = ?";
}

Refusal LineBook::noSuchLine(const LineKey& key) const {
    return {QString("Record # %1 not found in %2 # %3, please select the item from the list")
                .arg(key.recordNo)
                .arg(m_kind)
                .arg(key.number.value),
            "RecordNo"};
}

} // namespace qorb::orders
