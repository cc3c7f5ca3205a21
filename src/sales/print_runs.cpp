/*
 * Turns the number, date, party name and stamp of one document into a ReportRun: the source to
 * read, the parameters, the condition that picks the rows and the texts. Orders and challans are
 * picked by number, date and trading title. Tax invoices and bills are picked by title and date,
 * and their number travels as a parameter instead. The functions share one signature because the
 * print window keeps them as function pointers in its table of choices.
 */
#include "sales/print_runs.h"

namespace qorb::sales {
namespace {

db::Record taxNumbers(const Session& session) {
    return {{"QTClientSaleTaxNo", session.gClientSaleTaxNo}, {"QTClientNTN", session.gClientNTN}};
}

} // namespace

// The values fill the question marks from left to right, so their order must follow the condition:
// here title, date, number, but number, date, title in orderRun.
ReportRun challanRun(const Session& session, const DocumentToPrint& document) {
    return {.source = "DeliveryChallan",
            .parameters = taxNumbers(session),
            .formula = report::formula("{DeliveryChallan.TitleName}=? and {DeliveryChallan.VDate}=? and "
                                       "{DeliveryChallan.DeliveryChallanNo}=?",
                                       {session.gTitleName, document.date, document.number}),
            .texts = {{"BlankText1", ""}, {"BlankText2", ""}}};
}

ReportRun orderRun(const Session& session, const DocumentToPrint& document) {
    return {
        .source = "PurchaseOrder",
        .parameters = taxNumbers(session),
        .formula = report::formula(
            "{PurchaseOrder.PONo}=? and {PurchaseOrder.VDate}=? and {PurchaseOrder.TitleName}=?",
            {document.number, document.date, session.gTitleName}),
        .texts = {{"PONoText", QString::number(document.number)}, {"PODateText", dateText(document.date)}}};
}

ReportRun taxInvoiceRun(const Session& session, const DocumentToPrint& document) {
    db::Record parameters = taxNumbers(session);
    parameters.emplace_back("InvoiceNo", document.number);
    return {.source = "SaleTaxInvoice",
            .parameters = parameters,
            .formula = report::formula("{SaleTaxInvoice.TitleName}=? and {SaleTaxInvoice.InvoiceDate}=?",
                                       {session.gTitleName, document.date}),
            .texts = {{"FirmNameText", session.gClientName},
                      {"StampText", document.stamp},
                      {"BlankText1", ""},
                      {"BlankText2", ""}}};
}

// Builds its own parameters, as a bill is given the sales tax number without the NTN. The one
// document number goes in twice, as InvoiceNo and as VoucherNo.
ReportRun billRun(const Session& session, const DocumentToPrint& document) {
    return {.source = "Bill",
            .parameters = {{"QTClientSaleTaxNo", session.gClientSaleTaxNo},
                           {"InvoiceNo", document.number},
                           {"VoucherNo", document.number},
                           {"PartyName", document.partyName}},
            .formula = report::formula("{Bill.TitleName}=? and {Bill.InvoiceDate}=?",
                                       {session.gTitleName, document.date})};
}

} // namespace qorb::sales
