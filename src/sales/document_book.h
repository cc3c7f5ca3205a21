#pragma once

#include "core/period.h"
#include "platform/database/connection.h"

namespace qorb::sales {

enum class DocumentKind { Invoice, PurchaseOrder, DeliveryChallan };

/// The documents of a title in a period whose party's name contains `partyText`, by number. The columns are
/// Number, VDate, PartyName and Reference: the challan number of an invoice, else the party's code.
Rows findDocuments(db::Connection& db, DocumentKind kind, const QString& title, Period period,
                   const QString& partyText);

} // namespace qorb::sales
