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

/// PartyCode, PartyName and PartyBalance of each account over the ledger rows that meet `condition`. Views
/// join other tables to these few sums, never to the many rows.
QString accountSums(const QString& condition = "1 = 1");

/// Of accountSums named PB: a group account is listed even at zero, so that it can be a heading.
inline const QString nonZeroOrGroup = "(PB.PartyBalance <> 0 OR PB.PartyCode LIKE '%__-__-000%')";

} // namespace qorb::dbmanager
