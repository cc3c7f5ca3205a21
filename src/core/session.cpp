/*
 * Sets up the state that the windows share. The constructor copies the company header out of the
 * settings, and use() later takes over the connection that db() hands out.
 */
#include "core/session.h"

#include "core/report_viewer.h"

#include <QCoreApplication>

namespace qorb {

Session::Session(Settings installation)
    : settings(std::move(installation)), programFolder(QCoreApplication::applicationDirPath()),
      viewers(std::make_unique<ReportViewers>()) {
    setCompanyHeader(settings.company);
}

// Defined here because the header only forward-declares ReportViewers, and unique_ptr needs the
// full type to delete it.
Session::~Session() = default;

void Session::use(std::unique_ptr<db::Connection> connection) {
    for (const char* table : {"tblPartyBalanceEmpty", "tblInvoiceEmpty", "tblStockEmpty"})
        connection->makePrivate(table);
    connection->requireTransactions();
    // Stored last, so a step above that throws leaves gConnection as it was.
    gConnection = std::move(connection);
}

void Session::setCompanyHeader(const Letterhead& header) {
    gClientName = header.name;
    gClientAddress = header.address;
    gClientPhone = header.phone;
    gClientEmail = header.email;
    gClientSaleTaxNo = header.saleTaxNo;
    gClientNTN = header.ntn;
}

} // namespace qorb
