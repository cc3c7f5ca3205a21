#pragma once

#include "platform/report/layout.h"

// What the sales layouts work out from an invoice line.

namespace qorb::sales {

/// Further tax and CED together. Neither amount is stored, so this is what the line's value holds beyond its
/// price and sales tax, and the totals always add up.
report::Field otherTaxes();
report::Field furtherTax();
report::Field ced();

/// A tax number, or NULL for the prompts and dashes that stand in for a missing one.
report::Field taxNumber(report::Field stored);

/// Whether the field is other than zero in some row.
report::Condition hasAny(report::Field field);

} // namespace qorb::sales
