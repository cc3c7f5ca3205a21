/*
 * Reads and writes the job cards of tblJobCard. Loading hands out a card together with a
 * HeldDocument, which the caller keeps and passes back when it modifies or deletes that card. Each
 * write runs inside writeOver() and returns either its result or a Refusal with a message and a
 * field name. After an addition or a change, the held document is replaced by one for the card as
 * written, so a further change can follow without loading again.
 */
#include "orders/job_card_book.h"

namespace qorb::orders {
namespace {

// Without a condition of its own the series covers the whole table, so all cards share one run of
// numbers.
const NumberSeries cards{"tblJobCard", "JobCardNo"};

// Leaves out JobCardNo: addJobCard() appends it, and modifyJobCard() uses it only to find the row,
// so a change never renumbers a card.
db::Record recordOf(const JobCard& card, const Stamp& stamp) {
    db::Record record{
        {"VDate", card.date},           {"IssueDate", card.issueDate}, {"PartyCode", card.party.code},
        {"PartyName", card.party.name}, {"PartyPONo", card.partyPONo}, {"PODate", card.orderDate},
        {"Quantity", card.quantity},    {"UserName", stamp.userName},  {"EntryDate", stamp.entryDate}};
    for (const QString& process : jobCardProcesses)
        record.emplace_back(process, card.processes.value(process));
    return record;
}

Refusal noSuchCard(const DocumentNumber& number) {
    return {QString("Job Card # %1 not found, please enter correct job card #").arg(number.value),
            "JobCardNo"};
}

// Also serves as the identity of a held card: modifyJobCard() and removeJobCard() compare it with
// the name of the document they are given.
QString nameOf(qint64 number) {
    return QString("Job Card # %1").arg(number);
}

HeldDocument heldCard(db::Connection& db, qint64 number) {
    return {db, nameOf(number), {{"tblJobCard", "JobCardNo = ?", {number}}}};
}

} // namespace

qint64 nextJobCardNumber(db::Connection& db) {
    return cards.next(db);
}

std::optional<JobCard> storedJobCard(db::Connection& db, qint64 number) {
    // Should several rows bear the number, the one with the lowest SrNo is taken.
    const auto found = db.firstRow("SELECT * FROM tblJobCard WHERE JobCardNo = ? ORDER BY SrNo", {number});
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    JobCard card{.number = {number},
                 .date = row["VDate"].date(),
                 .issueDate = row["IssueDate"].date(),
                 .party = {row["PartyCode"].text(), row["PartyName"].text()},
                 .partyPONo = row["PartyPONo"].text(),
                 .orderDate = row["PODate"].date(),
                 .quantity = row["Quantity"].text()};
    for (const QString& process : jobCardProcesses)
        card.processes[process] = row[process].text();
    return card;
}

QStringList usedProcessTexts(db::Connection& db, const QString& process) {
    // A column name cannot be a bound parameter and goes into the SQL text itself, so it has to be
    // one of the known columns.
    Q_ASSERT(jobCardProcesses.contains(process));
    return db.texts(QString("SELECT DISTINCT %1 FROM tblJobCard ORDER BY %1").arg(process));
}

std::optional<LoadedJobCard> loadJobCard(db::Connection& db, qint64 number) {
    // Both reads belong to one snapshot, so that the card on display and the copy it is later
    // checked against show the same state.
    return db.snapshot([&]() -> std::optional<LoadedJobCard> {
        std::optional<JobCard> card = storedJobCard(db, number);
        if (!card)
            return std::nullopt;
        return LoadedJobCard{std::move(*card), heldCard(db, number)};
    });
}

Outcome<qint64> addJobCard(db::Connection& db, const JobCard& card, const Stamp& stamp, HeldDocument& held) {
    // A new card has nothing to be checked against.
    held = {};
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<qint64> {
        // A proposed number that has been taken moves on to the next free one here, so the refusal
        // below concerns a typed number. claim() asserts an open transaction, which writeOver()
        // has to provide.
        const qint64 number = cards.claim(db, card.number);
        // A second card with the number could never be loaded again.
        if (cards.holds(db, number))
            return Refusal{QString("Job Card # %1 already exists, please enter a new job card #").arg(number),
                           "JobCardNo"};
        db::Record record = recordOf(card, stamp);
        record.emplace_back("JobCardNo", number);
        db.insert("tblJobCard", record);
        written = heldCard(db, number);
        return number;
    });
}

Outcome<> modifyJobCard(db::Connection& db, const JobCard& card, const Stamp& stamp, HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        // The tests run from left to right, so the update is reached only for a number that is not
        // proposed and is the one held. Holding card 12 while the box says 13 is refused without
        // touching the table, and so is an update that finds no row.
        if (card.number.proposed || held.name() != nameOf(card.number.value) ||
            db.update("tblJobCard", recordOf(card, stamp), "JobCardNo = ?", {card.number.value}) == 0)
            return noSuchCard(card.number);
        written = heldCard(db, card.number.value);
        return {};
    });
}

Outcome<> removeJobCard(db::Connection& db, const DocumentNumber& number, HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument&) -> Outcome<> {
        // The same three tests as in modifyJobCard(). Nothing is put into the held document, since
        // no card is left to hold.
        if (number.proposed || held.name() != nameOf(number.value) ||
            db.execute("DELETE FROM tblJobCard WHERE JobCardNo = ?", {number.value}) == 0)
            return noSuchCard(number);
        return {};
    });
}

} // namespace qorb::orders
