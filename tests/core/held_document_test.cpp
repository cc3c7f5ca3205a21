/*
 * Tests the copy of stored rows that a window keeps from loading until saving. The fixture posts
 * journal voucher 1 and holds it; the tests then change the rows by SQL, as another workstation
 * would, or through writeOver(), as the window itself would. A foreign change must be refused,
 * while the window's own committed writing must be taken into the copy.
 */
#include "core/held_document.h"

#include "support/workstation.h"

namespace qorb::test {
namespace {

/// Journal voucher 1 as a window holds it: its ledger rows.
class HeldDocuments : public BooksTest {
protected:
    HeldDocuments() {
        addVoucher("JV", day, "21-10-001", "20-10-001", 8000);
        // The copy is read from the database, so the voucher has to be posted first.
        held = hold();
    }
    HeldDocument hold() {
        // Besides the condition that picks the rows, this gives the name that opens the refusal's
        // message and the field that the refusal points to.
        return {db,
                "Journal voucher # 1",
                {{"tblPartyBalance", "VoucherType = 'JV' AND VoucherNo = 1"}},
                "VoucherNo"};
    }
    Outcome<> checked() {
        return TestWriter::transaction(db, [&] { return held.checkUnchanged(db); });
    }
    /// Moves the voucher to another day, as a save of the window would.
    Outcome<> redated(QDate date) {
        return TestWriter::transaction(db, [&] {
            return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
                db.execute("UPDATE tblPartyBalance SET VDate = ? WHERE VoucherType = 'JV' AND VoucherNo = 1",
                           {date});
                // Renewed after the update and within the same transaction, so that the new copy
                // holds the rows as just written.
                written = hold();
                return {};
            });
        });
    }

    const QDate day{2026, 3, 1};
    HeldDocument held;
};
ON_BOTH_ENGINES(HeldDocuments);

TEST_P(HeldDocuments, AnythingThatAnotherWorkstationDidToTheRowsIsFound) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"an amount",
         [&] {
             db.execute("UPDATE tblPartyBalance SET PartyDR = 9000, PartyBalance = 9000 "
                        "WHERE VoucherNo = 1 AND PartyDR > 0");
         }},
        {"the same figures saved again by another user",
         [&] { db.execute("UPDATE tblPartyBalance SET UserName = 'ASLAM' WHERE VoucherNo = 1"); }},
        {"a line added",
         [&] {
             // Posted as voucher 2 and then moved to number 1. Its amounts are zero, so the totals
             // stay the same and only the added rows give the change away.
             addVoucher("JV", day, "21-10-001", "20-10-001", 0);
             db.execute("UPDATE tblPartyBalance SET VoucherNo = 1 WHERE VoucherNo = 2");
         }},
        {"a line removed",
         [&] { db.execute("DELETE FROM tblPartyBalance WHERE VoucherNo = 1 AND PartyDR > 0"); }},
        {"the voucher removed and its number given to another",
         [&] {
             // The new voucher has the same number, day, accounts and amounts, so comparing those
             // figures would not reveal the exchange.
             db.execute("DELETE FROM tblPartyBalance WHERE VoucherNo = 1");
             addVoucher("JV", day, "21-10-001", "20-10-001", 8000);
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        TestWriter::transaction(db, make);
        const Outcome<> outcome = checked();
        ASSERT_TRUE(outcome.refused());
        EXPECT_EQ(
            outcome.refusal().message,
            "Journal voucher # 1 has changed since it was loaded, so nothing has been written. Please load it again.");
        EXPECT_EQ(outcome.refusal().field, "VoucherNo");
        // Puts one fresh voucher 1 in place of whatever the case left behind, so that each case
        // starts from the same rows.
        TestWriter::transaction(db, [&] {
            db.execute("DELETE FROM tblPartyBalance WHERE VoucherNo > 0");
            addVoucher("JV", day, "21-10-001", "20-10-001", 8000);
        });
        held = hold();
        // Shows that the new copy is accepted, so the next refusal can only come from the next
        // change.
        ASSERT_FALSE(checked().refused());
    }
    // A default copy watches no rows and so has nothing to refuse.
    EXPECT_FALSE(TestWriter::transaction(db, [&] { return HeldDocument().checkUnchanged(db); }).refused());
}

TEST_P(HeldDocuments, TheCopyFollowsWhatItsOwnWindowWroteOnceThatIsCommitted) {
    // Refused: nothing is written, and the copy still tells the change.
    TestWriter::transaction(
        db, [&] { db.execute("UPDATE tblPartyBalance SET UserName = 'ASLAM' WHERE VoucherNo = 1"); });
    // Taken after the other user's change, so the comparison below shows that the refused save
    // added nothing to it.
    const QStringList changed = contents(db);
    EXPECT_TRUE(redated(day.addDays(1)).refused());
    EXPECT_EQ(contents(db), changed);

    // A failure undoes the writing, and the copy stays what is stored.
    held = hold();
    EXPECT_THROW(
        TestWriter::transaction(db,
                                [&] {
                                    return writeOver(db, held, [&](HeldDocument& written) -> Outcome<> {
                                        db.execute("UPDATE tblPartyBalance SET VDate = ? WHERE VoucherNo = 1",
                                                   {day.addDays(1)});
                                        // The new copy already has the later date when the failure
                                        // comes. It must be dropped along with the update, or the
                                        // check below would find a difference from the stored
                                        // rows.
                                        written = hold();
                                        throw Failure("The server has gone away");
                                    });
                                }),
        Failure);
    EXPECT_FALSE(checked().refused());

    // Its own writing does not stop the next one.
    ASSERT_FALSE(redated(day.addDays(1)).refused());
    // Passes only if the first save renewed the copy; otherwise the window's own change of date
    // would look like someone else's. Two days after March 1 is the 2026-03-03 expected below.
    ASSERT_FALSE(redated(day.addDays(2)).refused());
    EXPECT_EQ(query("SELECT DISTINCT VDate FROM tblPartyBalance WHERE VoucherNo = 1"),
              QStringList{"2026-03-03"});
}

} // namespace
} // namespace qorb::test
