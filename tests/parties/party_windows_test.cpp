/*
 * Drives the windows that create, modify and open the balances of ledger accounts the way a user
 * would, by keys, filled boxes and clicked buttons, and then reads the database to see what was
 * written. The fixture adds helpers for logging on with rights taken away, passing the
 * identification window and reading an account's opening row. Most refusals are checked three
 * ways: the message shown, the box that gets the focus, and a dump of the database that must equal
 * the one taken before. messages.take() is compared with the full list of messages since the last
 * take, so an extra or missing message fails the test at that point. The random test near the end
 * keeps its own model of chart and balances and compares it with the printed reports.
 */
#include "core/user_book.h"
#include "parties/opening_balance_window.h"
#include "parties/party_book.h"
#include "support/workstation.h"

#include <QRegularExpression>

#include <random>
#include <set>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Parties : public BooksTest {
protected:
    /// A common user whose rights take these items away, logged on as the log-on does it.
    void logOnDenied(const QStringList& rights) {
        // SARA is created on the first call only, so a test can call this again with other rights.
        // Later calls rely on the new list taking the place of the old one: a test below denies
        // mnuPOpeningBalance first and expects it to be allowed again two calls later.
        if (identify(db, "SARA", "sara").refused()) {
            EXPECT_FALSE(createUser(db, {"SARA", commonUserType}, "sara").refused());
        }
        EXPECT_FALSE(saveDeniedRights(db, "SARA", rights).refused());
        // ApplyUserRights takes no arguments, so the session has to name the new user before it is
        // called.
        clerk.session.gUserName = "SARA";
        clerk.session.gUserType = commonUserType;
        // The cast is to a reference, so a workspace window of another type throws std::bad_cast
        // and fails the test here instead of going on with a null pointer.
        dynamic_cast<frmMDIKorvelsZANT&>(*clerk.session.workspace->window()).ApplyUserRights();
    }

    // Has to be called after the click that opens the identification window, since it starts by
    // checking that this window is active. A save that should not ask fails here if a test calls
    // it by mistake.
    void identifyAsAdministrator() {
        EXPECT_EQ(clerk.activeWindow(), "frmIdentification");
        EXPECT_EQ(clerk.text("lblRestore"), "MODIFY BALANCE");
        clerk.type("administrator\nCHANGEME\n\n");
    }

    // The opening balance is the row with voucher number 0. Debits count positive, so 900 on the
    // debit side reads "2000-01-01|ALPHA|900|0|900" and 2500 on the credit side ends in
    // "|0|2500|-2500". An account without such a row gives an empty list, and a second row would
    // break a comparison with one element.
    QStringList openingRow(const QString& code) {
        return query("SELECT VDate, PartyName, PartyDR, PartyCR, PartyBalance FROM tblPartyBalance "
                     "WHERE VoucherNo = 0 AND PartyCode = ?",
                     {code});
    }
};
ON_BOTH_ENGINES(Parties);

TEST_P(Parties, AnAccountIsCreatedByKeyboardAlone) {
    // The code is already in the debit/credit list before its account exists. Creating the account
    // must leave that single row alone, which the query after the save checks.
    db.insert("tblDBCR", {{"PartyCode", "18-10-001"}});
    clerk.press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(clerk.focused(), "mskPartyCode"); // and not in the locked LAST CODE
    clerk.type("1810");
    // The group 18-10 holds nothing but its heading so far, so the last code in use is the
    // heading's own.
    EXPECT_EQ(clerk.text("txtLastCode"), "18-10-000");
    clerk.type("001\ncash");
    // Matching ignores case and starts at the beginning of the name: "cash" finds the heading, the
    // cash account and the bank group, and the list is already narrowed while the name is still
    // being typed.
    EXPECT_THAT(clerk.rows("dgPartyInfo"),
                ElementsAre("19-10-000|CASH", "19-10-001|CASH IN HAND", "19-11-000|CASH IN BANKS"));
    // Continues the name begun with "cash". Each box filters in its own way, as the row read back
    // shows: the name loses its apostrophe and outer blank and becomes CASH OMART, the phone keeps
    // its apostrophe, the fax drops the x, and the e-mail keeps its case. C turns the amount into
    // a credit.
    clerk.type(" o'mart \nmall road\n0300 o'1\n42-1x\nA@b.pk\n\n\n\n\n123456789.1\nC\n\n30");
    clerk.photograph("frmPartyInfo");
    clerk.type("\nx");
    // The focus still stands on Cancel, so nothing has been saved yet; a save would have cleared
    // the boxes and gone back to the code. Backtab then reaches the button that the last Enter
    // presses.
    EXPECT_EQ(clerk.focused(), "cmdPartyCancel");
    clerk.press(Qt::Key_Backtab);
    clerk.type("\n");

    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has added successfully"));
    EXPECT_THAT(
        query("SELECT PartyName, PartyAddress, PartyPhone, PartyFax, PartyEmail, PartyNTN, DueDays, UserName "
              "FROM tblPartyInfo WHERE PartyCode = '18-10-001'"),
        ElementsAre("CASH OMART|MALL ROAD|0300 o'1|42-1|A@b.pk||30|ADMINISTRATOR"));
    // No date was typed, so the row shows the date that the window offers by itself, and the
    // credit appears as a negative balance.
    EXPECT_THAT(openingRow("18-10-001"), ElementsAre("2000-01-01|CASH OMART|0|123456789.1|-123456789.1"));
    EXPECT_THAT(query("SELECT PartyCode FROM tblDBCR"), ElementsAre("18-10-001"));
    EXPECT_EQ(clerk.focused(), "mskPartyCode");
    // After a save the boxes are empty again, so the next account starts from bare masks and not
    // from the values of the last one.
    EXPECT_EQ(clerk.text("mskPartyCode"), "__-__-___");
    EXPECT_EQ(clerk.text("mskNTN"), "_______-_");
}

TEST_P(Parties, TheNameGridsHaveRoomForTheLongestNames) {
    // Fifty letters, as many as the ledger holds, that differ only at the end.
    const QString name = "THE INTERNATIONAL PACKAGING & CARTON WORKS (%1)";
    addAccount("18-10-005", name.arg("LHR"));
    addAccount("18-10-006", name.arg("KHI"));
    for (const char* menuItem : {"mnuPPartyInfo", "mnuPModifyPartyInfo"}) {
        SCOPED_TRACE(menuItem);
        clerk.choose(menuItem);
        clerk.fill("txtPartyName", "THE INTER");
        clerk.photograph(QString(menuItem) + "-long-names");
        const auto& grid = clerk.find<QTableView>("dgPartyInfo");
        // Stops the test here if the count differs, because the loop below reads two rows by index
        // and a missing one would yield empty text, which fits any column.
        ASSERT_EQ(grid.model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            const QString shown = grid.model()->index(row, 1).data().toString();
            // Widths are in pixels, with 8 added for the space around the text. The two names
            // differ only just before the closing bracket, so a column that cut them short would
            // show two rows that look the same.
            EXPECT_LE(grid.fontMetrics().horizontalAdvance(shown) + 8, grid.columnWidth(1))
                << shown.toStdString();
        }
    }
}

TEST_P(Parties, ARefusedAccountWritesNothingAndPointsAtItsFault) {
    // Each entry spoils one box of an otherwise good form. 181000 is one digit short, 1910001 is
    // the code of CASH IN HAND, "CAPITAL " equals an existing name once its blank is dropped, and
    // 51 letters are one too many. 31121999 is a real date but too early, while 31 April does not
    // exist and neither does 29 February 2100, as 2100 is not a leap year. 0101202 lacks its last
    // digit.
    const struct {
        QString box, text, message;
    } faults[] = {
        {"mskPartyCode", "181000", "Party Code is missing, Enter proper party code"},
        {"mskPartyCode", "1910001", "Party Code already exist, Duplication is not allowed"},
        {"txtPartyName", "  ", "Party name is missing, Blank name is not acceptable"},
        {"txtPartyName", "CAPITAL ", "Party Name already exist, Duplication is not allowed"},
        {"txtPartyName", QString(51, 'A'),
         "Party name is too long for the ledger, it can hold at most 50 characters"},
        {"mskNTN", "1234567890", "Party NTN is too long, it can hold at most 9 characters"},
        {"txtBalance", ".", "BALANCE is not a proper amount, please enter up to 11 digits and 4 decimals"},
        {"mskDate", "31121999", "Sorry, you enter wrong date because data has closed at this date"},
        {"mskDate", "31042021", "Wrong date, please enter correct date"},
        {"mskDate", "29022100", "Wrong date, please enter correct date"},
        {"mskDate", "0101202", "Date is missing, please enter proper date"},
    };
    const QStringList before = contents(db);
    clerk.choose("mnuPPartyInfo");
    for (const auto& fault : faults) {
        // All boxes are filled anew on each round, so the fault of the round before is gone and
        // the message can only be due to the one box that is spoiled next.
        clerk.fill({{"mskPartyCode", "1810001"},
                    {"txtPartyName", "ALPHA"},
                    {"mskNTN", ""},
                    {"mskDate", "01012000"},
                    {"txtBalance", "5"}});
        clerk.fill(fault.box, fault.text);
        clerk.click("cmdPartySave");
        EXPECT_THAT(messages.take(), ElementsAre(fault.message));
        EXPECT_EQ(clerk.focused(), fault.box);
    }
    // One comparison after the loop is enough: a row written by any of the refused saves would
    // still be there.
    EXPECT_EQ(contents(db), before);

    // The last fault left an unfinished date behind. With that put right the same form is good, so
    // the save that follows shows that the refusals left the window usable.
    clerk.fill("mskDate", "01012000");
    failEachStatementOf([&] { clerk.click("cmdPartySave"); });
    // A single success message after the forced failures means that the save was announced once,
    // and not after an attempt that failed.
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has added successfully"));
}

TEST_P(Parties, AChangeIsCarriedEverywhereOrNowhere) {
    addAccount("14-10-001", "OLD MILLS", 700);
    // This voucher carries the text OPENING BALANCE but has voucher number 1. Further down it must
    // still stand at -50 while the row numbered 0 becomes -0.1, so the opening row may not be
    // recognised by its text.
    addVoucher("JV", {2026, 1, 5}, "21-10-001", "14-10-001", 50, "OPENING BALANCE");
    const db::Record party{{"PartyCode", "14-10-001"}, {"PartyName", "OLD MILLS"}};
    // These tables keep their own copy of code and name, and those below hold them under other
    // column names or hold the name alone. A change that missed one of them would leave the old
    // name or code behind for the search at the end to find.
    for (const char* table :
         {"tblInvoice", "tblPurchaseOrder", "tblDeliveryChallan", "tblStock", "tblJobCard"})
        db.insert(table, party);
    db.insert("tblOtherServices", {{"SupplierCode", "14-10-001"}, {"SupplierName", "OLD MILLS"}});
    db.insert("tblPostDatedCheque", {{"BankCode", "14-10-001"}, {"BankName", "OLD MILLS"}});
    db.insert("tblPurchaseStock", {{"PartyName", "OLD MILLS"}, {"PurchaseName", "OLD MILLS"}});
    db.insert("tblEmployeeInfo", {{"EmployeeCode", "14-10-001"}, {"EmployeeName", "OLD MILLS"}});

    clerk.choose("mnuPModifyPartyInfo");
    EXPECT_EQ(clerk.text("txtPartyName"), "ADMIN EXPENSES");
    // Three letters and Enter are enough to load OLD MILLS in place of the account that the window
    // showed on opening, and its opening balance of 700 comes with it.
    clerk.type("old\n");
    EXPECT_EQ(clerk.text("txtMBalance"), "700");
    clerk.type("\n1410009\nnew mills");
    clerk.fill({{"txtMBalance", "0.1"}, {"cmbMDBCR", "CR"}});
    clerk.photograph("frmModPartyInfo");
    failEachStatementOf([&] {
        // The action is repeated after a failure, which may have struck while the identification
        // window was open. That window has to be closed first, or the click on the modify button
        // would not find its own window active.
        if (clerk.activeWindow() == "frmIdentification") // after a failure in there
            clerk.click("cmdCancel");
        clerk.click("cmdPartyModify");
        identifyAsAdministrator();
    });

    EXPECT_THAT(messages.take(),
                ElementsAre("i: Party Info. and its opening balance have modified successfully"));
    // Searches the whole database for the old name or code. Exactly one row may still hold them,
    // and it must be the job card; any other leftover, or a job card that was changed too, fails
    // the match.
    EXPECT_THAT(contents(db).filter(QRegularExpression("OLD MILLS|14-10-001")),
                ElementsAre(testing::Truly([](const QString& row) { return row.startsWith("tbljobcard"); })));
    // Both rows follow the new code and name, but just the opening row takes the new amount: 0.1
    // on the credit side is -0.1.
    EXPECT_THAT(
        query(
            "SELECT VoucherNo, PartyName, PartyBalance FROM tblPartyBalance WHERE PartyCode = '14-10-009' ORDER BY SrNo"),
        ElementsAre("0|NEW MILLS|-0.1", "1|NEW MILLS|-50"));
    EXPECT_THAT(query("SELECT PartyCode FROM tblDBCR"), ElementsAre("14-10-009"));
    EXPECT_EQ(clerk.focused(), "cmbPartyName");
    EXPECT_EQ(clerk.text("mskMDate"), "__/__/____");
}

TEST_P(Parties, ModifyingRefusesDuplicatesAndNeverActsOnThePreviousParty) {
    addAccount("18-10-001", "ALPHA", 900);
    db.insert("tblPartyInfo", {{"PartyCode", "18-10-002"}, {"PartyName", "BETA"}});
    clerk.choose("mnuPModifyPartyInfo");
    // The boxes are filled in this order: ALPHA is loaded first, then a name that no account has.
    // From there on ALPHA may no longer be the target, although the remaining boxes are filled
    // with values that would pass for a change to it.
    clerk.fill({{"cmbPartyName", "ALPHA"},
                {"cmbPartyName", "NOBODY"},
                {"mskPartyCode", "1810007"},
                {"txtPartyName", "X"},
                {"mskMDate", "01012026"},
                {"txtMBalance", "1"}});
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("Please first add party info. then modified"));

    // Typing a code into the old code box loads that account too and replaces the name. BETA was
    // inserted without an opening row, so its balance shows as 0 and not as the 900 of ALPHA.
    clerk.fill({{"cmbPartyName", "ALPHA"}, {"mskOldPartyCode", "1810002"}});
    EXPECT_EQ(clerk.text("cmbPartyName"), "BETA");
    EXPECT_EQ(clerk.text("txtMBalance"), "0");
    clerk.fill("txtPartyName", "ALPHA");
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("Party name already exist, Duplication is not allowed"));
    EXPECT_EQ(clerk.focused(), "txtPartyName");

    // BETA is the account's own name, so the check for duplicates must not count the account
    // against itself. The 25 becomes its first opening row, dated 2000-01-01 and not with the 2026
    // date typed before BETA was loaded.
    clerk.fill({{"txtPartyName", "BETA"}, {"txtMBalance", "25"}});
    clerk.click("cmdPartyModify");
    identifyAsAdministrator();
    EXPECT_THAT(messages.take(), testing::SizeIs(1));
    EXPECT_THAT(openingRow("18-10-002"), ElementsAre("2000-01-01|BETA|25|0|25"));
}

TEST_P(Parties, AnAccountThatTookTheCodeOfTheLoadedOneIsLeftAlone) {
    addAccount("18-10-001", "ALPHA", 900);
    clerk.choose("mnuPModifyPartyInfo");
    clerk.fill({{"cmbPartyName", "ALPHA"}, {"txtPartyName", "ALPHA MILLS"}});
    // Moves ALPHA to another code behind the back of the open window, after which BETA is given
    // the code that the window still remembers. A save that looked for the loaded code alone would
    // find BETA and rename it.
    for (const char* table : {"tblPartyInfo", "tblPartyBalance", "tblDBCR"})
        db.update(table, {{"PartyCode", "18-10-002"}}, "PartyCode = '18-10-001'");
    addAccount("18-10-001", "BETA", 5);
    const QStringList before = contents(db);

    // The code exists but now belongs to another name, so code and name as loaded have to match
    // together before anything is written.
    clerk.click("cmdPartyModify");
    EXPECT_THAT(
        messages.take(),
        ElementsAre(
            "Account ALPHA has changed since it was loaded, so nothing has been written. Please load it again."));
    EXPECT_EQ(contents(db), before);
    // Enter loads the account again, and ALPHA is now found under its new code.
    clerk.type("\n");
    EXPECT_EQ(clerk.text("mskPartyCode"), "18-10-002");
}

TEST_P(Parties, OnlyAVisitToTheCareOfWindowKeepsTheEditedParty) {
    addAccount("18-10-001", "ALPHA");
    clerk.choose("mnuPModifyPartyInfo");
    clerk.fill({{"cmbPartyName", "ALPHA"}, {"txtPartyName", "ALPHA MILLS"}});
    // Going to the care of window and back must not reload the party, or the name typed but not
    // yet saved would be lost. The person created there must still turn up in the list.
    clerk.click("cmdAddCareOf");
    clerk.type("aslam\nagent\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Care of person has created successfully"));
    clerk.click("cmdCancel");
    EXPECT_EQ(clerk.text("txtPartyName"), "ALPHA MILLS");
    EXPECT_THAT(clerk.items("cmbCareOf"), ElementsAre("ASLAM"));

    // After a visit to any other window, here the debit/credit list, the edit is dropped and the
    // window starts again with the account it shows on opening.
    clerk.choose("mnuPDebitCreditAccount");
    clerk.click("cmdCancel");
    EXPECT_EQ(clerk.text("txtPartyName"), "ADMIN EXPENSES");
}

TEST_P(Parties, AnOpeningBalanceIsGivenOnceAndThenOnlyModified) {
    // Inserted straight into the table, so the account has no row with voucher number 0. That is
    // the state in which an opening balance can be entered but not modified.
    db.insert("tblPartyInfo", {{"PartyCode", "18-10-001"}, {"PartyName", "ALPHA"}});
    clerk.session.window<parties::frmOpeningBalance>().openForModification();
    clerk.type("\n1810001\n01012026\n5\n\n\n");
    EXPECT_THAT(
        messages.take(),
        ElementsAre("This party has no opening balance to modify, please enter its opening balance first"));

    clerk.choose("mnuPOpeningBalance");
    clerk.type("alp\n\n01072026\n0.1");
    clerk.photograph("frmOpeningBalance");
    clerk.type("\n\n");
    // The focus already stands on the button, so one Enter is the whole save. Repeating it after a
    // failure works only while the focus stays there.
    failEachStatementOf([&] { clerk.type("\n"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: The process of opening balance has completed"));
    EXPECT_THAT(openingRow("18-10-001"), ElementsAre("2026-07-01|ALPHA|0.1|0|0.1"));
    // A second opening of the same account is refused. That the 7 was not written shows below,
    // where the modification still loads 0.1.
    clerk.type("alp\n\n\n7\n\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("Party balance is already open, that may be or greater than 0"));

    clerk.session.window<parties::frmOpeningBalance>().openForModification();
    clerk.type("alp\n");
    EXPECT_EQ(clerk.text("txtMBalance"), "0.1");
    // The date is passed over with Enter and keeps its value, so the row ends up with the old date
    // and the new amount: 2500 with C gives a credit of 2500 and a balance of -2500.
    clerk.type("\n\n2500\nC\n");
    failEachStatementOf([&] { clerk.type("\n"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: The modification process of opening balance has completed"));
    EXPECT_THAT(openingRow("18-10-001"), ElementsAre("2026-07-01|ALPHA|0|2500|-2500"));
}

TEST_P(Parties, OnlyWhoMayOpenBalancesGivesANewAccountOne) {
    // Losing mnuPTrialBalance closes the opening balance boxes just as losing mnuPOpeningBalance
    // does, while losing mnuPModifyBalance leaves them open, because a new account's first balance
    // is an opening and not a modification.
    const struct {
        QStringList denied;
        bool mayOpen;
    } users[] = {
        {{"mnuPOpeningBalance"}, false}, {{"mnuPTrialBalance"}, false}, {{"mnuPModifyBalance"}, true}};
    int account = 0;
    for (const auto& user : users) {
        logOnDenied(user.denied);
        clerk.choose("mnuPPartyInfo");
        EXPECT_EQ(clerk.widget("txtBalance").isEnabled(), user.mayOpen) << user.denied.first().toStdString();
        EXPECT_EQ(clerk.widget("cmbDBCR").isEnabled(), user.mayOpen);
        const QString code = QString("18-10-00%1").arg(++account);
        clerk.fill({{"mskPartyCode", code}, {"txtPartyName", "PARTY " + code}});
        if (user.mayOpen)
            clerk.fill("txtBalance", "75");
        clerk.click("cmdPartySave");
        EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has added successfully"));
        // An account whose maker may not open balances still gets its opening row, but with 0: the
        // first user's reads "2000-01-01|PARTY 18-10-001|0|0|0" and the third one's ends in
        // "75|0|75".
        EXPECT_THAT(openingRow(code),
                    ElementsAre(QString("2000-01-01|PARTY %1|%2|0|%2").arg(code, user.mayOpen ? "75" : "0")));
        // Closes the window, so that the next user's round opens it under his own rights.
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
    }
}

TEST_P(Parties, AModifiedAccountChangesItsOpeningBalanceOnlyAsModifyBalanceDoes) {
    addAccount("18-10-001", "ALPHA", 900);
    logOnDenied({"mnuPModifyBalance"});
    clerk.choose("mnuPModifyPartyInfo");
    clerk.fill("cmbPartyName", "ALPHA");
    for (const char* box : {"mskMDate", "txtMBalance", "cmbMDBCR"})
        EXPECT_FALSE(clerk.widget(box).isEnabled()) << box;
    clerk.fill("txtPartyName", "ALPHA MILLS");
    // No identification is asked for here, because the balance can not be changed. The new name
    // still reaches the opening row, and the 900 stays.
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has modified successfully"));
    EXPECT_THAT(openingRow("18-10-001"), ElementsAre("2000-01-01|ALPHA MILLS|900|0|900"));

    // Nor does a date that is not written hold him back.
    db.execute("DELETE FROM tblClosingDate");
    db.insert("tblPartyInfo", {{"PartyCode", "18-10-002"}, {"PartyName", "BETA"}});
    clerk.fill({{"cmbPartyName", "BETA"}, {"txtPartyName", "BETA MILLS"}});
    // Without a closing date the window has no date to offer and the box stays empty. As the box
    // is locked for this user, an empty date must not be held against him, and no opening row is
    // made for BETA either.
    EXPECT_EQ(clerk.text("mskMDate"), "__/__/____");
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has modified successfully"));
    EXPECT_THAT(openingRow("18-10-002"), IsEmpty());
    // Put back because the steps below work with opening dates again.
    db.insert("tblClosingDate", {{"ClosingDate", QDate(2000, 1, 1)}});
    clerk.press(Qt::Key_F4, Qt::ControlModifier);

    logOnDenied({});
    clerk.choose("mnuPModifyPartyInfo");
    clerk.fill({{"cmbPartyName", "ALPHA MILLS"}, {"mskMDate", "02012000"}, {"txtMBalance", "40"}});
    clerk.click("cmdPartyModify");
    EXPECT_EQ(clerk.activeWindow(), "frmIdentification");
    // SARA's own name and password are good for logging on, yet they are refused here: changing a
    // balance takes more than a valid user. After Cancel the typed 40 is still in its box and
    // nothing has been written, so the same click can be tried again.
    clerk.type("sara\nsara\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("Invalid user name or password"));
    clerk.click("cmdCancel");
    EXPECT_EQ(clerk.activeWindow(), "frmModPartyInfo");
    EXPECT_EQ(clerk.text("txtMBalance"), "40");
    EXPECT_THAT(openingRow("18-10-001"), ElementsAre("2000-01-01|ALPHA MILLS|900|0|900"));

    clerk.click("cmdPartyModify");
    identifyAsAdministrator();
    // The message depends on what changed. A new name alone reports the party, a new balance alone
    // reports the opening balance, as here, and both together give the combined message seen in an
    // earlier test.
    EXPECT_THAT(messages.take(), ElementsAre("i: The modification process of opening balance has completed"));
    EXPECT_THAT(openingRow("18-10-001"), ElementsAre("2000-01-02|ALPHA MILLS|40|0|40"));
    EXPECT_EQ(clerk.activeWindow(), "frmModPartyInfo");
    EXPECT_EQ(clerk.focused(), "cmbPartyName");
}

TEST_P(Parties, TheFixedAccountsKeepTheirCodesButNotTheirNames) {
    TestWriter::transaction(db, [&] {
        for (const Account& fixed : fixed_accounts::all)
            ensureFixedAccount(db, fixed, {"CLERK", {2026, 1, 1}});
    });
    addVoucher("CR", {2026, 2, 5}, "19-10-001", "21-10-001", *Amount::parse("2749.5"));
    const QStringList before = contents(db);
    clerk.choose("mnuPModifyPartyInfo");
    for (const Account& fixed : fixed_accounts::all) {
        // Keeps the group and replaces the last three digits, so 19-10-001 becomes 19-10-901. The
        // new code is in the same group, which leaves the fixed code as the reason for the
        // refusal.
        clerk.fill({{"cmbPartyName", fixed.name}, {"mskPartyCode", fixed.code.left(6) + "901"}});
        clerk.click("cmdPartyModify");
        EXPECT_THAT(messages.take(), ElementsAre(fixed.code + ' ' + fixed.name +
                                                 " keeps its code, because the program posts to it by that "
                                                 "code. Its name can be changed"));
        EXPECT_EQ(clerk.focused(), "mskPartyCode");
    }
    clerk.photograph("frmModPartyInfo-fixed-code");
    EXPECT_EQ(contents(db), before);

    // The code stays 19-10-001 and only the name changes. The voucher posted next must find the
    // account by its code, and the query after it shows that no second account named CASH IN HAND
    // has been made.
    clerk.fill({{"cmbPartyName", "CASH IN HAND"}, {"txtPartyName", "CASH IN SAFE"}});
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has modified successfully"));
    addVoucher("CP", {2026, 2, 6}, "21-10-004", "19-10-001", 100);
    EXPECT_THAT(query("SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyCode LIKE '19-10-%'"),
                ElementsAre("19-10-000|CASH", "19-10-001|CASH IN SAFE"));
    // Grouping by name shows whether all rows were renamed, those from before the change as well
    // as the one after it: 2749.5 received less 100 paid leaves 2649.5 under the new name, and
    // none under the old one.
    EXPECT_THAT(query("SELECT PartyName, SUM(PartyDR) - SUM(PartyCR) FROM tblPartyBalance "
                      "WHERE PartyCode LIKE '19-10-%' GROUP BY PartyName ORDER BY 1"),
                ElementsAre("CASH|0", "CASH IN SAFE|2649.5"));
}

TEST_P(Parties, AnAccountIsMadeOnlyInAGroupThatTheStatementsRead) {
    const QString outside =
        "Party code %1 is in no group of the chart of accounts, so neither the balance sheet nor the profit and "
        "loss would count it. Please enter a code of one of these groups:\n\n"
        "10-10-000  CAPITAL\n11-10-000  LOANS\n12-10-000  FIXED ASSETS\n12-11-000  CURRENT ASSETS\n"
        "12-12-000  DEPRICIATION\n12-13-000  SECURTIES\n13-10-000  SYSTEM ACCOUNTS\n14-10-000  PURCHASER\n"
        "18-10-000  CUSTOMERS\n19-10-000  CASH\n19-11-000  CASH IN BANKS\n19-12-000  CHEQUES IN HAND\n"
        "20-10-000  SYSTEM SALE AND PURCHASE ACCOUNTS\n20-12-000  SYSTEM PURCHASE ACCOUNT\n"
        "21-10-000  ADMIN EXPENSES";
    const QString added = "i: Party Info. has added successfully";
    // The order matters. 25-10-001 is refused while its group has no heading and accepted once
    // 25-10-000 has been added a few entries later, with nothing else changed. The refusals list
    // the groups of the chart, so they have to come before the headings added here, which would
    // lengthen that list.
    const struct {
        QString code, message;
    } codes[] = {
        {"20-05-001", outside.arg("20-05-001")}, // between the two statements
        {"05-10-001", outside.arg("05-10-001")}, // below the balance sheet
        {"25-10-001", outside.arg("25-10-001")}, // read by the profit and loss, but a group without a heading
        {"18-99-001", outside.arg("18-99-001")},
        {"20-02-000", outside.arg("20-02-000")}, // the heading of a group that neither reads
        {"25-10-000", added},
        {"25-10-001", added},
        {"18-12-000", added},
        {"20-01-001", added}, // the program makes it where it stands
        {"20-10-009", added},
    };
    clerk.choose("mnuPPartyInfo");
    for (const auto& [code, message] : codes) {
        QStringList before = contents(db);
        // The 250 makes each account hold an amount, so the codes that pass do so with a balance
        // that a statement has to count.
        clerk.fill({{"mskPartyCode", code}, {"txtPartyName", "PARTY " + code}, {"txtBalance", "250"}});
        clerk.click("cmdPartySave");
        EXPECT_THAT(messages.take(), ElementsAre(message)) << code.toStdString();
        if (message != added) {
            EXPECT_EQ(clerk.focused(), "mskPartyCode");
            EXPECT_EQ(contents(db), before);
            clerk.photograph("frmPartyInfo-outside-the-chart");
        }
    }
    EXPECT_THAT(query("SELECT PartyCode FROM tblPartyInfo WHERE PartyName LIKE 'PARTY %' ORDER BY 1"),
                ElementsAre("18-12-000", "20-01-001", "20-10-009", "25-10-000", "25-10-001"));
}

TEST_P(Parties, AnAccountIsMovedOnlyWithinTheChartAndOntoAHeadingOnlyWithoutVouchers) {
    addAccount("18-10-001", "ALPHA", 250);
    addAccount("18-10-002", "BETA");
    addVoucher("JV", {2026, 3, 1}, "18-10-001", "20-10-002", 1000);
    // Each move builds on the one before. BETA has no vouchers and may become the heading
    // 18-12-000, and only then does ALPHA find a group 18-12 to move into. The outcomes would
    // differ in another order.
    const struct {
        QString name, code, message;
    } moves[] = {
        {"ALPHA", "20-05-001", "Party code 20-05-001 is in no group of the chart of accounts"},
        {"ALPHA", "18-12-000",
         "ALPHA has vouchers, so it can not become the heading of a group, please enter a code that does not "
         "end in 000"},
        {"BETA", "18-12-000", "i: Party Info. has modified successfully"},
        {"ALPHA", "18-12-001", "i: Party Info. has modified successfully"},
    };
    clerk.choose("mnuPModifyPartyInfo");
    for (const auto& [name, code, message] : moves) {
        const QStringList before = contents(db);
        clerk.fill({{"cmbPartyName", name}, {"mskPartyCode", code}});
        clerk.click("cmdPartyModify");
        const QStringList shown = messages.take();
        // Ends the test if no message was shown, since front() on an empty list is undefined.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_THAT(shown.front().toStdString(), testing::StartsWith(message.toStdString()));
        if (!message.startsWith("i: ")) {
            EXPECT_EQ(clerk.focused(), "mskPartyCode");
            EXPECT_EQ(contents(db), before);
        }
    }
    // ALPHA arrives with its opening 250 and the voucher's 1000 debit, 1250 in all, so both of its
    // rows moved along. The headings stand at 0.
    EXPECT_THAT(query("SELECT PartyCode, SUM(PartyBalance) FROM tblPartyBalance WHERE PartyCode LIKE '18-1%' "
                      "GROUP BY PartyCode ORDER BY 1"),
                ElementsAre("18-10-000|0", "18-12-000|0", "18-12-001|1250"));
}

/// A heading stays above its accounts, the codes that the program posts to stay its own, and whatever an
/// account holds stays where a statement counts it.
TEST_P(Parties, AChangedCodeKeepsTheChartWhole) {
    addAccount("18-10-001", "ALPHA", 11'000);
    addAccount("18-10-002", "BETA", 5'000);
    addAccount("14-10-001", "MILLS");
    addAccount("18-10-003", "GAMMA", 250);
    addAccount("18-10-004", "DELTA");
    addAccount("20-05-001", "OUTSIDE", 300); // as older books may hold it
    const QString customers =
        "CUSTOMERS is the heading of the accounts of group 18-10, so it keeps its code while they are under "
        "it. Its name can be changed";
    // A code of this kind is kept free for the program even if another account could otherwise
    // take it. Creating a new account at such a code is a different matter: 20-01-001 is accepted
    // when an account is made there.
    const QString kept = "Party code %1 is kept for %2, because the program posts to it by that code, please "
                         "enter another code";
    const QString uncounted =
        "20-10-000 %1 is counted by neither the balance sheet nor the profit and loss, so "
        "no amount can stand on it. Please choose an account of a group of the chart";
    const QString done = "i: Party Info. has modified successfully";
    // An empty balance leaves the amount box alone, so no identification is asked for. GAMMA is
    // refused for the 250 it already holds and DELTA for the 700 about to be given to it; with
    // neither, DELTA may move to the very same code. OUTSIDE keeps its code, so the code is not
    // held against it although its group is not in the chart.
    const struct {
        QString name, code, balance, message;
    } moves[] = {
        {"CUSTOMERS", "18-20-000", "", customers},
        {"PURCHASER", "14-10-500", "",
         "PURCHASER is the heading of the accounts of group 14-10, so it keeps its code while they are under it. "
         "Its name can be changed"},
        {"SYSTEM SALE AND PURCHASE ACCOUNTS", "21-11-000", "",
         "SYSTEM SALE AND PURCHASE ACCOUNTS is the heading of the accounts of group 20-10, so it keeps its code "
         "while they are under it. Its name can be changed"},
        {"BETA", "20-10-001", "", kept.arg("20-10-001", "OTHER SERVICES INCOME")},
        {"ALPHA", "20-01-001", "", kept.arg("20-01-001", "ACCUMULATED PROFIT AND LOSS")},
        {"ALPHA", "19-10-001", "", kept.arg("19-10-001", "CASH IN HAND")},
        {"SECURTIES", "12-14-000", "", done}, // a heading with nothing under it
        {"GAMMA", "20-10-000", "", uncounted.arg("GAMMA")},
        {"DELTA", "20-10-000", "700", uncounted.arg("DELTA")},
        {"DELTA", "20-10-000", "", done},
        {"OUTSIDE", "20-05-001", "", done},
    };
    clerk.choose("mnuPModifyPartyInfo");
    for (const auto& [name, code, balance, message] : moves) {
        SCOPED_TRACE(name.toStdString() + " to " + code.toStdString());
        // Older books may lack the heading 20-10-000, which lies between the statements.
        if (name == "GAMMA")
            db.execute("DELETE FROM tblPartyInfo WHERE PartyCode = '20-10-000'");
        // Taken after the heading has been deleted, so that deletion does not count as something
        // the refused save wrote.
        const QStringList before = contents(db);
        clerk.fill({{"cmbPartyName", name}, {"mskPartyCode", code}});
        if (!balance.isEmpty())
            clerk.fill("txtMBalance", balance);
        clerk.click("cmdPartyModify");
        if (!balance.isEmpty())
            identifyAsAdministrator();
        EXPECT_THAT(messages.take(), ElementsAre(message));
        if (message != done) {
            // The focus goes to what has to change. GAMMA was given no new amount, so it is sent
            // to the code, while DELTA is sent to the amount.
            EXPECT_EQ(clerk.focused(), balance.isEmpty() ? "mskPartyCode" : "txtMBalance");
            EXPECT_EQ(contents(db), before);
        }
    }
    clerk.press(Qt::Key_F4, Qt::ControlModifier);

    // Nor is an amount given to a new account there, once the heading has moved on.
    db.update("tblPartyInfo", {{"PartyCode", "20-10-900"}}, "PartyCode = '20-10-000'");
    const QStringList before = contents(db);
    clerk.choose("mnuPPartyInfo");
    clerk.fill({{"mskPartyCode", "20-10-000"}, {"txtPartyName", "SUNDRY"}, {"txtBalance", "700"}});
    clerk.click("cmdPartySave");
    EXPECT_THAT(messages.take(), ElementsAre(uncounted.arg("SUNDRY")));
    EXPECT_EQ(clerk.focused(), "txtBalance");
    EXPECT_EQ(contents(db), before);
}

/// Accounts made and changed through the windows at random, in groups of the chart and outside, headings
/// moved, accounts moved onto the fixed codes, and vouchers and services on them: whatever the windows let
/// in, the trial balance lists each account once under its name, and the two statements count alike, as a
/// plain sum says.
TEST_P(Parties, TheBalanceSheetAndTheProfitAndLossAgreeWhateverAccountsAreMade) {
    // The seed is fixed, so runs with the same standard library repeat the same choices. The
    // mapping to ranges is left to the library, so another one may draw differently; the
    // expectations are worked out from the draws and hold either way.
    std::mt19937 random(28);
    // Both ends are included, which is why the picks from lists below go up to the size less one.
    // A list picked from must not be empty.
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto oneOf = [&](const QStringList& list) { return list[between(0, int(list.size()) - 1)]; };
    // The groups that have headings in a new year's chart, and some that do not.
    const QStringList chartGroups{"10-10", "11-10", "12-10", "12-11", "13-10", "14-10",
                                  "18-10", "19-10", "19-11", "20-10", "20-12", "21-10"};
    const QStringList otherGroups{"05-10", "17-10", "18-99", "20-01", "20-02", "20-05", "20-11", "25-10"};
    // One draw in three goes to a group without a heading. The last part runs from 100 to 899, so
    // this never yields a heading, which ends in 000, nor the owner's 10-10-999.
    const auto someCode = [&] {
        const QStringList& groups = between(0, 2) == 0 ? otherGroups : chartGroups;
        return oneOf(groups) + QString("-%1").arg(between(100, 899));
    };
    // The decimals are padded to two digits, so 7 and 5 give 7.05 and not 7.5. They start at 1, so
    // no amount is 0 or a whole number.
    const auto someAmount = [&] {
        return *Amount::parse(QString("%1.%2").arg(between(0, 4'999)).arg(between(1, 99), 2, 10, QChar('0')));
    };

    // The chart by code, and what the books hold on the accounts that are posted to.
    std::map<QString, QString> chart;
    for (const QString& line : query("SELECT PartyCode, PartyName FROM tblPartyInfo"))
        chart[line.section('|', 0, 0)] = line.section('|', 1);
    // Holds just the accounts that may be posted to. The headings of the starting chart are in the
    // other map only and are therefore never drawn for a voucher.
    std::map<QString, Amount> balances{{"19-10-001", 0}, {"20-10-002", 0}, {"21-10-004", 0}};
    std::set<QString> withVouchers;
    const auto groupOf = [](const QString& code) { return code.left(5); };
    const auto hasHeading = [&](const QString& code) { return chart.contains(groupOf(code) + "-000"); };
    // The rule the create window is held to: the code is free, a statement counts its group from
    // 001 to 999, and the group has a heading unless the code is itself a heading or a fixed one.
    // Testing both ends lets 20-10 pass although 20-10-000 itself is counted nowhere.
    const auto created = [&](const QString& code) {
        return !chart.contains(code) && chart::counts(groupOf(code) + "-001") &&
               chart::counts(groupOf(code) + "-999") &&
               (hasHeading(code) || isGroupAccount(code) || fixed_accounts::withCode(code));
    };
    // The rule for changing a code. The same code always passes. Otherwise the target may not be a
    // fixed code, a heading may not leave accounts behind, the target must be one that could be
    // created, and an account with vouchers may not become a heading.
    const auto moved = [&](const QString& old, const QString& code) {
        if (code == old)
            return true;
        const bool headsOthers = isGroupAccount(old) && std::ranges::any_of(chart, [&](const auto& account) {
                                     return account.first != old && groupOf(account.first) == groupOf(old);
                                 });
        return !fixed_accounts::withCode(code) && !headsOthers && created(code) &&
               !(isGroupAccount(code) && withVouchers.contains(old));
    };

    Amount openings;
    clerk.choose("mnuPPartyInfo");
    for (int account = 1; account <= 14; ++account) {
        const QString code = someCode();
        const QString name = QString("ACCOUNT %1").arg(account);
        const Amount opening = between(0, 1) == 0 ? someAmount() : -someAmount();
        clerk.fill({{"mskPartyCode", code},
                    {"txtPartyName", name},
                    {"txtBalance", opening.abs().toString()},
                    {"cmbDBCR", opening < 0 ? "CR" : "DR"}});
        clerk.click("cmdPartySave");
        const QStringList shown = messages.take();
        ASSERT_EQ(shown.size(), 1);
        // Compared before the account is entered in the model, because the rule reads the chart
        // and would take the new code for a duplicate.
        EXPECT_EQ(shown.front() == "i: Party Info. has added successfully", created(code))
            << code.toStdString();
        if (shown.front().startsWith("i: ")) {
            balances[code] = opening;
            chart[code] = name;
            openings += opening;
        }
    }
    // The owner's capital balances the openings, as it does in books that are kept.
    clerk.fill({{"mskPartyCode", "10-10-999"},
                {"txtPartyName", "OWNER"},
                {"txtBalance", openings.abs().toString()},
                {"cmbDBCR", openings < 0 ? "DR" : "CR"}});
    clerk.click("cmdPartySave");
    EXPECT_THAT(messages.take(), testing::SizeIs(1));
    balances["10-10-999"] = -openings;
    chart["10-10-999"] = "OWNER";

    const auto anyAccount = [&] {
        return std::next(balances.begin(), between(0, int(balances.size()) - 1))->first;
    };
    const auto postSome = [&](int count) {
        for (int voucher = 0; voucher < count; ++voucher) {
            // Both draws may name the same account. It is then debited and credited alike, its
            // balance does not move, but it still counts as having vouchers.
            const QString debited = anyAccount();
            const QString credited = anyAccount();
            const Amount amount = someAmount();
            addVoucher("JV", QDate(2026, between(1, 12), between(1, 28)), debited, credited, amount);
            balances[debited] += amount;
            balances[credited] -= amount;
            withVouchers.insert({debited, credited});
        }
    };
    // Their margin goes to a fixed account that the first of them makes.
    const auto postServices = [&](int count) {
        const QString margin = fixed_accounts::otherServicesIncome.code;
        for (int voucher = 0; voucher < count; ++voucher) {
            QString customer = anyAccount();
            QString supplier = anyAccount();
            // The margin account is left out as customer or supplier. The round is then dropped,
            // so fewer services than asked for may be entered.
            if (customer == margin || supplier == margin)
                continue;
            const int receivable = between(0, 3'000);
            const int payable = between(0, 3'000);
            clerk.choose("mnuEnterOtherServices");
            clerk.fill({{"mskPartyCode", customer},
                        {"mskDate", QDate(2026, between(1, 12), between(1, 28)).toString("ddMMyyyy")},
                        {"txtDescription", "SERVICE"},
                        {"txtReceivedAmount", QString::number(receivable)},
                        {"mskSupplierCode", supplier},
                        {"txtPaidAmount", QString::number(payable)}});
            clerk.click("cmdOkay");
            EXPECT_THAT(messages.take(), ElementsAre("i: Other services has saved successfully"))
                << customer.toStdString() << " to " << supplier.toStdString();
            balances[customer] += receivable;
            balances[supplier] -= payable;
            // The margin keeps the sum of all balances at 0: with 2000 receivable and 1500 payable
            // the customer gets +2000, the supplier -1500 and the margin -500. Equal amounts leave
            // nothing to post, so the account is not made for them.
            if (receivable != payable) {
                balances[margin] -= receivable - payable;
                // Adds the account on the first margin and leaves its name alone if it is already
                // in the chart.
                chart.try_emplace(margin, fixed_accounts::otherServicesIncome.name);
                withVouchers.insert(margin);
            }
            withVouchers.insert({customer, supplier});
        }
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
    };
    postSome(20);
    postServices(4);

    clerk.choose("mnuPModifyPartyInfo");
    for (int change = 1; change <= 30; ++change) {
        // An account, a heading, or an account onto a fixed code.
        const int kind = between(0, 3);
        QStringList headings;
        for (const auto& [code, name] : chart) {
            if (isGroupAccount(code))
                headings << code;
        }
        // Kind 1 moves a heading, kind 2 tries to push an account onto a fixed code, and 0 and 3
        // are ordinary moves. Headings are collected anew on each round because earlier moves
        // change them.
        const QString old = kind == 1 ? oneOf(headings) : anyAccount();
        // Fixed accounts are passed over because the rule for moved codes does not cover an
        // account that has to keep its own code.
        if (fixed_accounts::withCode(old) || old == "21-10-004")
            continue;
        // One change in three starts from the account's own code, which leaves a mere renaming
        // unless the kind of move replaces the code below.
        QString code = between(0, 2) == 0 ? old : someCode();
        if (kind == 1 && between(0, 1) == 0)
            code = oneOf({"05-10-000", "17-10-000", "20-02-000", "20-11-000", "25-10-000"});
        if (kind == 2) {
            const auto fixed = fixed_accounts::all[between(0, int(fixed_accounts::all.size()) - 1)];
            code = fixed.code;
        }
        const QString name = QString("RENAMED %1").arg(change);
        clerk.fill({{"cmbPartyName", chart[old]}, {"mskPartyCode", code}, {"txtPartyName", name}});
        clerk.click("cmdPartyModify");
        const QStringList shown = messages.take();
        ASSERT_EQ(shown.size(), 1);
        const bool done = shown.front().startsWith("i: ");
        EXPECT_EQ(done, moved(old, code))
            << old.toStdString() << " to " << code.toStdString() << ": " << shown.front().toStdString();
        if (done) {
            // The old entry is removed before the new one is written, in all three containers,
            // because the code may be unchanged; the other way round would delete the entry just
            // made. A heading without a balance gives an empty node, and nothing is entered for
            // it.
            chart.erase(old);
            chart[code] = name;
            if (const auto balance = balances.extract(old))
                balances[code] = balance.mapped();
            if (withVouchers.erase(old) > 0)
                withVouchers.insert(code);
        }
    }
    postSome(20);
    postServices(4);

    // Every account that holds an amount, once, under its name, and the sides' totals.
    const auto printed = [](Amount amount) {
        // English grouping with two decimals, as the reports print it: 1234.5 becomes "1,234.50".
        return QLocale(QLocale::English).toString(amount.toDouble(), 'f', 2);
    };
    QStringList expected;
    Amount debits;
    Amount credits;
    // The map runs in order of code, so the expected lines are in the order in which the report
    // has to list them. Accounts at 0 are left out.
    for (const auto& [code, balance] : balances) {
        if (balance == 0)
            continue;
        expected << code + '|' + chart[code] + '|' + printed(balance.abs());
        (balance > 0 ? debits : credits) += balance.abs();
    }
    clerk.choose("mnuTrialBalance");
    clerk.click("cmdPrint");
    const QStringList trialBalance = clerk.printed().lines;
    // Picks the lines that begin with a full account code and compares them as a list, so a line
    // that is missing, doubled, out of order or under an old name fails.
    EXPECT_EQ(trialBalance.filter(QRegularExpression(R"(^\d\d-\d\d-\d\d\d\|)")), expected);
    EXPECT_THAT(trialBalance, testing::Contains("TOTAL|" + printed(debits) + '|' + printed(credits)));

    // The balance sheet reads up to 20-01-999, and the profit and loss what lies above 20-10-000.
    Amount assets;
    Amount profit;
    for (const auto& [code, balance] : balances) {
        // Comparing the codes as text works because they all have the same width. As all balances
        // add up to 0, what the lower part holds in excess is what the upper part lacks, and
        // profit, counted with the sign turned, must equal assets.
        if (code <= "20-01-999")
            assets += balance;
        else
            profit -= balance;
    }

    // The printed amount carries no sign; the label tells it. A line that starts with the given
    // label counts as positive and any other as negative, and the thousands commas are removed
    // before the amount is read.
    const auto shownAmount = [](const QString& line, const QString& positive) {
        const Amount amount = *Amount::parse(line.section('|', 1).remove(','));
        return line.startsWith(positive) ? amount : -amount;
    };
    clerk.choose("mnuPPBalanceSheet");
    const Amount excess =
        shownAmount(clerk.printed().lineWith("DIFFERENCE"), "DIFFERENCE (EXCESS OF ASSETS)");
    clerk.choose("mnuProfitAndLoss");
    clerk.fill({{"mskDateFrom", "01012000"}, {"mskDateTo", "31122026"}});
    clerk.click("cmdPrint");
    const Amount netProfit = shownAmount(clerk.printed().lineWith("NET "), "NET PROFIT");
    // The first check shows that the two statements agree with each other, the other two that they
    // agree with the plain sums. Two statements that left out matching amounts would pass the
    // first alone.
    EXPECT_EQ(excess, netProfit);
    EXPECT_EQ(excess, assets);
    EXPECT_EQ(netProfit, profit);
}

/// The heading of the system's sale and purchase accounts lies between the two statements: an amount on it
/// would be counted by neither, whichever window puts it there.
TEST_P(Parties, NoAmountStandsOnAnAccountThatNeitherStatementCounts) {
    const QString heading = "SYSTEM SALE AND PURCHASE ACCOUNTS";
    const QString refusal =
        "20-10-000 " + heading +
        " is counted by neither the balance sheet nor the profit and loss, so no amount can "
        "stand on it. Please choose an account of a group of the chart";
    const QStringList before = contents(db);

    // The lists leave the headings out, but their names can be typed, and nothing is posted to any of them.
    const QString toHeading =
        "18-10-000 CUSTOMERS is the heading of a group, so nothing can be posted to it. "
        "Please choose an account of the group";
    // Both names lead to a refusal but for different reasons: the first heading is counted by no
    // statement, while CUSTOMERS is counted but is still a heading. The line is accepted into the
    // voucher first, and the refusal comes on saving with F9.
    for (const auto& [typed, message] :
         {std::pair(heading, refusal), std::pair(QString("CUSTOMERS"), toHeading)}) {
        clerk.choose("mnuPCashPaidVoucher");
        clerk.type("05032026\n\n\n77\n" + typed + "\nx\n500\n\n\n");
        EXPECT_THAT(messages.take(), ElementsAre("i: Party has Debited/Credited successfully"));
        clerk.press(Qt::Key_F9);
        EXPECT_THAT(messages.take(), ElementsAre(message));
        EXPECT_EQ(contents(db), before);
        // The answer has to be set before the key that closes the voucher, since the question
        // comes up while that key is being handled.
        messages.answerYes();
        clerk.press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_THAT(messages.take(), ElementsAre("?: Are you sure you want to close this voucher"));
    }

    clerk.session.window<parties::frmOpeningBalance>().openForModification();
    clerk.type("\n2010000\n01012026\n500\n\n\n");
    EXPECT_THAT(messages.take(), ElementsAre(refusal));
    EXPECT_EQ(clerk.focused(), "txtMBalance");
    EXPECT_EQ(contents(db), before);
    clerk.press(Qt::Key_F4, Qt::ControlModifier);

    clerk.choose("mnuPModifyPartyInfo");
    clerk.fill({{"cmbPartyName", heading}, {"txtMBalance", "500"}});
    clerk.click("cmdPartyModify");
    // The refusal comes after the identification, so even an administrator can not put the amount
    // there.
    identifyAsAdministrator();
    EXPECT_THAT(messages.take(), ElementsAre(refusal));
    EXPECT_EQ(contents(db), before);

    // Nothing holds back what is counted, nor an amount of nothing.
    clerk.fill({{"cmbPartyName", "CUSTOMERS"}, {"txtMBalance", "500"}});
    clerk.click("cmdPartyModify");
    identifyAsAdministrator();
    EXPECT_THAT(messages.take(), ElementsAre("i: The modification process of opening balance has completed"));
    // The amount stays 0 and the date alone changes. That is still a change of the opening
    // balance, so it asks for identification and writes a row with the new date.
    clerk.fill({{"cmbPartyName", heading}, {"txtMBalance", "0"}, {"mskMDate", "02012000"}});
    clerk.click("cmdPartyModify");
    identifyAsAdministrator();
    EXPECT_THAT(messages.take(), ElementsAre("i: The modification process of opening balance has completed"));
    EXPECT_THAT(openingRow("20-10-000"), ElementsAre("2000-01-02|" + heading + "|0|0|0"));
}

TEST_P(Parties, OnlyWhoMayOpenBalancesGivesAModifiedAccountItsFirstOne) {
    // Three states of the opening row: ALPHA has one with an amount, BETA has none and GAMMA has
    // one of 0. For a user who may not open balances the last two count alike, since giving either
    // an amount would be a first opening.
    addAccount("18-10-001", "ALPHA", 900);
    db.insert("tblPartyInfo", {{"PartyCode", "18-10-002"}, {"PartyName", "BETA"}});
    addAccount("18-10-003", "GAMMA"); // as CREATE ACCOUNT makes it for who may not open balances
    logOnDenied({"mnuPOpeningBalance"});
    clerk.choose("mnuPModifyPartyInfo");
    for (const auto& [party, mayChange] :
         {std::pair{"ALPHA", true}, std::pair{"GAMMA", false}, std::pair{"BETA", false}}) {
        // The boxes follow the account that is loaded, not just the user: they are open for ALPHA
        // and must close again when GAMMA is loaded after it. BETA comes last and stays loaded for
        // the renaming below.
        clerk.fill("cmbPartyName", party);
        for (const char* box : {"mskMDate", "txtMBalance", "cmbMDBCR"})
            EXPECT_EQ(clerk.widget(box).isEnabled(), mayChange) << party << ' ' << box;
    }
    clerk.photograph("frmModPartyInfo-no-opening-row");
    clerk.fill("txtPartyName", "BETA MILLS");
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has modified successfully"));
    EXPECT_THAT(openingRow("18-10-002"), IsEmpty());

    // Nor does the book write one when it is asked by who may not open balances.
    const parties::Party beta{.code = "18-10-002", .name = "BETA MILLS"};
    const OpeningBalance opening{QDate(2000, 1, 2), 75};
    // The party is passed both as loaded and as wanted, with the same code and name, so the
    // opening balance is all that can change. This calls the book without a window, so disabled
    // boxes play no part in the refusal.
    const auto modify = [&](const parties::Party& party, bool mayOpenBalances) {
        return TestWriter::transaction(db, [&] {
            return parties::modifyParty(db, {party.code, party.name}, party, opening, clerk.session.stamp(),
                                        mayOpenBalances);
        });
    };
    EXPECT_EQ(modify(beta, false).refusal().message,
              "This party has no opening balance to modify, please enter its opening balance first");
    EXPECT_THAT(openingRow("18-10-002"), IsEmpty());
    // The same call with the right to open balances writes the row, which shows that the missing
    // right alone caused the refusal above.
    EXPECT_FALSE(modify(beta, true).refused());
    EXPECT_THAT(openingRow("18-10-002"), ElementsAre("2000-01-02|BETA MILLS|75|0|75"));

    // A row of 0 is no balance to modify either.
    EXPECT_TRUE(modify({.code = "18-10-003", .name = "GAMMA"}, false).refused());
    EXPECT_THAT(openingRow("18-10-003"), ElementsAre("2000-01-01|GAMMA|0|0|0"));
}

TEST_P(Parties, TheDebitCreditListHoldsACodeOnce) {
    clerk.choose("mnuPDebitCreditAccount");
    clerk.photograph("frmDBCRAccount");
    // The first code is one digit short and is refused; the second completes it and leaves the
    // focus on the button. No account has this code in this test, and the list takes it all the
    // same.
    clerk.type("181000\n\n1810001\n");
    EXPECT_THAT(messages.take(), ElementsAre("Party Code is missing, Enter proper party code"));
    failEachStatementOf([&] { clerk.type("\n"); });
    clerk.type("1810001\n\n");
    EXPECT_THAT(messages.take(),
                ElementsAre("i: Account code has added in debited/credited list successfully",
                            "Account Code already exist, Duplication is not allowed"));
    // Two tabs lead from the code to the button that deletes. The second attempt finds nothing
    // left to delete and says so instead of reporting success.
    clerk.type("\t\t");
    failEachStatementOf([&] { clerk.type("\n"); });
    clerk.type("1810001\t\t\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Account Code has deleted successfully",
                                             "Account code has not yet added in debit/credit list"));
    EXPECT_THAT(query("SELECT * FROM tblDBCR"), IsEmpty());
}

TEST_P(Parties, ACareOfPersonIsOfferedOnReturningToThePartyWindow) {
    clerk.choose("mnuPPartyInfo");
    clerk.fill("txtPartyName", "HALF TYPED");
    clerk.click("cmdAddCareOf");
    clerk.type(" aslam\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("Designation is missing, please enter designation"));
    clerk.type("agent\n");
    failEachStatementOf([&] { clerk.click("cmdSave"); });
    // The name is kept with its leading blank, just as it was typed, and only its case is changed.
    EXPECT_THAT(clerk.rows("dgCareOf"), ElementsAre(" ASLAM|AGENT"));
    clerk.photograph("frmCareOf");
    // The blank now stands at the other end and is still no difference: " ASLAM" and "aslam "
    // count as the same person, so the second is refused.
    clerk.type("aslam \nclerk\n");
    EXPECT_THAT(messages.take(), ElementsAre("i: Care of person has created successfully",
                                             "User already created, please choose another one"));

    clerk.click("cmdCancel");
    EXPECT_EQ(clerk.activeWindow(), "frmPartyInfo");
    EXPECT_THAT(clerk.items("cmbCareOf"), ElementsAre(" ASLAM"));
    // The half typed party survives the visit, and the focus is back in the box that was being
    // filled, so typing can go on where it stopped.
    EXPECT_EQ(clerk.text("txtPartyName"), "HALF TYPED");
    EXPECT_EQ(clerk.focused(), "txtPartyName");
}

} // namespace
} // namespace qorb::test
