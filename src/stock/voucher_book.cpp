#include "stock/voucher_book.h"

namespace qorb::stock {

Outcome<AccountPair> accountsNamed(db::Connection& db, const AccountNames& names) {
    const Outcome<Account> party = existingParty(db, names.party);
    if (party.refused())
        return party.refusal();
    const std::optional<Account> purchase = accountNamed(db, names.purchase);
    if (!purchase)
        return Refusal{"Purchase A/C not found, please enter correct purchase A/C", "PurchaseName"};
    if (party->code == purchase->code)
        return sameAccounts;
    return AccountPair{*party, *purchase};
}

QStringList purchaseAccountNames(db::Connection& db) {
    // The accounts that invoices, other services and the year's result are posted to by the program itself
    // would take a purchase that Enter carried through the form.
    const QStringList postedByTheProgram{
        fixed_accounts::accumulatedResult.code, fixed_accounts::otherServicesIncome.code,
        fixed_accounts::invoiceBalance.code, fixed_accounts::profitAndLoss.code};
    QStringList names;
    for (const Row& account :
         db.rows("SELECT PartyCode, PartyName FROM tblPartyInfo "
                 "WHERE PartyCode BETWEEN '20-00-001' AND '20-12-999' "
                 "ORDER BY CASE WHEN PartyCode >= '20-12-000' THEN 0 ELSE 1 END, PartySrNo")) {
        const QString code = account["PartyCode"].text();
        if (!isGroupAccount(code) && !postedByTheProgram.contains(code))
            names << account["PartyName"].text();
    }
    return names;
}

} // namespace qorb::stock
