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

QStringList purchaseAccountNames(db::Connection& db, GroupAccounts groups) {
    QStringList names;
    for (const Row& account :
         db.rows("SELECT PartyCode, PartyName FROM tblPartyInfo "
                 "WHERE PartyCode BETWEEN '20-00-001' AND '20-12-999' ORDER BY PartySrNo")) {
        if (groups == GroupAccounts::Included || !isGroupAccount(account["PartyCode"].text()))
            names << account["PartyName"].text();
    }
    return names;
}

} // namespace qorb::stock
