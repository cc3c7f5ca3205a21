/*
 * Offers two frames in one window: one takes a voucher's type, number and date and prints that
 * voucher, the other takes a period and an option and prints ledger rows. The constructor fills
 * and wires both, and each public open function picks the frame to show before it opens the
 * window. Both ways of printing end in a report formula whose question marks stand for the values;
 * the listing first gathers what differs between the options in a Listing.
 */
#include "vouchers/print_voucher_window.h"

#include "core/closing_date_book.h"
#include "vouchers/voucher_layouts.h"

namespace qorb::vouchers {

frmPrintVoucher::frmPrintVoucher(Session& session)
    : PeriodWindow(session, "frmPrintVoucher", "PRINT VOUCHER") {
    setMinimizedCaption("PRINT VOUCHER");
    m_wanted.arrange(frOuterVoucherNo, "DATE:");
    m_wanted.okay.checks({passes([this] { return m_wanted.checkFilled(); }), validDate(m_wanted.date)});
    m_wanted.okay.onClick([this] { printVoucher(); });
    m_wanted.cancel.onClick([this] { unload(); });
    setUpListingFrame();

    const QStringList types = voucherTypes(db());
    m_wanted.type.setItems(types);
    cmbVoucherTypeSingle.setItems(types);
    proposePeriod();
}

void frmPrintVoucher::setUpListingFrame() {
    frOuterVoucherDate.setContent(column({
        options(
            {optSingleVoucher, cmbVoucherTypeSingle, optAllVouchers, optBounceVouchers, optRecordTracking},
            2),
        periodFields(),
        panel("Frame1", buttons({cmdDailyVoucherListing, cmdVoucherCancel})),
    }));
    // Stays hidden until openForRecordTracking shows it, so the plain listing does not offer it.
    optRecordTracking.hide();
    cmbVoucherTypeSingle.setFixedWidth(mskDateFrom.width());

    cmdDailyVoucherListing.checks({validPeriod()});
    cmdDailyVoucherListing.onClick([this] { printListing(); });
    cmdVoucherCancel.onClick([this] { unload(); });
    // RECORD TRACKING shows the frame of the listings, which have a right of their own.
    const char* listing = "mnuVoucherListing";
    offerOptions({{optSingleVoucher, listing},
                  {optAllVouchers, listing},
                  {optBounceVouchers, listing},
                  {optRecordTracking, "mnuRecordTracking"}});
}

void frmPrintVoucher::proposePeriod() {
    const Outcome<QDate> closed = requiredClosingDate(db());
    if (refused(closed))
        return;
    // The period starts on the first day after the closing date: closed on 30 June, it runs from 1
    // July to today. Without a closing date both boxes keep what they had.
    mskDateFrom.setDate(closed->addDays(1));
    mskDateTo.setDate(QDate::currentDate());
}

void frmPrintVoucher::openForOneVoucher() {
    showOnly(frOuterVoucherNo);
    open();
    m_wanted.type.focus();
}

void frmPrintVoucher::openForListing() {
    showOnly(frOuterVoucherDate);
    open();
    mskDateFrom.focus();
}

void frmPrintVoucher::openForRecordTracking() {
    optRecordTracking.show();
    openForListing();
}

void frmPrintVoucher::printVoucher() {
    const VoucherKey key = m_wanted.read();
    session.gVoucherDate = key.date;
    m_wanted.type.focus();
    runReport(session,
              {.layout = crSingleVoucher(),
               .source = "SingleVoucher",
               .caption = "SINGLE VOUCHER",
               .formula = report::formula("{SingleVoucher.VoucherType} = ? and "
                                          "{SingleVoucher.VoucherNo} = ? and {SingleVoucher.VDate} = ?",
                                          {key.type, key.number, key.date})});
}

// Falls through to the listing of all vouchers when none of the other three options is checked. A
// member left out keeps its default: VDate as the date column, and no type, which means no filter
// on it.
frmPrintVoucher::Listing frmPrintVoucher::chosenListing() const {
    if (optSingleVoucher.isChecked()) {
        const QString type = cmbVoucherTypeSingle.text();
        return {.caption = type + " VOUCHER LISTING", .title = type + " VOUCHER LISTING", .type = type};
    }
    if (optBounceVouchers.isChecked())
        return {.caption = "BOUNCE VOUCHERS", .title = "BOUNCE VOUCHER LISTING", .type = "BC"};
    // Rows are chosen by EntryDate here, so a voucher dated in March but entered in April is found
    // under April.
    if (optRecordTracking.isChecked())
        return {.caption = "RECORD TRACKING", .title = "RECORD TRACKING", .dateColumn = "EntryDate"};
    return {.caption = "VOUCHER LISTING", .title = "ALL VOUCHER LISTING"};
}

void frmPrintVoucher::printListing() {
    const Listing listing = chosenListing();
    const Period days = period();
    // Both %1 markers take the one column name before report::formula deals with the question
    // marks. The first and last day of the period are included.
    QString formula = report::formula(
        QString("{VoucherListing.%1} >= ? and {VoucherListing.%1} <= ?").arg(listing.dateColumn),
        {days.from, days.to});
    if (listing.type)
        formula += report::formula(" and {VoucherListing.VoucherType} = ?", {*listing.type});
    showReport({.layout = crVoucherListing(),
                .source = "VoucherListing",
                .caption = listing.caption,
                .period = days,
                .formula = formula,
                .texts = {{"TitleText", listing.title}}});
}

} // namespace qorb::vouchers
