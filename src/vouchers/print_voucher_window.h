#pragma once

#include "core/period_window.h"
#include "vouchers/voucher_key_boxes.h"

namespace qorb::vouchers {

/// Prints one voucher, or lists the ledger rows of a period.
class frmPrintVoucher : public PeriodWindow {
public:
    explicit frmPrintVoucher(Session& session);

    void openForOneVoucher();
    void openForListing();
    /// The listing, with the further option of selecting rows by the day on which they were entered.
    void openForRecordTracking();

private:
    struct Listing {
        QString caption;
        QString title;
        QString dateColumn = "VDate";
        std::optional<QString> type;
    };

    void setUpListingFrame();
    void proposePeriod();
    void printVoucher();
    Listing chosenListing() const;
    void printListing();

    Frame& frOuterVoucherNo = addFrame("PRINT VOUCHER", VoucherKeyBoxes::frameNames());
    VoucherKeyBoxes m_wanted{"cmbVoucherType", "mskDate", Picture::View};

    Frame& frOuterVoucherDate =
        addFrame("VOUCHER LISTING", {"frOuterVoucherDate", "frClosingDate", "lblClosingDate"});
    OptionButton optSingleVoucher{"optSingleVoucher", "SINGLE VOUCHER"};
    DropDownList cmbVoucherTypeSingle{"cmbVoucherTypeSingle"};
    OptionButton optAllVouchers{"optAllVouchers", "ALL VOUCHERS", true};
    OptionButton optBounceVouchers{"optBounceVouchers", "BOUNCE VOUCHERS"};
    OptionButton optRecordTracking{"optRecordTracking", "RECORD TRACKING"};
    Button cmdDailyVoucherListing{"cmdDailyVoucherListing", Picture::View};
    Button cmdVoucherCancel{"cmdVoucherCancel", Picture::Cancel};
};

} // namespace qorb::vouchers
