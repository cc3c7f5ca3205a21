#pragma once

#include "core/report_run.h"

// How each kind of document of the current trading title reaches its layouts. The caller adds the layout and
// the copies.

namespace qorb::sales {

struct DocumentToPrint {
    qint64 number = 0;
    QDate date;
    /// A bill finds its posting by this name.
    QString partyName;
    /// Who signs a sales-tax invoice.
    QString stamp;
};

ReportRun challanRun(const Session& session, const DocumentToPrint& document);
ReportRun orderRun(const Session& session, const DocumentToPrint& document);
ReportRun taxInvoiceRun(const Session& session, const DocumentToPrint& document);
ReportRun billRun(const Session& session, const DocumentToPrint& document);

} // namespace qorb::sales
