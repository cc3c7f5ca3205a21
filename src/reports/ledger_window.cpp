/*
 * Prints four reports from one window: the ledger of an account, the same with sale tax, the
 * unpaid debits of an account, and the balances split by age. The chosen option decides which
 * dates can be entered and whether a party is needed. On a click, chosenReport picks the builder
 * for the option, and that builder gathers the account, the period and the texts into a run for
 * showReport.
 */
#include "reports/ledger_window.h"

#include "reports/account_reports.h"
#include "reports/ageing_book.h"
#include "reports/balance_layouts.h"
#include "reports/ledger_layouts.h"
#include "reports/particulars_book.h"

namespace qorb::reports {

frmPartySearch::frmPartySearch(Session& session)
    : StatementWindow(session, "frmPartySearch", "LEDGER OF ACCOUNT") {
    addFrame("LEDGER OF ACCOUNT")
        .setContent(column({
                        fields({{"PARTY NAME:", cmbPartyName}, {"PARTY CODE:", mskPartyCode}}),
                        options({optLedger, optLedgerWithSaleTax, optAgingPeriod, optAging}, 2),
                        periodFields(),
                        buttons({cmdPrint, cmdCancel}),
                    }),
                    520);
    // The reports look the account up by its name alone, so a typed code counts only because this
    // keeps the two boxes in step.
    keepInStep(session, cmbPartyName, mskPartyCode, UnknownCode::ClearsNameWhenLeft);
    dgPartySearch.serve(cmbPartyName, mskPartyCode);
    // The names are read again on each activation, so accounts added meanwhile appear; the text
    // already in the box is passed along.
    onActivate([this] { cmbPartyName.setItems(postableAccountNames(db()), cmbPartyName.text()); });
    optAgingPeriod.onChange([this] { enableDates(); });
    optAging.onChange([this] { enableDates(); });

    // The party is checked only when the report needs one, so the ageing by periods can run for
    // all parties with both boxes empty.
    cmdPrint.checks({when([this] { return wantsParty(); }, knownParty(cmbPartyName)), soundPeriod()});
    cmdPrint.onClick([this] { showReport(chosenReport()); });
    // Three menu items open the window, and only one of them protects the ledger.
    const char* ledger = "mnuPPLedgerOfAccount";
    offerOptions({{optLedger, ledger},
                  {optLedgerWithSaleTax, ledger},
                  {optAgingPeriod, "mnuAgingReport"},
                  {optAging, "mnuAgingReport"}});
}

// The ledgers use both dates, the ageing by periods only the last, and the ageing of one party
// neither, as it covers the debits unpaid at the time of printing.
void frmPartySearch::enableDates() {
    mskDateFrom.setEnabled(!optAging.isChecked() && !optAgingPeriod.isChecked());
    mskDateTo.setEnabled(!optAging.isChecked());
}

// True for each option but the ageing by periods, which wants a party only if something stands in
// either box. A code without a name therefore counts, and the name check then applies.
bool frmPartySearch::wantsParty() const {
    return !optAgingPeriod.isChecked() || !cmbPartyName.isEmpty() || !mskPartyCode.isEmpty();
}

// Gives an empty account when the name is not found, which happens in the ageing by periods for
// all parties.
Account frmPartySearch::party() const {
    return accountNamed(db(), cmbPartyName.text()).value_or(Account());
}

ReportRun frmPartySearch::chosenReport() const {
    if (optLedger.isChecked())
        return ledger(crLedgerofAccount(), "Ledger", "LEDGER OF ACCOUNT");
    if (optLedgerWithSaleTax.isChecked())
        return ledger(crLedgerWithSaleTax(), "LedgerSaleTax", "LEDGER WITH SALE TAX");
    // The last case is the ageing by periods, so an option added to the window needs its own test
    // before this line.
    return optAging.isChecked() ? ageingOfParty() : ageingByPeriods();
}

// Both ledgers differ only in layout, source and caption. The account goes in twice: as parameters
// for the source, and as texts for the heading, which must print even when the period has no
// entries.
ReportRun frmPartySearch::ledger(const report::Layout& layout, const QString& source,
                                 const QString& caption) const {
    const auto [code, name] = party();
    return {.layout = layout,
            .source = source,
            .caption = caption,
            .parameters = {{"PartyCode", code}, {"PartyName", name}},
            .period = period(),
            .texts = partyTexts()};
}

ReportRun frmPartySearch::ageingOfParty() const {
    const QString code = party().code;
    report::TextObjects texts = partyTexts();
    // The layout prints this only when there are no unpaid rows, as for an account in credit;
    // otherwise it sums the rows.
    texts["BalanceText"] = accountBalance(db(), code).value_or(0).toString();
    // The run outlives this function, so the step that fills the work table holds its own copy of
    // the code.
    return {.layout = crAgingReport(),
            .source = "AgingReport",
            .caption = "AGING REPORT",
            .texts = texts,
            .prepare = [code](db::Connection& db) { prepareAgeing(db, code); }};
}

// The formula restricts the rows to one party, and PartyText states the same choice on the page;
// both hang on wantsParty and must change together.
ReportRun frmPartySearch::ageingByPeriods() const {
    const auto [code, name] = party();
    return byAccounts(
        db(),
        {.layout = crAgeingReportPeriod(),
         .source = "AgeingReportPeriod",
         .caption = "AGING REPORT 30-90 DAYS",
         .parameters = {{"PartyCode", code}, {"PartyName", name}},
         .period = upTo(mskDateTo.date()),
         .formula = wantsParty() ? report::formula("{AgeingReportPeriod.PartyName} = ?", {name}) : QString(),
         // A name left in the box from a ledger narrows the report, which then says so.
         .texts = {{"PartyText", wantsParty() ? QString("Of %1 only").arg(name) : "All parties"}}});
}

// These four names are the ones the ledger and ageing layouts have in their headings, so a change
// here needs the same change there.
report::TextObjects frmPartySearch::partyTexts() const {
    const auto [code, name] = party();
    const auto [address, phone] = contactOf(db(), code);
    return {{"PartyCodeText", code},
            {"PartyNameText", name},
            {"PartyAddressText", address},
            {"PartyPhoneText", phone}};
}

} // namespace qorb::reports
