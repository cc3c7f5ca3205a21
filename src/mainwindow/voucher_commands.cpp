#include "core/rights_table.h"
#include "mainwindow/commands.h"
#include "vouchers/bill_status_window.h"
#include "vouchers/cheque_window.h"
#include "vouchers/modify_cheque_window.h"
#include "vouchers/print_voucher_window.h"
#include "vouchers/voucher_layouts.h"
#include "vouchers/voucher_window.h"

namespace qorb {
namespace {

using namespace vouchers;

/// The bank items offer journal vouchers as well, but only to a user who may enter them.
auto entersVouchers(const QStringList& types) {
    return [types](Session& session) {
        QStringList offered = types;
        offered.removeIf(
            [&session](const QString& type) { return !mayUse(session, newVoucherItems.at(type)); });
        session.window<frmJournalVoucher>().OpenVoucherEntry(offered);
    };
}

void printCheques(Session& session) {
    runReport(session,
              {.layout = crPostDatedCheque(), .source = "PostDatedCheque", .caption = "POST DATED CHEQUE"});
}

} // namespace

Commands voucherCommands() {
    return {
        {"mnuPJournalVoucher", entersVouchers({"JV"})},
        {"mnuPCashPaidVoucher", entersVouchers({"CP"})},
        {"mnuPCashReceivedVoucher", entersVouchers({"CR"})},
        {"mnuBankPaidVoucher", entersVouchers({"BP", "JV"})},
        {"mnuBankReceivedVoucher", entersVouchers({"BR", "JV"})},
        {"mnuPModifyJournalVoucher", opensWith(&frmJournalVoucher::openForModification)},
        {"mnuPostDatedCheque", opens<frmPostDatedCheque>},
        {"mnuModifyPostDatedCheque", opens<frmModifyPostDatedCheque>},
        {"mnuPrintVoucher", opensWith(&frmPrintVoucher::openForOneVoucher)},
        {"mnuVoucherListing", opensWith(&frmPrintVoucher::openForListing)},
        {"mnuRecordTracking", opensWith(&frmPrintVoucher::openForRecordTracking)},
        {"mnuPrintPostDatedCheque", printCheques},
        {"mnuBillWisePayment", opens<frmBillWisePayment>},
    };
}

} // namespace qorb
