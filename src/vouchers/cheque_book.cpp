/*
 * Keeps post-dated cheques in one table and checks each cheque before it is written. Adding,
 * modifying and deleting return a refusal, and write nothing, when an account is unknown or a date
 * falls in the closed books. Modifying and deleting also need the held copy that loadCheque()
 * returned with the cheque, and go through writeOver() with it. The functions at the end serve
 * callers that know a cheque by its key, and they set a status without those checks.
 */
#include "vouchers/cheque_book.h"

#include "core/closing_date_book.h"

namespace qorb::vouchers {
namespace {

const QString table = "tblPostDatedCheque";
// Takes two values, the type first and then the number.
const QString hasNumber = "VoucherType = ? AND VoucherNo = ?";

/// Every column but the type and the number.
Outcome<db::Record> checkedRecord(db::Connection& db, const Cheque& cheque, const Stamp& stamp) {
    // The checks run in the order party, received date, due date, bank, and the first refusal is
    // the one returned.
    const Outcome<Account> party = existingParty(db, cheque.partyName);
    if (party.refused())
        return party.refusal();
    for (const Outcome<>& day :
         {checkAfterClosing(db, cheque.received), checkAfterClosing(db, cheque.due, "ChequeDate")}) {
        if (day.refused())
            return day.refusal();
    }
    // The bank is an account like the party; the box name makes a refusal point to the bank
    // instead.
    const Outcome<Account> bank = existingParty(db, cheque.bankName, "BankName");
    if (bank.refused())
        return bank.refusal();

    // Names and codes come from the accounts found, not from what was typed, so each pair belongs
    // together. The type and number are left to the callers: addCheque() appends them, and
    // modifyCheque() selects by them.
    return db::Record{{"PartyName", party->name},
                      {"PartyCode", party->code},
                      {"VDate", cheque.received},
                      {"ChequeDate", cheque.due},
                      {"Description", cheque.description},
                      {"Amount", cheque.amount},
                      {"BankName", bank->name},
                      {"BankCode", bank->code},
                      {"Status", cheque.status},
                      {"CareOf", cheque.careOf},
                      {"UserName", stamp.userName},
                      {"EntryDate", stamp.entryDate}};
}

/// Every cheque of the number is rewritten or deleted, so none of them may lie in the closed books.
Outcome<> checkStoredOpen(db::Connection& db, qint64 number) {
    // The earliest dates stand for all rows: if two rows are due on the 5th and the 20th, the 5th
    // is tested, and when that is open the 20th is too.
    const QString earliestDates = "SELECT MIN(VDate) AS Received, MIN(ChequeDate) AS Due FROM " + table;
    const std::optional<Row> earliest =
        db.firstRow(earliestDates + " WHERE " + hasNumber, {chequeType, number});
    // An aggregate without GROUP BY returns a row even when nothing matches, with nulls in it. The
    // null test is therefore what finds a missing cheque.
    if (!earliest || (*earliest)["Received"].isNull())
        return chequeNotFound;
    return checkStoredAfterClosing(db, {(*earliest)["Received"].date(), (*earliest)["Due"].date()});
}

// More than a label: modifyCheque() and deleteCheque() compare this text with the held copy's name
// to see that it belongs to the same number.
QString nameOf(qint64 number) {
    return QString("Post dated cheque # %1").arg(number);
}

} // namespace

HeldDocument heldCheque(db::Connection& db, qint64 number) {
    return {db, nameOf(number), {{table, hasNumber, {chequeType, number}}}};
}

// Counts on from the highest number, so gaps are not filled: after 3 and 9 comes 10.
qint64 nextChequeNumber(db::Connection& db) {
    return db.value("SELECT MAX(VoucherNo) FROM tblPostDatedCheque").whole() + 1;
}

// Where several rows share the number, the one with the lowest SrNo is returned.
std::optional<Cheque> chequeWithNumber(db::Connection& db, qint64 number) {
    const auto found =
        db.firstRow("SELECT * FROM tblPostDatedCheque WHERE VoucherNo = ? ORDER BY SrNo", {number});
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    return Cheque{.number = number,
                  .partyName = row["PartyName"].text(),
                  .received = row["VDate"].date(),
                  .due = row["ChequeDate"].date(),
                  .description = row["Description"].text(),
                  .amount = row["Amount"].amount(),
                  .bankName = row["BankName"].text(),
                  .careOf = row["CareOf"].text(),
                  .status = row["Status"].text()};
}

// Both reads share one snapshot. Otherwise a change between them would be in the held copy but not
// in the cheque shown, and a later save would overwrite it unnoticed.
std::optional<LoadedCheque> loadCheque(db::Connection& db, qint64 number) {
    return db.snapshot([&]() -> std::optional<LoadedCheque> {
        std::optional<Cheque> cheque = chequeWithNumber(db, number);
        if (!cheque)
            return std::nullopt;
        return LoadedCheque{std::move(*cheque), heldCheque(db, number)};
    });
}

Outcome<qint64> addCheque(db::Connection& db, const Cheque& cheque, const Stamp& stamp) {
    const Outcome<db::Record> checked = checkedRecord(db, cheque, stamp);
    if (checked.refused())
        return checked.refusal();
    // A proposed number may have been taken meanwhile. If 7 is taken and the highest is 9, the
    // cheque is saved as 10, and the caller learns this from the result.
    const qint64 number = chequeWithNumber(db, cheque.number) ? nextChequeNumber(db) : cheque.number;
    db::Record record = *checked;
    record.insert(record.end(), {{"VoucherType", chequeType}, {"VoucherNo", number}});
    db.insert(table, record);
    return number;
}

Outcome<> modifyCheque(db::Connection& db, const Cheque& cheque, const Stamp& stamp, HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
        // The stored dates are tested before the new ones, so a cheque in the closed books cannot
        // be moved out of them by typing a later date.
        if (Outcome<> open = checkStoredOpen(db, cheque.number); open.refused())
            return open;
        const Outcome<db::Record> record = checkedRecord(db, cheque, stamp);
        if (record.refused())
            return record.refusal();
        // The name is compared first, and the update does not run when the held copy is of another
        // number. An update that touches no row counts as not found.
        if (held.name() != nameOf(cheque.number) ||
            db.update(table, *record, hasNumber, {chequeType, cheque.number}) == 0)
            return chequeNotFound;
        // Hands back the state after the write, so that the next save is compared with this one
        // and not with the earlier load.
        written = heldCheque(db, cheque.number);
        return {};
    });
}

Outcome<> deleteCheque(db::Connection& db, qint64 number, HeldDocument& held) {
    return writeOver(db, held, [&](HeldDocument&) -> Outcome<> {
        // This also refuses a number that has no rows, so the DELETE below needs no count of its
        // own.
        if (Outcome<> open = checkStoredOpen(db, number); open.refused())
            return open;
        // Has to come before the DELETE, which goes by the number alone.
        if (held.name() != nameOf(number))
            return chequeNotFound;
        db.execute("DELETE FROM tblPostDatedCheque WHERE " + hasNumber, {chequeType, number});
        return {};
    });
}

std::vector<ChequeKey> waitingCheques(db::Connection& db) {
    std::vector<ChequeKey> cheques;
    for (const Row& row : db.rows("SELECT PartyCode, Description, VoucherNo FROM tblPostDatedCheque "
                                  "WHERE Status = ? ORDER BY VoucherNo",
                                  {chequeWaiting}))
        cheques.push_back({row["PartyCode"].text(), row["Description"].text(), row["VoucherNo"].whole()});
    return cheques;
}

// All three parts must match, so a cheque whose description was corrected after the key was taken
// is not found here, though setChequeStatus() still reaches it.
bool isRecorded(db::Connection& db, const ChequeKey& cheque) {
    return db.exists(
        "SELECT 1 FROM tblPostDatedCheque WHERE PartyCode = ? AND Description = ? AND VoucherNo = ?",
        {cheque.partyCode, cheque.description, cheque.number});
}

// Every row with this party and number gets the status. A key that fits no row changes nothing,
// and the caller is not told.
void setChequeStatus(db::Connection& db, const ChequeKey& cheque, const QString& status) {
    // Not by the description, which may have been corrected since a line named the cheque.
    db.update(table, {{"Status", status}}, "PartyCode = ? AND VoucherNo = ?",
              {cheque.partyCode, cheque.number});
}

} // namespace qorb::vouchers
