#include "reports/account_layouts.h"

#include "core/accounts.h"

#include <QRegularExpression>

namespace qorb::reports {

using namespace report;

namespace {

/// NN-NN
QString groupOf(const Scope& scope) {
    return scope["PartyCode"].text().left(5);
}

/// The heading's name, or the name that the report gives a group without one.
QString groupName(const Scope& scope) {
    const QString group = groupOf(scope);
    return scope.texts.value(group + "-000", scope.texts.value(group, "GROUP " + group));
}

QString groupHeading(const Scope& scope) {
    const QString code = groupOf(scope) + "-000";
    return scope.texts.contains(code) ? code + "   " + groupName(scope) : groupName(scope);
}

QString groupTotal(const Scope& scope) {
    return "TOTAL " + groupName(scope);
}

/// A group account stands in its heading. It needs a line as well only when it has figures of its own.
Condition isOnlyHeading(const std::vector<Column>& columns) {
    return [columns](const Scope& row) {
        return isGroupAccount(row["PartyCode"].text()) &&
               std::ranges::all_of(columns,
                                   [&](const Column& column) { return column.total(row).amount() == 0; });
    };
}

/// A number that was never entered is stored as its empty mask.
QString saleTaxNo(const Scope& row) {
    static const QRegularExpression digit(R"(\d)");
    const QString number = row["PartySaleTaxNo"].text();
    return number.contains(digit) ? number : QString();
}

Layout chartOfAccount(const QString& name, const QString& subtitle) {
    return {
        .name = name,
        .title = "CHART OF ACCOUNT",
        .subtitle = subtitle,
        .orientation = Orientation::Landscape,
        .order = {"PartyName", "PartyCode"},
        .columns = {codeColumn(), nameColumn(), text("ADDRESS", "PartyAddress"),
                    text("PHONE", "PartyPhone", 27), text("FAX", "PartyFax", 24),
                    text("E-MAIL", "PartyEmail", 46), text("SALES TAX NO", saleTaxNo, 29)},
    };
}

} // namespace

Layout crChartOfAccount() {
    Layout layout = inAccountGroups(chartOfAccount("crChartOfAccount", "By code"));
    layout.groups = {{groupOf, groupHeading}};
    layout.subreport = ledgerLink;
    return layout;
}

Layout crChartOfAccountByName() {
    return chartOfAccount("crChartOfAccountByName", "By name");
}

Column codeColumn() {
    // So wide that the names line up under the name in their heading.
    return text("A/C CODE", "PartyCode", 16.7);
}

Column nameColumn() {
    return text("ACCOUNT", "PartyName");
}

Layout inAccountGroups(Layout layout) {
    layout.order = {"PartyCode", "PartyName"};
    layout.hidesRow = isOnlyHeading(layout.columns);
    // A group in which there is nothing to list is left out.
    const auto unlessEmpty = [hidden = layout.hidesRow](const Text& line) {
        return [=](const Scope& group) {
            return group.rows.size() == 1 && hidden(group) ? QString() : line(group);
        };
    };
    layout.groups = {{groupOf, unlessEmpty(groupHeading), unlessEmpty(groupTotal)}};
    return layout;
}

} // namespace qorb::reports
