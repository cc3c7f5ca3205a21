#pragma once

#include "platform/report/block.h"
#include "platform/report/layout.h"

namespace qorb::report {

/// Where the logo goes in the page header, when there is one.
inline constexpr QRectF logoPlace(0, 0, 32 * millimetre, 18 * millimetre);

/// The letterhead from the text objects QTClientName, QTClientAddress, QTClientPhone, QTClientEmail,
/// QTClientSaleTaxNo and QTClientNTN, then the title.
Block pageHeader(const Layout& layout, const Scope& report, double width, bool withLogo);
Block pageFooter(const QString& printedAt, int page, int pageCount, double width);

/// Of no height when none of its lines is printed.
Block bandBlock(const Band& band, const Scope& report, double width);

} // namespace qorb::report
