/*
 * Works out the tax amounts of a line backwards from its total: further tax is calculated anew
 * from its rate, and CED is whatever then remains.
 */
#include "sales/invoice_fields.h"

#include "sales/invoice_line_book.h"

#include <algorithm>

namespace qorb::sales {

using report::Scope;

report::Field otherTaxes() {
    return [](const Scope& line) {
        return line["ValueIncludingTax"].amount() - line["Price"].amount() - line["SaleTaxPayable"].amount();
    };
}

report::Field furtherTax() {
    return [](const Scope& line) { return taxOn(line["Price"].amount(), line["FurtherTax"].number()); };
}

// With a value of 1,230, a price of 1,000 and sales tax of 180, 50 remain; further tax of 30
// leaves a CED of 20.
report::Field ced() {
    // Not from the stored rate: a line takes on the rate of a later one without being charged anew.
    return [](const Scope& line) { return otherTaxes()(line).amount() - furtherTax()(line).amount(); };
}

// A text of "--" gives NULL, while "12-34" is kept as stored, dash included.
report::Field taxNumber(report::Field stored) {
    return [stored = std::move(stored)](const Scope& scope) {
        const QString number = stored(scope).text();
        const bool given = std::ranges::any_of(number, [](QChar sign) { return sign.isLetterOrNumber(); });
        return given ? Value(number) : Value();
    };
}

report::Condition hasAny(report::Field field) {
    return [sum = report::sumOf(std::move(field))](const Scope& scope) { return sum(scope).amount() != 0; };
}

} // namespace qorb::sales
