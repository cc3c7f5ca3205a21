/*
 * Works out which debits of one account are still unpaid and stores them in the work table that
 * the ageing report reads. The balance is shared out over the debits from the newest back until
 * none of it is left, and the table is then emptied and refilled.
 */
#include "reports/ageing_book.h"

#include "core/ledger.h"

namespace qorb::reports {

void prepareAgeing(db::Connection& db, const QString& code) {
    const Amount balance = accountBalance(db, code).value_or(0);
    Amount unexplained = balance;
    std::vector<std::vector<Value>> unpaid;
    // Newest day first; within a day the rows with voucher number 0 sort last, so an opening row
    // counts as that day's oldest debt.
    db.forEachRow("SELECT SrNo, VDate, VoucherType, VoucherNo, PartyBalance FROM tblPartyBalance "
                  "WHERE PartyCode = ? AND PartyBalance > 0 ORDER BY VDate DESC, VoucherNo = 0, SrNo DESC",
                  {code}, [&](const Row& debit) {
                      // An account that owes nothing starts here at zero or less, so no row is
                      // kept and the table ends up empty.
                      if (unexplained <= 0)
                          return;
                      // With a balance of 500 and debits of 300 (newest) and 400, the first is
                      // kept whole and the second with 200.
                      const Amount part = std::min(debit["PartyBalance"].amount(), unexplained);
                      unexplained -= part;
                      unpaid.push_back({debit["SrNo"], debit["VDate"], debit["VoucherType"],
                                        debit["VoucherNo"], code, part, part});
                  });

    // Under its plain name this table holds the lines of the voucher that is being entered.
    const QString table = db.shared("tblPartyBalanceEmpty");
    db.execute("DELETE FROM " + table);
    db.insertAll(
        table, makeRows({"SrNo", "VDate", "VoucherType", "VoucherNo", "PartyCode", "PartyDR", "PartyBalance"},
                        std::move(unpaid)));
}

} // namespace qorb::reports
