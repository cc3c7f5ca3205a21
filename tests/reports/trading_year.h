#pragma once

#include "support/workstation.h"

namespace qorb::test {

using Entries = std::vector<std::pair<QString, QString>>;

/// A first quarter small enough to add up by hand. It ends with these balances:
///   OWNER 10,000 CR    PAPER HOUSE 600.50 CR    BETA 300 CR    ALPHA MILLS 5,100.25 DR    cash 2,749.50 DR
///   BANK 7,300 DR    sales 5,600.25 CR    ENTERTAINMENT 150.50 DR    OFFICE RENT 1,200.50 DR
class TradingYear : public BooksTest {
protected:
    TradingYear() {
        addAccount("10-10-001", "OWNER", -10'000);
        addAccount(paper, "PAPER HOUSE", -500);
        addAccount(beta, "BETA");
        addAccount(alpha, "ALPHA MILLS", 2'500);
        addAccount(bank, "BANK", 7'000);
        setOpening(fixed_accounts::cashInHand, {QDate(2000, 1, 1), 1'000});
        db.update("tblPartyInfo", {{"PartyAddress", "MALL ROAD"}, {"PartyPhone", "0300"}}, "PartyCode = ?",
                  {alpha});

        addVoucher("JV", day(10, 1), alpha, sales, 4'000, "CARTONS");
        addVoucher("CP", day(5, 2), rent, cash, Amount::fromDouble(1'200.5), "RENT");
        addVoucher("CR", day(5, 2), cash, alpha, 3'000, "ON ACCOUNT");
        addVoucher("JV", day(1, 3), alpha, sales, Amount::fromDouble(1'000.25), "LABELS");
        addVoucher("BR", day(10, 3), bank, beta, 300, "ADVANCE");
        addVoucher("JV", day(15, 3), entertainment, paper, Amount::fromDouble(100.5), "LUNCH");
        addVoucher("JV", day(20, 1), alpha, sales, 600, "ENTERED LATE");
        addVoucher("JV", day(20, 3), entertainment, cash, 50, "TEA");
    }

    static QDate day(int dayOfMonth, int month) { return {2026, month, dayOfMonth}; }
    static Entries period(const QString& from, const QString& to) {
        return {{"mskDateFrom", from + "2026"}, {"mskDateTo", to + "2026"}};
    }

    void setOpening(const Account& account, const OpeningBalance& opening) {
        TestWriter::transaction(db, [&] { setOpeningBalance(db, account, opening, {"CLERK", day(1, 1)}); });
    }

    /// Opens the report window, chooses the option if one is named, fills the boxes and prints.
    Printed print(const QString& menuItem, const QString& option = {}, const Entries& entries = {},
                  const QString& button = "cmdPrint") {
        clerk.choose(menuItem);
        if (!option.isEmpty())
            clerk.click(option);
        clerk.fill(entries);
        const std::size_t viewers = clerk.viewers().size();
        clerk.click(button);
        EXPECT_EQ(clerk.viewers().size(), viewers + 1) << menuItem.toStdString();
        return clerk.printed();
    }

    /// What a one-page report says below its column heads.
    static QStringList body(const Printed& printed) {
        const auto heads = std::ranges::find_if(printed.lines, [](const QString& line) {
            return line.startsWith("A/C CODE|") || line.contains("DATE|VOUCHER");
        });
        return heads == printed.lines.end() ? QStringList() : QStringList(heads + 1, printed.lines.end() - 1);
    }

    const QString paper = "14-10-001";
    const QString beta = "17-10-001";
    const QString alpha = "18-10-001";
    const QString cash = "19-10-001";
    const QString bank = "19-11-001";
    const QString sales = "20-10-002";
    const QString entertainment = "21-10-001";
    const QString rent = "21-10-004";
};

} // namespace qorb::test
