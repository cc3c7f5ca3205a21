/*
 * Drives a small window made for these tests to check how a party is looked up by name, by words
 * or by code, and how a button's checks run. The clerk types and clicks as a user would, and the
 * tests read back the boxes, the focus and the messages. Two accounts whose names share words are
 * added before the window opens, so that its list already holds them. One test works on the word
 * splitting alone, another on the report header kept in a session.
 */
#include "core/child_window.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;

class PartyPicker : public ChildWindow {
public:
    explicit PartyPicker(Session& session) : ChildWindow(session, "frmPicker", "PICKER") {
        addFrame("PICKER").setContent(column(
            {fields({{"NAME:", cmbName}, {"CODE:", mskCode}, {"DATE:", mskDate}}), buttons({cmdOkay})}));
        FillPartyCombo(session, cmbName);
        keepInStep(session, cmbName, mskCode, UnknownCode::ClearsName);
        dgSearch.serve(cmbName, mskCode);
        // The first check that fails ends the run: with an unknown name and no date, only the name
        // is reported.
        cmdOkay.checks({knownParty(cmbName), openDate(mskDate)});
    }

private:
    ComboBox cmbName{"cmbName", 50, UpperNoQuoteKey};
    CodeBox mskCode{"mskCode"};
    DateBox mskDate{"mskDate"};
    Button cmdOkay{"cmdOkay", Picture::Okay};
    PartySearchGrid dgSearch{*this, session, "dgSearch"};
};

class Lookups : public BooksTest {
protected:
    Lookups() {
        addAccount("18-10-001", "ALPHA PAPER MILLS");
        addAccount("14-10-001", "MILLS OF 100% PAPER");
        clerk.session.window<PartyPicker>().open();
    }
};
ON_BOTH_ENGINES(Lookups);

TEST(SearchWords, AtMostFourAndShortOnesStayJoined) {
    // E alone is too short to stand as a word and stays joined to what follows, as "E FG". A fifth
    // word is dropped.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"AB  CD ", "AB|CD"},
                                                         {" AB CD", "AB CD"},
                                                         {"AB CD E FG", "AB|CD|E FG"},
                                                         {"ONE TWO THREE FOUR FIVE", "ONE|TWO|THREE|FOUR"}};
    for (const auto& [text, words] : cases)
        EXPECT_EQ(searchWords(text).join('|'), words);
}

TEST_P(Lookups, APartyIsFoundByItsWordsOrItsCode) {
    EXPECT_THAT(clerk.items("cmbName"), ElementsAre("ALPHA PAPER MILLS", "MILLS OF 100% PAPER"));
    // In SQL's LIKE a % matches anything; here it must match itself, and just one of the two names
    // contains it.
    clerk.type("%\x1b");
    EXPECT_THAT(clerk.rows("dgSearch"), ElementsAre("14-10-001|MILLS OF 100% PAPER"));
    clerk.type("\x1bpaper mills\x1b");
    clerk.photograph("partySearch");
    // Both names hold both words, in either order, so the list has two rows and Down goes to the
    // second.
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    EXPECT_FALSE(clerk.sees("dgSearch"));
    EXPECT_EQ(clerk.focused(), "cmbName");
    EXPECT_EQ(clerk.text("mskCode"), "14-10-001");

    // 1810 is not yet a whole code, so the name is cleared; 001 completes 18-10-001 and brings its
    // name.
    clerk.type("\n1810");
    EXPECT_EQ(clerk.text("cmbName"), "");
    clerk.type("001");
    EXPECT_EQ(clerk.text("cmbName"), "ALPHA PAPER MILLS");
}

TEST_P(Lookups, ChecksRunInOrderAndReadTheClosingDateAfresh) {
    clerk.type("nobody\n\n\n");
    // The closing date is 01/01/2000: that day is refused, the next one passes.
    clerk.type("alpha\n\n01012000\n");
    clerk.type("02012000\n");
    EXPECT_EQ(clerk.focused(), "cmdOkay");
    // The same date passed a moment ago. The button still refuses, because its check reads the
    // closing date again.
    db.execute("DELETE FROM tblClosingDate");
    clerk.type("\n");
    EXPECT_THAT(messages.take(),
                ElementsAre("Party name not found, please enter correct party name",
                            "Sorry, you enter wrong date because data has closed at this date",
                            "Closing date is missing, please specify closing date"));
}

TEST_P(Lookups, ATitleChoosesTheHeaderOfLaterReports) {
    database.settings.letterheads["PACKS"] = {.name = "PACKS LTD"};
    db.insert("tblTitleName", {{"TitleName", "PLAIN"}});
    Session session(database.settings);
    session.use(database.connect());

    QStringList headers;
    for (const char* title : {"PACKS", "UNKNOWN", "PLAIN", ""}) {
        SelectTitleHeader(session, title);
        headers << session.gTitleName + '|' + session.gClientName + '|' + session.gClientNTN;
    }
    // UNKNOWN has neither a letterhead nor a row in tblTitleName and leaves the header of PACKS
    // standing. PLAIN has a row but no letterhead and gets the client's own details.
    EXPECT_THAT(headers, ElementsAre("PACKS|PACKS LTD|", "PACKS|PACKS LTD|",
                                     "PLAIN|KORVELS PRINTERS|1234567-8", "||---------"));
}

} // namespace
} // namespace qorb::test
