/*
 * Holds the table of rights that can be ticked for a user, and works out which menu items a list
 * of denied rights takes away. The stored names go through menuItemsOf(), which adds the menu
 * items that have another name, and menuItemsDeniedBy() then carries the denial down the menu. The
 * mayUse() overloads only look up a name in a finished list, so the costlier work need not be
 * repeated for each question. Apart from the constant table nothing is kept between calls.
 */
#include "core/rights_table.h"

#include "core/session.h"

namespace qorb {

// clang-format off
const std::vector<RightsTab>& rightsTabs() {
    // Each row gives indent, place, stored name, caption and, where it differs, the menu item: {2,
    // 86, "mnuPBankPaidVoucher", "BANK PAID VOUCHER", "mnuBankPaidVoucher"} protects
    // mnuBankPaidVoucher. The order of the rows is the order on the screen, whatever their places.
    // The places run from 1 to 92 without a repeat, and a new row needs one of its own, because
    // the rights window keys its boxes by place and would leave a second box with the same number
    // out of filling and saving. Changing a name cuts it off from the lists already stored.
    static const std::vector<RightsTab> tabs{
        {"ACCOUNTS", {{
            {0, 80, "mnuAccount", "ACCOUNT"},
            {1, 92, "mnuPPartyInfo", "CREATE ACCOUNT"},
            {1, 91, "mnuPModifyPartyInfo", "MODIFY ACCOUNT"},
            {1, 90, "mnuEnterVoucher", "ENTER VOUCHER"},
            {2, 89, "mnuPJournalVoucher", "JOURNAL VOUCHER"},
            {2, 88, "mnuPCashPaidVoucher", "CASH PAID VOUCHER"},
            {2, 87, "mnuPCashReceivedVoucher", "CASH RECEIVED VOUCHER"},
            {2, 86, "mnuPBankPaidVoucher", "BANK PAID VOUCHER", "mnuBankPaidVoucher"},
            {2, 85, "mnuPBankReceivedVoucher", "BANK RECEIVED VOUCHER", "mnuBankReceivedVoucher"},
            {1, 84, "mnuPModifyJournalVoucher", "MODIFY VOUCHER"},
            {1, 78, "mnuPostDatedCheque", "POST DATED CHEQUE"},
            {1, 79, "mnuModifyPostDatedCheque", "MODIFY POST DATED CHEQUE"},
            {1, 83, "mnuPDebitCreditAccount", "DEBIT/CREDIT ACCOUNT"},
            {1, 82, "mnuPShowDBCRAccounts", "SHOW DEBIT/CREDIT ACCOUNT"},
            {1, 81, "mnuPChartOfAccount", "CHART OF ACCOUNT"},
            {2, 66, "mnuChartOfAccountByAccount", "ACCOUNT WISE"},
            {2, 67, "mnuChartOfAccountByName", "NAME WISE"},
            {1, 70, "mnuPTrialBalance", "PARTY BALANCES"},
            {2, 71, "mnuPOpeningBalance", "OPENING BALANCE"},
            {2, 77, "mnuPModifyBalance", "MODIFY BALANCE"},
        }, {
            {0, 76, "mnuPPrintParty", "VIEW/PRINT REPORTS"},
            {1, 72, "mnuPrintVoucher", "PRINT VOUCHER"},
            {1, 73, "mnuCashAndBanks", "CASH AND BANKS"},
            {2, 74, "mnuCashBookBetweenTwoDates", "CASH BOOK B/W TWO DATES"},
            {2, 75, "mnuCashAndBankUptoDate", "UPTO DATE"},
            {1, 68, "mnuVoucherListing", "VOUCHER LISTING"},
            {1, 69, "mnuRecordTracking", "RECORD TRACKING"},
            {1, 65, "mnuPrintPostDatedCheque", "POST DATED CHEQUE"},
            {1, 58, "mnuPPDebitList", "DEBIT LIST / RECEIVABLE"},
            {1, 57, "mnuPPCreditList", "CREDIT LIST / PAYABLE"},
            {1, 64, "mnuTrialBalance", "TRIAL BALANCE"},
            {1, 60, "mnuPPBalanceSheet", "BALANCE SHEET"},
            {1, 61, "mnuPartyPosition", "PARTY POSITION"},
            {1, 59, "mnuPartyPositionSingleDate", "PARTY POSITION SINGLE DATE"},
            {1, 62, "mnuPPLedgerOfAccount", "LEDGER OF ACCOUNT"},
            {1, 63, "mnuProfitAndLoss", "PROFIT AND LOSS"},
            {1, 55, "mnuRecoveryReports", "RECOVERY REPORT"},
            {1, 53, "mnuComparisonReports", "COMPARISON REPORTS"},
            {2, 54, "mnuMonthlyExpenseReport", "MONTHLY EXPENSE REPORT"},
            {2, 56, "mnuMonthlyProfitAndLossReport", "MONTHLY PROFIT AND LOSS"},
        }}},

        {"CHALLAN", {{
            {0,  1, "mnuItemCoding", "ITEM CODE"},
            {1,  4, "mnuEnterItemCoding", "ENTER ITEM CODING"},
            {1,  2, "mnuModifyItemCoding", "MODIFY ITEM CODING"},
            {1,  3, "mnuViewItemCoding", "VIEW ITEM CODING"},
        }, {
            {0, 10, "mnuPurchaseOrder", "PURCHASE ORDER"},
            {1,  6, "mnuEnterPurchaseOrder", "ENTER PURCHASE ORDER"},
            {1,  9, "mnuModifyPurchaseOrder", "MODIFY PURCHASE ORDER"},
            {1,  8, "mnuDeletePurchaseOrder", "DELETE PURCHASE ORDER"},
            {1,  7, "mnuViewPurchaseOrder", "VIEW PURCHASE ORDER"},
            {1,  5, "mnuViewPurchaseOrderStatusReport", "VIEW PURCHASE ORDER STATUS"},
        }, {
            {0, 39, "mnuDeliveryChallan", "DELIVERY CHALLAN"},
            {1, 43, "mnuEnterDeliveryChallan", "ENTER DELIVERY CHALLAN"},
            {1, 40, "mnuModifyDeliveryChallan", "MODIFY DELIVERY CHALLAN"},
            {1, 41, "mnuDeleteDeliveryChallan", "DELETE DELIVERY CHALLAN"},
            {1, 42, "mnuViewDeliveryChallan", "VIEW DELIVERY CHALLAN"},
        }}},

        {"INVOICE", {{
            {0, 46, "mnuInvoice", "INVOICE"},
            {1, 47, "mnuEnterInvoice", "ENTER INVOICE"},
            {1, 48, "mnuModifyInvoice", "MODIFY INVOICE"},
            {1, 49, "mnuViewPrintInvoice", "VIEW SALE TAX INVOICE"},
            {1, 50, "mnuViewPrintBill", "VIEW BILL"},
            {1, 51, "mnuViewInvoice", "VIEW INVOICE"},
            {1, 52, "mnuPrintStockRequest", "VIEW SALE REGISTER", "mnuViewPrintSaleRegister"},
            {1, 45, "mnuViewPrintClientDetail", "VIEW CLIENT DETAIL"},
            {1, 44, "mnuViewPrintSaleSummary", "VIEW SALE SUMMARY"},
        }}},

        {"SALARY", {{
            {0, 33, "mnuEmployeeSalary", "EMPLOYEE"},
            {1, 38, "mnuPEmployeeMonthlySalary", "EMPLOYEE MONTHLY SALARY"},
            {1, 37, "mnuEModifyMonthlySalary", "MODIFY MONTHLY SALARY"},
            {1, 36, "mnuUEmployeeSalary", "EMPLOYEE SALARY"},
            {1, 35, "mnuPModifyEmployeeSalary", "MODIFY EMPLOYEE SALARY"},
            {1, 34, "mnuUViewEmployeeSalary", "VIEW EMPLOYEE SALARY"},
        }}},

        {"STOCK", {{
            {0, 26, "mnuStock", "STOCK"},
            {1, 32, "mnuSEnter", "ENTER STOCK", "mnuSEnterStock"},
            {1, 31, "mnuSModifyStock", "MODIFY STOCK"},
            {1, 30, "mnuSEmployeeStock", "EMPLOYEE STOCK"},
            {1, 29, "mnuSPrintStock", "VIEW STOCK"},
            {1, 28, "mnuSEmployeeStockFinished", "EMPLOYEE FINISHED STOCK"},
            {1, 27, "mnuSViewEmployeeStock", "VIEW EMPLOYEE STOCK"},
        }}},

        {"OTHER", {{
            {0, 23, "mnuOtherServices", "OTHER SERVICES"},
            {1, 21, "mnuEnterOtherServices", "ENTER OTHER SERVICES"},
            {1, 22, "mnuModifyOtherServices", "MODIFY OTHER SERVICES"},
            {1, 24, "mnuViewOtherServicesRegister", "PRINT OTHER SERVICES REGISTER"},
        }, {
            {0, 25, "mnuTitle", "TITLE"},
            {1, 19, "mnuAddTitleName", "ADD TITLE NAME"},
            {1, 20, "mnuTitleName", "TITLE NAME"},
        }}},

        {"UTILITIES", {{
            {0, 12, "mnuUtilities", "UTILITIES"},
            {1, 18, "mnuUBackUp", "BACK UP"},
            {1, 17, "mnuURestore", "RESTORE"},
            {1, 16, "mnuUNewUser", "CREATE NEW USER"},
            {1, 15, "mnuUChangePassword", "CHANGE PASSWORD"},
            {1, 14, "mnuUUpdateUser", "UPDATE USER"},
            {1, 13, "mnuUClosingDate", "CLOSING DATE"},
            {1, 11, "mnuEndYearProcessing", "END YEAR CLOSING"},
        }}},
    };
    // The table is built at the first call and lasts until the program ends, so callers may keep
    // the reference and the names in it.
    return tabs;
}
// clang-format on

QStringList menuItemsOf(const QStringList& rights) {
    // The rights' own names stay in the result. That covers the rows without a separate menu item,
    // and a name that is not in the table is passed on as it is.
    QStringList items = rights;
    for (const RightsTab& tab : rightsTabs()) {
        for (const std::vector<Right>& group : tab.groups) {
            for (const Right& right : group) {
                // The right "mnuSEnter" yields both "mnuSEnter" and "mnuSEnterStock". A denied
                // heading such as "mnuStock" adds nothing for the items below it, as this table's
                // indents are not looked at; that is left to menuItemsDeniedBy().
                if (right.menuItem && rights.contains(right.name))
                    items << right.menuItem;
            }
        }
    }
    return items;
}

QStringList menuItemsDeniedBy(const QStringList& rights, const std::vector<MenuPlace>& menu) {
    QStringList denied = menuItemsOf(rights);
    // What lies under a denied menu is denied item by item, or its shortcut keys would go on working.
    std::vector<bool> allowedAtLevel{true};
    // Entry n of allowedAtLevel tells whether the latest item at level n may be used, and entry 0,
    // always true, stands above the whole menu. This works only when the places come in menu
    // order, with each parent before its items.
    for (const MenuPlace& place : menu) {
        // Cuts off what earlier items left at this level and deeper, so that the parent's entry is
        // the last. Levels must start at 1, because level 0 would leave back() nothing to read.
        // They must also go down one step at a time: a skipped level is filled with false, and the
        // item would be denied.
        allowedAtLevel.resize(place.level);
        // With "mnuStock" denied at level 1 the entries become {true, false}. "mnuSModifyStock" at
        // level 2 makes them {true, false, false} and is denied too. "mnuUtilities", back at level
        // 1, is cut back to {true} and gives {true, true}.
        allowedAtLevel.push_back(allowedAtLevel.back() && !denied.contains(place.name));
        // An item that was denied by its own name is already in the list, so only those that
        // inherit the denial are added.
        if (!allowedAtLevel.back() && !denied.contains(place.name))
            denied << place.name;
    }
    return denied;
}

// The list names what is forbidden, so a name that is not in it is allowed. The match is exact and
// minds upper and lower case: a misspelled menu item passes.
bool mayUse(const QStringList& deniedMenuItems, const QString& menuItem) {
    return !deniedMenuItems.contains(menuItem);
}

// Goes by the list held in the session. Rights changed in the database count here only once that
// list has been filled again.
bool mayUse(const Session& session, const QString& menuItem) {
    return mayUse(session.deniedMenuItems, menuItem);
}

} // namespace qorb
