#pragma once

#include "platform/report/layout.h"

namespace qorb::vouchers {

/// Over SingleVoucher.
report::Layout crSingleVoucher();
/// Over VoucherListing, with the text object TitleText and a period.
report::Layout crVoucherListing();
/// Over PostDatedCheque.
report::Layout crPostDatedCheque();
/// Over SaleRegisterSummary, with the text objects TitleText and PartyCodeText and a period.
report::Layout crBillWisePayment();

} // namespace qorb::vouchers
