/*
 * Drives the job card form through entering, viewing, modifying and deleting, and compares its
 * fields, messages and printouts with tblJobCard. The entries in sound make up a valid card; the
 * refusal checks spoil one field of it at a time, and other steps fill it in whole. The form
 * carries state from step to step: after a save it stands on the next number while Print still
 * prints the saved card, and a card called up in one mode is still there when another mode is
 * chosen. Moving a step therefore changes what later checks see.
 */
#include "orders/orders_fixture.h"

namespace qorb::test {
namespace {

class JobCards : public OrdersTest {
protected:
    // Dates are typed as day, month, year without separators, so 05072026 is 5 July 2026. The
    // three dates differ, so a mix-up between the fields would show.
    const Entries sound{{"mskDate", "05072026"},
                        {"mskIssueDate", "06072026"},
                        {"cmbPartyName", "o'beta foods"},
                        {"mskPODate", "01072026"},
                        {"txtQuantity", "500"}};
    const QString cardSaved = "i: Job Card detail has saved successfully";
};
ON_BOTH_ENGINES(JobCards);

TEST_P(JobCards, SaveRefusesBadInputAndNeverSharesANumber) {
    clerk.choose("mnuEnterJobCard");
    EXPECT_EQ(mode(), "JOB CARD DETAIL|cmdSave|cmdNew");
    // Quantity is text on a job card, limited by length and not by value: 101 characters are one
    // too many. 30022026 is refused because February has no 30th.
    expectRefusals(
        "cmdSave", sound,
        {{"cmbPartyName", "nobody", nameUnknown},
         {"txtQuantity", "", "Quantity is missing, please enter quantity"},
         {"txtQuantity", QString(101, '1'), "Quantity is too long, it can hold at most 100 characters"},
         {"mskIssueDate", "", dateMissing},
         {"mskPODate", "30022026", dateWrong}});

    // The form was opened on an empty table and proposes 1. Taking that number behind its back
    // makes the save report it and move on to 2.
    db.insert("tblJobCard", {{"JobCardNo", 1}, {"Quantity", "THEIRS"}});
    clerk.fill(sound);
    failEachStatementOf([&] { clerk.click("cmdSave"); });
    EXPECT_THAT(messages.take(), ElementsAre(oneTaken, cardSaved));
    // The field already shows the next free number, 3, but the printout must be of card 2, the one
    // just saved.
    EXPECT_EQ(clerk.text("txtJobCardNo"), "3");
    clerk.click("cmdPrint");
    EXPECT_THAT(clerk.printed().lineWith("O'BETA").toStdString(), testing::HasSubstr("Job card #|2|"));

    // A number typed by the clerk is not replaced as a proposal is: the save is refused and card 2
    // stays as it was.
    clerk.fill("txtJobCardNo", "2");
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre("Job Card # 2 already exists, please enter a new job card #"));
    EXPECT_THAT(query("SELECT JobCardNo, Quantity FROM tblJobCard ORDER BY SrNo"),
                ElementsAre("1|THEIRS", "2|500"));

    // The 5 replaces the refused 2 instead of joining it to make 25. The quantity is not typed
    // again, yet 500 is stored with card 5.
    clerk.type("5\n");
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(cardSaved));
    EXPECT_THAT(query("SELECT Quantity FROM tblJobCard WHERE JobCardNo = 5"), ElementsAre("500"));

    clerk.click("cmdNew");
    // New proposes one more than the highest number, 5, and keeps the issue date while it empties
    // party and quantity. Print now goes by the number 6, which has no card yet.
    EXPECT_EQ(shown({"txtJobCardNo", "mskIssueDate", "cmbPartyName", "txtQuantity"}), "6|06/07/2026||");
    clerk.click("cmdPrint");
    EXPECT_NE(clerk.printed().lineWith("There is no job card with this number"), "");
}

TEST_P(JobCards, ASavedCardIsNotSavedAgainByASecondClick) {
    clerk.choose("mnuEnterJobCard");
    clerk.fill(sound);
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(cardSaved));
    // The next card is begun, with the dates of the last; the card saved is the one that Print prints.
    EXPECT_EQ(shown({"txtJobCardNo", "mskDate", "mskIssueDate", "cmbPartyName", "txtQuantity"}),
              "2|05/07/2026|06/07/2026||");
    // The party was emptied by the save, so this click is refused, and so is the next one with a
    // quantity filled in. The query below shows that one card is stored.
    clerk.click("cmdSave");
    clerk.fill("txtQuantity", "600");
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), testing::Each("Party name is missing, please select party name"));
    EXPECT_THAT(query("SELECT JobCardNo, PartyName, Quantity FROM tblJobCard"),
                ElementsAre("1|O'BETA FOODS|500"));
    clerk.click("cmdPrint");
    EXPECT_THAT(clerk.printed().lineWith("O'BETA").toStdString(), testing::HasSubstr("Job card #|1|"));
}

TEST_P(JobCards, ACardIsViewedModifiedAndDeletedByItsNumber) {
    // Two cards alike except for their number, so a change that reached beyond card 7 would show
    // on card 8. Their shared paper must also be offered just once in the list.
    for (const int number : {7, 8})
        db.insert("tblJobCard", {{"JobCardNo", number},
                                 {"PartyCode", "18-10-009"},
                                 {"PartyName", "FORMER NAME"},
                                 {"IssueDate", QDate(2026, 7, 2)},
                                 {"Quantity", "500"},
                                 {"Paper", "ART CARD"}});
    clerk.choose("mnuViewJobCard");
    EXPECT_EQ(mode(), "JOB CARD DETAIL|cmdNew");
    EXPECT_THAT(clerk.items("cmbPaper"), ElementsAre("ART CARD"));
    clerk.type("7\n");
    EXPECT_EQ(shown({"mskIssueDate", "cmbPartyName", "cmbPaper"}), "02/07/2026|FORMER NAME|ART CARD");
    clerk.photograph("frmJobCard-view");

    clerk.choose("mnuModifyJobCard");
    EXPECT_EQ(mode(), "MODIFY JOB CARD|cmdModify|cmdNew");
    // No number is typed after the change of mode, so the card is still the 7 called up for
    // viewing. Party name, issue date and paper must survive a change of status alone; the user
    // name is filled in on the modified card and stays empty on card 8.
    clerk.fill("cmbStatus", "done");
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_EQ(clerk.focused(), "txtJobCardNo");
    clerk.photograph("frmJobCard-modify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Job Card detail has updated successfully"));
    EXPECT_THAT(query("SELECT PartyName, IssueDate, Paper, Status, UserName FROM tblJobCard ORDER BY SrNo"),
                ElementsAre("FORMER NAME|2026-07-02|ART CARD|DONE|ADMINISTRATOR",
                            "FORMER NAME|2026-07-02|ART CARD||"));

    const QString gone = "Job Card # 7 not found, please enter correct job card #";
    clerk.choose("mnuDeleteJobCard");
    EXPECT_EQ(mode(), "DELETE JOB CARD|cmdDelete|cmdNew");
    failEachStatementOf([&] { clerk.click("cmdDelete"); });
    // The deleted card stays on the form, so the second click asks for a card that is gone and
    // must say so. Modify must likewise refuse and not create card 7 anew from valid entries.
    EXPECT_EQ(shown({"txtJobCardNo", "cmbStatus"}), "7|DONE");
    clerk.photograph("frmJobCard-delete");
    clerk.click("cmdDelete");
    clerk.choose("mnuModifyJobCard");
    clerk.fill(sound);
    clerk.click("cmdModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Job Card detail has deleted successfully", gone, gone));
    EXPECT_THAT(query("SELECT JobCardNo FROM tblJobCard"), ElementsAre("8"));
}

TEST_P(JobCards, ModifyChecksTheCardAndIsReachedByKeyboard) {
    clerk.choose("mnuEnterJobCard");
    clerk.fill(sound);
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(cardSaved));

    clerk.choose("mnuModifyJobCard");
    clerk.fill("txtJobCardNo", "1\n");
    // The fault with the empty number comes last, and the keys typed next begin with that number.
    expectRefusals("cmdModify", sound,
                   {{"cmbPartyName", "nobody", codeUnknown},
                    {"txtQuantity", "", "Quantity is missing, please enter quantity."},
                    {"mskIssueDate", "31092026", dateWrong},
                    {"txtJobCardNo", "", "Job Card # is missing, please enter job card #"}});
    // Enter passes the number and then the first date, which stays 5 July; the issue date becomes
    // 9 July and alp is completed to party 18-10-001. The 17 Enters lead from the party to the
    // status, and the last two leave it and press the button. A field added or removed on that way
    // changes the count.
    clerk.type("1\n\n09072026\nalp" + QString(17, '\n') + "held\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Job Card detail has updated successfully"));
    EXPECT_THAT(query("SELECT JobCardNo, VDate, IssueDate, PartyCode, Quantity, Status FROM tblJobCard"),
                ElementsAre("1|2026-07-05|2026-07-09|18-10-001|500|HELD"));
}

TEST_P(JobCards, TheButtonsHaveKeysAndPassingTheNumberAgainKeepsTheCard) {
    addLine("tblPurchaseOrder",
            {{"PartyCode", "18-10-002"}, {"PartyName", "O'BETA FOODS"}, {"PartyPONo", "PO-9"}, {"PONo", 1}});
    clerk.choose("mnuEnterJobCard");
    QStringList captions;
    for (const char* button : {"cmdAddParty", "cmdPrint", "cmdNew"})
        captions << clerk.text(button).trimmed();
    EXPECT_THAT(captions, ElementsAre("ADD PARTY (F3)", "PRINT (F10)", "NEW (F2)"));
    clerk.fill(sound);
    clerk.fill({{"cmbPartyPONo", "po-9\n"}});
    EXPECT_EQ(clerk.text("mskPODate"), "01/07/2026");
    // The order date now differs from the 1 July shown before, so it can be seen whether it
    // survives. 31 June makes the save fail and keeps the entries on the form.
    clerk.fill({{"mskPODate", "03072026"}, {"mskIssueDate", "31062026"}});
    clerk.click("cmdSave");
    EXPECT_THAT(messages.take(), ElementsAre(dateWrong));

    // Back up over the number, and down again over the order number to Save.
    for (int steps = 0; clerk.focused() != "txtJobCardNo" && steps < 5; ++steps)
        clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Two Enters pass the number and the first date, and the valid issue date replaces 31 June.
    clerk.type("\n\n06072026");
    for (int steps = 0; clerk.focused() != "cmdSave" && steps < 30; ++steps)
        clerk.type("\n");
    clerk.type("\n");
    EXPECT_THAT(messages.take(), ElementsAre(cardSaved));
    // Passing the number kept the quantity, and passing PO-9 again kept the typed order date of 3
    // July.
    EXPECT_THAT(query("SELECT JobCardNo, PartyPONo, PODate, Quantity FROM tblJobCard"),
                ElementsAre("1|PO-9|2026-07-03|500"));

    clerk.press(Qt::Key_F2);
    EXPECT_EQ(shown({"txtJobCardNo", "txtQuantity"}), "2|");
}

} // namespace
} // namespace qorb::test
