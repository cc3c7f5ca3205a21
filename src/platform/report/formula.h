#pragma once

#include "platform/values/value.h"

// A record-selection formula narrows the rows of a report:
//     {Bill.TitleName}='KORVELS' and {Bill.InvoiceDate} >= Date('2026-07-01') and {Bill.Price} > 0

namespace qorb::report {

/// A value as it is written in a formula. No text can get out of its quotes.
QString quote(const Value& value);

/// The pattern with each "?" replaced by the next value, quoted.
QString formula(const QString& pattern, const std::vector<Value>& values);

struct Selection {
    QString sql;
    std::vector<Value> parameters;
};

/// The statement that reads the rows of a view or table which the formula selects. The empty formula
/// selects all; a malformed one throws a Failure.
Selection selection(const QString& source, const QString& formula, const QStringList& order = {});

} // namespace qorb::report
