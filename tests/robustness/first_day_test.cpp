/*
 * Drives the programs by keyboard from making a database to an account saved in it: qorb-vosk
 * makes the file, qorb logs in and enters a party, and the test then reads the file itself. Each
 * step relies on the window or exit awaited by the one before, so the order of the keys matters.
 */
#include "support/database.h"
#include "support/desktop.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;

class FirstDay : public Desktop {
protected:
    /// Sends the keys and waits for the window that they lead to.
    void keys(const QString& command) {
        // A failed ASSERT in a helper leaves only that helper, so without this check the later
        // keys would still be sent.
        if (HasFatalFailure())
            return;
        xdotool(command);
        awaitNextWindow();
    }
};

TEST_F(FirstDay, TheKeyboardAloneLeadsFromNothingToAnAccountInTheBooks) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());

    ASSERT_NO_FATAL_FAILURE(startProgram("qorb-vosk"));
    keys("type \"\r\rKorvels2026\r\r\"");
    keys("key Return"); // where the file is to be
    xdotool("key Return");
    ASSERT_EQ(awaitExit(), 0);

    ASSERT_NO_FATAL_FAILURE(startProgram("qorb"));
    keys("key Return Return Return Return"); // what it proposes is the database just made
    keys("type \"administrator\rCHANGEME\r\r\"");
    ASSERT_EQ(xdotool("getwindowname " + window), "Korvel Business Management Software ( Korvels2026 )");
    xdotool("key ctrl+p");
    keys("type \"1810001\ralpha mills\rmall road\r\r\r\r\r\r\r\r2500.5\rc\r\r30\r\r\"");
    keys("key Return");
    keys("key alt+F4");
    xdotool("key alt+y");
    ASSERT_EQ(awaitExit(), 0);

    // Opened only after qorb has exited, so what is found is what it left in the file.
    db::Connection db({.database = home.filePath("data/korvels/ACCOUNTS/Korvels2026.mdf")});
    EXPECT_THAT(lines(db, "SELECT PartyName, PartyAddress, DueDays, UserName FROM tblPartyInfo "
                          "WHERE PartyCode = '18-10-001'"),
                ElementsAre("ALPHA MILLS|MALL ROAD|30|ADMINISTRATOR"));
    EXPECT_THAT(
        lines(db, "SELECT PartyCode, VoucherNo, PartyCR FROM tblPartyBalance WHERE PartyBalance <> 0"),
        ElementsAre("18-10-001|0|2500.5"));
}

} // namespace
} // namespace qorb::test
