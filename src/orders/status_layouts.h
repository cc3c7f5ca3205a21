#pragma once

#include "platform/report/layout.h"

namespace qorb::orders {

/// One customer's order lines beside their deliveries. Over the view PoDcStatus, with the text objects
/// PartyText, RangeText and TitleText.
report::Layout crPoDcStatusReport();
/// The same for a selection of several customers, each under its own heading.
report::Layout crPoDcStatus();
/// Challan lines beside the invoice lines that bill them. Over the view DcInvoiceStatus, with the text object
/// TitleText.
report::Layout crDcInvStatusReport();

/// The text object TitleText of a status report, which lists the current trading title only.
report::TextObjects tradingTitleText(const QString& title);
/// Over the view DeliveryChallanSummary.
report::Layout crDeliveryChallanSummary();

} // namespace qorb::orders
