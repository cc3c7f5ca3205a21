/*
 * Gives the sales tests their common books: two trading titles, two customer accounts, and helpers
 * that store invoices, an order and a challan without going through the windows. Invoices pass
 * through the program's own booking functions, while the order and the challan are inserted as
 * plain rows. chooseTitle() is the one helper that acts through the clerk, and it has to run
 * before a window that depends on the title is opened.
 */
#pragma once

#include "sales/invoice_book.h"
#include "support/workstation.h"

namespace qorb::test {

/// Two titles and two customers. ALPHA MILLS owes 500 from the year before.
class SalesTest : public BooksTest {
protected:
    SalesTest() {
        for (const char* title : {"KORVELS", "ZENITH"})
            db.insert("tblTitleName", {{"TitleName", title}});
        addAccount(alpha.code, alpha.name, 500);
        addAccount(beta.code, beta.name);
    }

    // The description serves as the short description too, so a test can find the line in a print
    // by either. Tax is a percentage and 0 unless given.
    static sales::InvoiceLine line(const QString& description, double quantity, double rate, double tax = 0) {
        return {.termsOfSale = "CARTONS",
                .description = description,
                .shortDescription = description,
                .quantity = quantity,
                .unit = "Pcs",
                .rate = rate,
                .saleTaxRate = tax};
    }

    /// As another workstation would.
    void storeInvoice(const sales::InvoiceHeader& header, const std::vector<sales::InvoiceLine>& lines) {
        // The lines go in first and saveInvoice() then completes them by the header's key, all in
        // one transaction.
        const Outcome<Account> saved = TestWriter::transaction(db, [&] {
            for (const sales::InvoiceLine& each : lines)
                sales::addLine(db, header, each);
            return sales::saveInvoice(db, {header.key});
        });
        // In a helper this assertion leaves only the helper; the test is marked as failed but runs
        // on.
        ASSERT_FALSE(saved.refused());
    }

    /// Order PO-9 of ALPHA MILLS and challan 7 that delivers it, both of 01/07/2026 under KORVELS.
    void storeOrderAndChallan() {
        // Takes the record by value, as it appends the columns that both tables share.
        const auto store = [&](const QString& table, db::Record record) {
            record.insert(record.end(), {{"PartyCode", alpha.code},
                                         {"PartyName", alpha.name},
                                         {"TitleName", "KORVELS"},
                                         {"VDate", QDate(2026, 7, 1)}});
            db.insert(table, record);
        };
        const std::tuple<const char*, double, const char*, int> goods[] = {{"RED BOX LARGE", 12.5, "D1", 400},
                                                                           {"BLUE LABEL", 0.75, "D2", 1000}};
        // One row per item in each table, so both documents have two lines.
        for (const auto& [description, rate, demand, quantity] : goods) {
            store("tblPurchaseOrder", {{"PONo", 3},
                                       {"PartyPONo", "PO-9"},
                                       {"Description", description},
                                       {"Quantity", 5000},
                                       {"UnitPrice", rate}});
            // The challan refers to the order by the party's number PO-9, not by the 3 under which
            // the order itself is listed.
            store("tblDeliveryChallan", {{"DeliveryChallanNo", 7},
                                         {"PONo", "PO-9"},
                                         {"Description", description},
                                         {"DemandNo", demand},
                                         {"Quantity", quantity}});
        }
    }

    // The window that was open is closed by this, so open the one to be tested afterwards.
    void chooseTitle(const QString& title) {
        clerk.choose("mnuTitleName");
        clerk.fill("cmbTitleName", title);
        clerk.click("cmdOkay");
    }

    const Account alpha{"18-10-001", "ALPHA MILLS"};
    const Account beta{"18-10-002", "BETA FOODS"};
    const QDate day{2026, 7, 5};
};

} // namespace qorb::test
