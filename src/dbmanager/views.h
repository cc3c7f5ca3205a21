#pragma once

#include "platform/database/dialect.h"

#include <vector>

namespace qorb::dbmanager {

/// In the views PB is the ledger, PI the chart of accounts and CI the one row of report parameters.
struct View {
    QString name;
    QString select;
    /// A definition that the database already has is kept.
    bool keepsStoredDefinition = false;
};

using Views = std::vector<View>;

/// All views, each after those that it reads.
Views allViews(const db::Dialect& dialect);

Views ledgerViews();
Views balanceViews();
Views positionViews();
Views ageingViews(const db::Dialect& dialect);
Views documentViews(const db::Dialect& dialect);

// Pieces that the views share.

/// A column of the parameter row as a single value, which an engine reads once instead of joining it to
/// every ledger row.
QString parameter(const QString& column);
QString inPeriod();
QString beforePeriod();
QString upToEndDate();

/// PartyCode, PartyName and PartyBalance of each account over the ledger rows that meet `condition`: one row
/// a code, under the name that the chart gives it. Views join other tables to these few sums, never to the
/// many rows.
QString accountSums(const QString& condition = "1 = 1");

/// Which later document line fills which of several equal lines of an earlier document. Given the CTEs
/// `Lines(GroupNo, SrNo, Tell, Quantity)`, the earlier lines that have an equal (GroupNo tells them apart),
/// and `Claims(GroupNo, SrNo, Tell, Quantity)`, the later lines that match them, this adds the CTEs that end
/// in `Filling(ClaimSrNo, LineSrNo)`, one row for each claim. Claims may hold a row with SrNo NULL for a
/// group that nothing claims: both are best made by a left join from the groups, so that PostgreSQL reckons
/// with a row for each group and pairs them by hashing, not by scanning. A claim whose Tell (a demand or
/// order number) one of its lines also carries goes to those lines alone, and is placed before the others;
/// any other claim may go to any line of its group. Each goes to the first of its lines, in the order they
/// were entered, that is not yet filled in full, and to the last when all are. To go after `WITH RECURSIVE`.
QString fillings();

/// Of accountSums named PB: a group account is listed even at zero, so that it can be a heading.
inline const QString nonZeroOrGroup = "(PB.PartyBalance <> 0 OR PB.PartyCode LIKE '%__-__-000%')";

} // namespace qorb::dbmanager
