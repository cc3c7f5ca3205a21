/*
 * Posts small documents to the books on both database engines and checks what the ledger then
 * holds or refuses. A posting goes through the fixture's helper, which runs it in one transaction
 * and hands back its outcome; the rows are then read back with SQL in the order of SrNo. Refused
 * postings are checked by comparing the whole contents before and after. The last test posts
 * nothing and holds stored dates against the closing date.
 */
#include "core/closing_date_book.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;

class Ledger : public BooksTest {
protected:
    Outcome<> posted(const Posting& posting) {
        return TestWriter::transaction(db, [&] { return post(db, posting); });
    }
    // Rows with VoucherNo 0, such as the one an account gets when it is made, are left out.
    QStringList documentRows() {
        return query(
            "SELECT SrNo, TitleName, PartyName, PartyBalance FROM tblPartyBalance WHERE VoucherNo > 0 ORDER BY SrNo");
    }

    const QDate day{2026, 3, 1};
};
ON_BOTH_ENGINES(Ledger);

TEST_P(Ledger, OnlyABalancedPostingToExistingAccountsGetsIn) {
    // Against a debit of 10 this leaves a difference of 0.0001, which is already enough to refuse
    // the posting.
    const Amount hair = Amount::fromDouble(10.0001);
    const Posting refusedOnes[] = {
        {"JV", 1, day, {}, {{"21-10-001", 10, 0}, {"20-10-001", 0, hair}}},
        {"JV", 1, day, {}, {{"21-10-001", 10, 0}, {"18-10-404", 0, 10}}},
        {"JV", 0, day, {}, {{"21-10-001", 10, 0}, {"19-10-001", 0, 10}}},
        {"JV", 1, day, {}, {{"18-10-000", 10, 0}, {"19-10-001", 0, 10}}},
        {"JV", 1, day, {}, {{"18-10-000", 0, 0}, {"21-10-001", 10, 0}, {"19-10-001", 0, 10}}},
    };
    const QStringList before = contents(db);
    for (const Posting& posting : refusedOnes)
        EXPECT_TRUE(posted(posting).refused());
    EXPECT_EQ(contents(db), before);

    EXPECT_FALSE(posted({"OS", 1, day, {}, {{"21-10-001", 10, 0}, {"20-10-001", 0, 10}}}).refused());
    // The posting itself makes the account, with a row of voucher 0 and balance 0. Its credit of
    // 10 then stands as -10, since a balance is debit less credit.
    EXPECT_THAT(
        query(
            "SELECT VoucherNo, PartyName, PartyBalance FROM tblPartyBalance WHERE PartyCode = '20-10-001' ORDER BY SrNo"),
        ElementsAre("0|OTHER SERVICES INCOME|0", "1|OTHER SERVICES INCOME|-10"));
}

TEST_P(Ledger, AFixedAccountMadeOnFirstUseTakesANameOfItsOwn) {
    addAccount("21-10-020", "Other Services Income");
    addAccount("21-10-021", "OTHER SERVICES INCOME 20-10-001");
    ASSERT_FALSE(posted({"OS", 1, day, {}, {{"21-10-001", 10, 0}, {"20-10-001", 0, 10}}}).refused());
    // The plain name is taken in other letters and the name with the code is taken too, so the new
    // account gets a number as well.
    EXPECT_THAT(
        query("SELECT PartyName FROM tblPartyInfo WHERE PartyName LIKE 'OTHER SERVICES%' ORDER BY PartyCode"),
        ElementsAre("OTHER SERVICES INCOME 20-10-001 (2)", "Other Services Income",
                    "OTHER SERVICES INCOME 20-10-001"));
}

TEST_P(Ledger, RepostingReplacesOnlyItsOwnRowsAndKeepsTheirPlace) {
    for (const char* title : {"ONE", "TWO"})
        ASSERT_FALSE(posted({"SV", 1, day, title, {{"19-10-001", 10, 0}, {"20-10-002", 0, 10}}}).refused());
    ASSERT_FALSE(posted({.type = "SV",
                         .number = 1,
                         .date = day,
                         .title = "ONE",
                         .lines = {{.code = "21-10-001", .debit = 7, .srNo = 27},
                                   {.code = "20-10-002", .credit = 7, .srNo = 30}},
                         .replaces = DocumentKey{"SV", 1, day, "ONE"}})
                     .refused());
    // 27 is kept, but 30 belongs to TWO, so the line asking for it goes to the end as 31.
    EXPECT_THAT(documentRows(), ElementsAre("27|ONE|ENTERTAINMENT|7", "29|TWO|CASH IN HAND|10",
                                            "30|TWO|INVOICE BALANCE|-10", "31|ONE|INVOICE BALANCE|-7"));
}

TEST_P(Ledger, AStoredDocumentWithAnyDateOnOrBeforeTheClosingDateIsClosed) {
    saveClosingDate(db, {2026, 3, 31});
    const QDate closed{2026, 3, 31};
    const QDate open{2026, 4, 1};
    // One closed date is enough, whichever place it has in the list.
    const struct {
        QDate first, second;
        bool refused;
    } cases[] = {{closed, closed, true}, {open, open, false}, {open, closed, true}, {closed, open, true}};
    for (const auto& [first, second, refused] : cases) {
        const Outcome<> check = checkStoredAfterClosing(db, {first, second}, "ChequeDate");
        EXPECT_EQ(check.refused(), refused)
            << first.toString().toStdString() << second.toString().toStdString();
        if (check.refused()) {
            EXPECT_EQ(check.refusal().field, "ChequeDate");
        }
    }
    // Without a stored closing date even an open date is refused.
    db.execute("DELETE FROM tblClosingDate");
    EXPECT_EQ(checkStoredAfterClosing(db, {open}).refusal().message,
              "Closing date is missing, please specify closing date");
}

} // namespace
} // namespace qorb::test
