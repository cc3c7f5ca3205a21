/*
 * Describes the printed form of the reports that show one line per account: trial balances,
 * balance sheets, profit and loss, party positions, one-sided lists, recovery and ageing. Small
 * helpers build the columns and foot bands, a few shared builders assemble them into a layout, and
 * the public functions fill in the name, subtitle and differences. Everything goes through
 * inAccountGroups. Bracketed names in titles, subtitles and labels are text objects, which the
 * layout gives a default for or the run supplies.
 */
#include "reports/balance_layouts.h"

#include "core/report_run.h"
#include "reports/account_layouts.h"

namespace qorb::reports {

using namespace report;
using report::Field;

namespace {

// This subtitle names no date, so it suits runs over all entries; atEndDate needs the run to
// supply DateToText.
constexpr auto allDates = "Balances of all entries up to date";
constexpr auto atEndDate = "As on [DateToText]";

// Debits and credits read the same field, PartyBalance, so a row fills the column of the side its
// balance is on, and each column has its own total.
Column debits(const QString& caption = "DEBIT") {
    return money(caption, debitOf("PartyBalance"), 32).totalled();
}

Column credits(const QString& caption = "CREDIT") {
    return money(caption, creditOf("PartyBalance"), 32).totalled();
}

Column phoneColumn() {
    return text("PHONE", "PartyPhone", 30);
}

/// A total of zero is printed, a line's zero is not.
Column movement(const QString& caption, const Field& amount) {
    // The total is taken over the same field as the lines, and unlessZero blanks only the zero
    // lines.
    return money(caption, unlessZero(amount), 32).totalled();
}

/// The debits less the credits, unless they agree.
Band netBalance(const Text& label) {
    // The label may be a text object in brackets, as in the trial balance, so that a run can
    // rename the band.
    return summary({{label, {unlessZero(sumOf("PartyBalance")), Format::Balance}, Weight::Large}});
}

/// By how much one side exceeds the other, under the label of the greater. Nothing when they agree.
Band excess(const QString& ofDebits, const QString& ofCredits) {
    // Debits count as positive here: above zero the debit side is the greater.
    const Field net = sumOf("PartyBalance");
    // Debits of 500 against credits of 300 print 200 under ofDebits; the reverse gives -200,
    // printed as 200 under ofCredits. At zero the label function would still return ofCredits, but
    // unlessZero leaves the band without a figure.
    return summary({{[=](const Scope& all) { return net(all).amount() > 0 ? ofDebits : ofCredits; },
                     {unlessZero([=](const Scope& all) { return net(all).amount().abs(); }), Format::Money},
                     Weight::Large}});
}

// TitleText and NetText hold defaults that a run may replace, which lets one layout serve reports
// with other headings. Renaming either breaks the runs that set them.
Layout trialBalance(const QString& name, const QString& subtitle) {
    return inAccountGroups({
        .name = name,
        .title = "[TitleText]",
        .subtitle = subtitle,
        .texts = {{"TitleText", "TRIAL BALANCE"}, {"NetText", "DIFFERENCE"}},
        .columns = {codeColumn(), nameColumn(), debits(), credits()},
        .foot = {netBalance("[NetText]")},
        .subreport = ledgerLink,
    });
}

// Unlike the trial balance, the foot names the side that is in excess instead of printing a signed
// difference.
Layout balanceSheet(const QString& name, const QString& subtitle) {
    return inAccountGroups({
        .name = name,
        .title = "[TitleText]",
        .subtitle = subtitle,
        .texts = {{"TitleText", "BALANCE SHEET"}},
        .columns = {codeColumn(), nameColumn(), debits("ASSETS (DR)"),
                    credits("CAPITAL AND LIABILITIES (CR)")},
        .foot = {excess("DIFFERENCE (EXCESS OF ASSETS)", "DIFFERENCE (EXCESS OF LIABILITIES)")},
        .subreport = ledgerLink,
    });
}

// Has no subreport of its own; a caller that wants the ledger on a double click adds ledgerLink to
// the result.
Layout partyPosition(const QString& name, const QString& subtitle) {
    return inAccountGroups({
        .name = name,
        .title = "PARTY POSITION",
        .subtitle = subtitle,
        .columns = {codeColumn(), nameColumn(), phoneColumn(), debits(), credits()},
        .foot = {netBalance("NET POSITION")},
    });
}

// Takes a single amount column, so there is no other side to set against it and no net band at the
// foot; the column's own total closes the list.
Layout oneSidedList(const QString& name, const QString& title, const Column& amounts) {
    return inAccountGroups({
        .name = name,
        .title = title,
        .subtitle = periodSubtitle,
        .columns = {codeColumn(), nameColumn(), text("ADDRESS", "PartyAddress"), phoneColumn(), amounts},
    });
}

} // namespace

Layout crTrialBalance() {
    return trialBalance("crTrialBalance", periodSubtitle);
}

Layout crTrialBalanceUptoDate() {
    Layout layout = trialBalance("crTrialBalanceUptoDate", allDates);
    layout.orientation = Orientation::Landscape;
    // Position 2 is just after the code and name, so the contact columns stand before the debits
    // and credits. A column added in front of those two in trialBalance would shift this place.
    // The three extra columns are why the page is turned to landscape.
    layout.columns.insert(layout.columns.begin() + 2,
                          {text("ADDRESS", "PartyAddress"), phoneColumn(), text("CARE OF", "CareOf", 32)});
    return layout;
}

Layout crTrialBalanceWithoutContact() {
    return trialBalance("crTrialBalanceWithoutContact", allDates);
}

Layout crBalanceSheet() {
    return balanceSheet("crBalanceSheet", allDates);
}

// Differs from crBalanceSheet in that its run must supply DateToText and no logo is printed.
Layout crBalanceSheetSingleDate() {
    Layout layout = balanceSheet("crBalanceSheetSingleDate", atEndDate);
    layout.showsLogo = false;
    return layout;
}

// Expenses are the debits, so a debit excess is a loss. Expenses of 900 against income of 1,000
// give a net of -100, printed as NET PROFIT 100. Swapping the two labels would turn every result
// round.
Layout crProfitAndLoss() {
    return inAccountGroups({
        .name = "crProfitAndLoss",
        .title = "PROFIT & LOSS",
        .subtitle = periodSubtitle,
        .columns = {codeColumn(), nameColumn(), debits("EXPENSES (DR)"), credits("INCOME (CR)")},
        .foot = {excess("NET LOSS", "NET PROFIT")},
    });
}

// Shows one signed balance column instead of a debit and a credit column, so an overdrawn account
// lowers the total directly.
Layout crCashAndBankUptoDate() {
    return inAccountGroups({
        .name = "crCashAndBankUptoDate",
        .title = "CASH AND BANK BALANCES",
        .subtitle = allDates,
        .columns = {codeColumn(), nameColumn(), phoneColumn(),
                    balance("BALANCE", "PartyBalance", 36).totalled()},
    });
}

// The run has to set CodeFromText and CodeToText, because the subtitle names the range of
// accounts.
Layout crPartyPosition() {
    return partyPosition("crPartyPosition", periodSubtitle + ", accounts [CodeFromText] to [CodeToText]");
}

Layout crPartyPositionSingleDate() {
    Layout layout = partyPosition("crPartyPositionSingleDate", atEndDate);
    layout.subreport = ledgerLink;
    return layout;
}

Layout crDebitList() {
    return oneSidedList("crDebitList", "DEBIT LIST", debits());
}

Layout crCreditList() {
    return oneSidedList("crCreditList", "CREDIT LIST", credits());
}

Layout crRecoveryReport() {
    // PartyBalance is here the movement of the period, not the balance: an opening balance of
    // 1,000 and a movement of -300 close at 700.
    const auto closing = [](const Scope& row) {
        return row["OpeningBalance"].amount() + row["PartyBalance"].amount();
    };
    return inAccountGroups({
        .name = "crRecoveryReport",
        .title = "RECOVERY REPORT",
        .subtitle = periodSubtitle,
        .orientation = Orientation::Landscape,
        .columns = {codeColumn(), nameColumn(), text("CARE OF", "CareOf", 32),
                    balance("OPENING BALANCE", "OpeningBalance", 36).totalled(), movement("DEBIT", "PartyDR"),
                    movement("CREDIT (RECOVERED)", "PartyCR"),
                    balance("CLOSING BALANCE", closing, 36).totalled()},
    });
}

// A credit lowers the column of the days it was entered in, not the oldest debt, so a column can
// be negative. A debit of 500 from 70 days ago and a payment of 200 last week show 500 under 61 to
// 90 days and -200 under up to 30 days. The run supplies DateToText and PartyText.
Layout crAgeingReportPeriod() {
    return inAccountGroups({
        .name = "crAgeingReportPeriod",
        .title = "AGING REPORT 30-90 DAYS",
        .subtitle =
            QString(atEndDate) + ". Each column is the debits less the credits of its days.\n[PartyText]",
        .orientation = Orientation::Landscape,
        .columns = {codeColumn(), nameColumn(), movement("UP TO 30 DAYS", "Days30"),
                    movement("31 TO 60 DAYS", "Days31_60"), movement("61 TO 90 DAYS", "Days61_90"),
                    movement("ABOVE 90 DAYS", "DaysAbove90"),
                    balance("BALANCE", "AgeingBalance", 36).totalled()},
    });
}

} // namespace qorb::reports
