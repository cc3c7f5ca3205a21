#pragma once

#include "core/period_window.h"
#include "vouchers/account_boxes.h"

namespace qorb::vouchers {

/// A list of invoices from which a click, or Enter, takes one away.
class BillGrid : public Grid {
public:
    BillGrid(const QString& name, const QString& caption);

protected:
    /// The second click would take away the invoice that has moved up under the pointer.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
};

/// Marks a customer's invoices as paid or pending, and prints them.
class frmBillWisePayment : public PeriodWindow {
public:
    explicit frmBillWisePayment(Session& session);

private:
    void arrange();
    void showBills();
    void mark(const Row& bill, const QString& status);
    void print();

    OptionButton optBillWiseSearch{"optBillWiseSearch", "CUSTOMER SEARCH", true};
    OptionButton optPendingPayment{"optPendingPayment", "CUSTOMER PENDING PAYMENT"};
    OptionButton optBillWisePayment{"optBillWisePayment", "BILL WISE PAYMENT REPORT"};
    AccountBoxes m_party{session, "cmbPartyName", "mskPartyCode"};
    Button cmdSearch{"cmdSearch", Picture::Okay};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
    BillGrid dgPending{"dgPending", "PENDING BILL"};
    BillGrid dgDone{"dgDone", "PAYMENT DONE"};
};

} // namespace qorb::vouchers
