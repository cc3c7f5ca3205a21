/*
 * Checks the database upgrade on SQLite and PostgreSQL: what it creates in an empty database,
 * mends or adds in an older one, keeps on a second run, and undoes when it is stopped partway. A
 * test typically brings the database into some earlier state through the fixture's connection,
 * calls run(), and compares rows or whole snapshots of structure and contents with what it
 * expects. Creation of a database through the manager is covered too, since a fresh one is the
 * measure of an upgraded one and a failed one must leave nothing behind.
 */
#include "dbmanager/manager.h"
#include "dbmanager/upgrade.h"
#include "platform/database/structure.h"
#include "platform/passwords/password.h"
#include "process.h"
#include "support/database.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Upgrade : public EngineTest {
protected:
    // The text passed here becomes the administrator's password when the logon is first made. A
    // later run leaves a password that has since been changed as it is.
    void run() { dbmanager::upgrade(db, "FIRSTONE"); }
    QStringList query(const QString& sql) { return lines(db, sql); }

    /// The tables with their columns, the views with their definitions, and the indexes.
    QStringList shape() {
        // Only the names of indexes are taken here, so an index that keeps its name but covers
        // other columns goes unnoticed. fullShape() catches that.
        QStringList all = structure.indexes();
        for (const QString& table : structure.tables()) {
            for (const QString& column : structure.columns(table))
                all << table + '.' + column;
        }
        for (const QString& view : structure.views())
            all << structure.viewDefinition(view);
        // Sorted, so that two snapshots are equal whatever order the catalogue lists things in.
        all.sort();
        return all;
    }

    /// The shape, and what each index covers and every constraint, as the engine's catalogue tells them.
    static QStringList fullShape(db::Connection& connection) {
        // Works on the connection it is given and not on the fixture's own, because the test holds
        // an upgraded database against a second, newly created one.
        db::Structure of(connection);
        QStringList all;
        for (const QString& table : of.tables()) {
            for (const QString& column : of.columns(table))
                all << table + '.' + column;
        }
        // The + binds tighter than the ?:, so PostgreSQL gets both its indexes and its
        // constraints, while SQLite gets just the index definitions from sqlite_master.
        all += connection.address().engine == db::Engine::Sqlite
                   ? lines(connection, "SELECT name, sql FROM sqlite_master WHERE type = 'index'")
                   : lines(connection,
                           "SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = 'public'") +
                         lines(connection, "SELECT conrelid::regclass, conname, contype FROM pg_constraint "
                                           "WHERE connamespace = 'public'::regnamespace");
        all.sort(Qt::CaseInsensitive);
        return all;
    }

    // The order of these three matters: members are initialised as declared, and db refers to what
    // connection owns, as structure is built on db.
    const std::unique_ptr<db::Connection> connection = database.connect();
    db::Connection& db = *connection;
    db::Structure structure{db};
};
ON_BOTH_ENGINES(Upgrade);

// The counts are fixed numbers: whoever adds a table, a view or a standard account must change
// them here, and the number of tables also in the test of an older database below.
TEST_P(Upgrade, ANewDatabaseIsReadyForWork) {
    run();
    EXPECT_EQ(structure.tables().size(), 27);
    EXPECT_EQ(structure.views().size(), 62);
    EXPECT_THAT(query("SELECT ClosingDate FROM tblClosingDate"), ElementsAre("2000-01-01"));
    EXPECT_THAT(query("SELECT UserName, UserType FROM tblLogon"), ElementsAre("ADMINISTRATOR|ADMINISTRATOR"));
    EXPECT_TRUE(passwordMatches("FIRSTONE", db.value("SELECT Password FROM tblLogon").text()));
    EXPECT_THAT(query("SELECT ValueInPoints, DecimalPointsYes, DecimalPointsNo, UpdateStatus FROM tblConfig"),
                ElementsAre("NO|0|2|20210105"));
    EXPECT_THAT(query("SELECT PartyCode FROM tblQTClientInfo"), ElementsAre("1"));

    const QStringList accounts = query("SELECT PartyCode, PartyName FROM tblPartyInfo ORDER BY PartySrNo");
    EXPECT_EQ(accounts.size(), 26);
    EXPECT_EQ(query("SELECT PartyCode, PartyName FROM tblPartyBalance ORDER BY SrNo"), accounts);
    // DISTINCT folds the opening lines of all 26 accounts into one row, which proves that they
    // differ in nothing but the account: voucher JV 0, a balance of 0, and the same date as the
    // first closing date.
    EXPECT_THAT(
        query("SELECT DISTINCT VoucherType, VoucherNo, VDate, PartyBalance, PartyDesc FROM tblPartyBalance"),
        ElementsAre("JV|0|2000-01-01|0|OPENING BALANCE"));
}

// Edits made before the two snapshots must survive the second run; those made after them must
// leave no trace in what the snapshots cover.
TEST_P(Upgrade, ASecondRunKeepsTheBooksAndRenewsTheWorkTables) {
    run();
    db.update("tblClosingDate", {{"ClosingDate", QDate(2026, 6, 30)}});
    db.update("tblLogon", {{"Password", "changed"}});
    // One standard account is renamed and another gets a new code. The second run must recognise
    // both, and neither restore the old name nor add OFFICE RENT again under its old code.
    db.update("tblPartyInfo", {{"PartyName", "TILL"}}, "PartyCode = '19-10-001'");
    db.update("tblPartyInfo", {{"PartyCode", "21-10-099"}}, "PartyName = 'OFFICE RENT'");
    db.insert("tblInvoice", {{"InvoiceNo", 7}});
    const QStringList books = contents(db);
    const QStringList first = shape();

    db.update("tblConfig", {{"UpdateStatus", "20300101"}});
    db.update("tblQTClientInfo", {{"PartyCode", "18-10-001"}});
    db.insert("tblPartyBalanceEmpty", {{"PartyName", "LEFT OVER"}});
    db.execute("CREATE INDEX ixOrderDescription ON tblPurchaseOrder (Description)"); // no longer of use
    run();
    EXPECT_EQ(contents(db), books);
    EXPECT_EQ(shape(), first);
}

// Mending rests on what the rows themselves still tell. Where code and name point to two different
// employees there is no telling which is right, and the line must stay untouched.
TEST_P(Upgrade, TheBooksOfAnEarlierVersionAreMendedWhereTheyTellHow) {
    run();
    // As an earlier version left them: the cash account renumbered with all that names it, and salary lines
    // that kept an employee's old code or name.
    db.insert("tblPartyBalance", {{"VoucherType", "CR"},
                                  {"VoucherNo", 1},
                                  {"PartyCode", "19-10-001"},
                                  {"PartyName", "CASH IN HAND"},
                                  {"PartyDR", 500},
                                  {"PartyBalance", 500}});
    db.insert("tblPostDatedCheque", {{"BankCode", "19-10-001"}, {"BankName", "CASH IN HAND"}});
    db.insert("tblDBCR", {{"PartyCode", "19-10-001"}});
    for (const char* table : {"tblPartyInfo", "tblPartyBalance", "tblDBCR"})
        db.update(table, {{"PartyCode", "19-10-002"}}, "PartyCode = '19-10-001'");
    // A cheque names its account in BankCode and not in PartyCode, so the loop above does not
    // reach it.
    db.update("tblPostDatedCheque", {{"BankCode", "19-10-002"}});
    const struct {
        QString code, name;
    } employees[] = {{"21-10-060", "ASLAM"},
                     {"21-10-051", "BILAL AHMED"},
                     {"21-10-052", "DANISH"},
                     {"21-10-070", "CHAND"}},
      lines[] = {{"21-10-050", "ASLAM"}, // his code changed
                 {"21-10-051", "BILAL"}, // his name changed
                 {"21-10-052", "CHAND"}, // his code changed and was given to DANISH: either may be meant
                 {"21-10-060", "ASLAM"}};
    for (const auto& [code, name] : employees)
        db.insert("tblEmployeeInfo", {{"EmployeeCode", code}, {"EmployeeName", name}});
    for (const auto& [code, name] : lines)
        db.insert("tblEmployeeSalary",
                  {{"VDate", QDate(2026, 7, 31)}, {"EmployeeCode", code}, {"EmployeeName", name}});
    run();

    EXPECT_THAT(query("SELECT PartyCode, PartyName FROM tblPartyInfo WHERE PartyCode LIKE '19-10-%'"),
                ElementsAre("19-10-000|CASH", "19-10-001|CASH IN HAND"));
    // The first row is the opening line from the first run, the second the receipt of 500. Both
    // must follow the account back to its code with their balances unchanged.
    EXPECT_THAT(query("SELECT PartyCode, PartyBalance FROM tblPartyBalance WHERE PartyName = 'CASH IN HAND' "
                      "ORDER BY SrNo"),
                ElementsAre("19-10-001|0", "19-10-001|500"));
    EXPECT_THAT(query("SELECT PartyCode FROM tblDBCR"), ElementsAre("19-10-001"));
    EXPECT_THAT(query("SELECT BankCode FROM tblPostDatedCheque"), ElementsAre("19-10-001"));
    EXPECT_THAT(
        query("SELECT EmployeeCode, EmployeeName FROM tblEmployeeSalary ORDER BY SrNo"),
        ElementsAre("21-10-060|ASLAM", "21-10-051|BILAL AHMED", "21-10-052|CHAND", "21-10-060|ASLAM"));

    // Mending must settle: another run over mended books, the doubtful salary line included,
    // changes nothing.
    const QStringList mended = contents(db);
    run();
    EXPECT_EQ(contents(db), mended);
}

// Starts from two small hand-made tables instead of a first run(), so that the upgrade has
// columns, tables and views to add around rows that are already there.
TEST_P(Upgrade, AnOlderDatabaseGetsWhatItLacksAndKeepsItsRows) {
    using Type = db::Column::Type;
    structure.prepare();
    // PartyPhone is narrower here than it must end up, 50 characters against 100, and Nickname is
    // a column of the older database that must survive with its contents.
    structure.create({"tblPartyInfo",
                      {{"PartySrNo", Type::Counter},
                       {"PartyName", Type::Text, 50, "''"},
                       {"PartyPhone", Type::Text, 50, "''"},
                       {"Nickname", Type::Text, 10, "''"}}});
    structure.create({"tblEmployeeStock", {{"SrNo", Type::Counter}, {"Units", Type::Whole, 0, "0"}}});
    db.execute("CREATE INDEX ixPartyName ON tblPartyInfo (PartyName)");
    // Two older views with different fates: TrialBalance offers no PartyCode and must be replaced
    // by one that does, while PartyPosition must keep its own definition.
    db.execute("CREATE VIEW TrialBalance AS SELECT PartyName FROM tblPartyInfo");
    db.execute("CREATE VIEW PartyPosition AS SELECT 'OUR OWN' AS Kept");
    db.insert("tblPartyInfo", {{"PartyName", "ALPHA"}, {"PartyPhone", "042-111"}, {"Nickname", "AL"}});
    db.insert("tblEmployeeStock", {{"Units", 3}});
    // An index made by hand must outlive the upgrade, even on SQLite, where this table is made
    // anew to get its date column.
    db.execute("CREATE INDEX StockUnitsByHand ON tblEmployeeStock (Units)");
    run();

    EXPECT_EQ(structure.tables().size(), 27);
    // Columns that were lacking are filled with their defaults in the old row. The search for
    // 'alpha' finds ALPHA, so text also compares without regard to case after the upgrade.
    EXPECT_THAT(
        query("SELECT PartySrNo, PartyPhone, Nickname, PartyNTN, DueDays, EntryDate FROM tblPartyInfo "
              "WHERE PartyName = 'alpha'"),
        ElementsAre("1|042-111|AL|_______-_|0|2000-01-01"));
    // The old row needs some date when StockDate is added and gets 2000-01-01. That value must not
    // stay behind as a default, or the next insert, which gives no date, would go through.
    EXPECT_THAT(query("SELECT Units, StockDate FROM tblEmployeeStock"), ElementsAre("3|2000-01-01"));
    EXPECT_THROW(db.insert("tblEmployeeStock", {{"Units", 4}}), db::Error) << "as a new database does";
    db.insert("tblEmployeeStock", {{"Units", 4}, {"StockDate", QDate(2026, 7, 1)}});
    EXPECT_THAT(query("SELECT Units, StockDate FROM tblEmployeeStock ORDER BY SrNo"),
                ElementsAre("3|2000-01-01", "4|2026-07-01"));
    EXPECT_THAT(query("SELECT Kept FROM PartyPosition"), ElementsAre("OUR OWN"));
    EXPECT_NO_THROW(query("SELECT PartyCode FROM TrialBalance"));
    for (const char* index : {"ixPartyName", "StockUnitsByHand"})
        EXPECT_TRUE(structure.indexes().contains(index, Qt::CaseInsensitive)) << index;

    // The limit is tested on both sides: 100 characters fit and 101 are refused, so the column was
    // widened from 50 and is still bounded.
    EXPECT_NO_THROW(db.insert("tblPartyInfo", {{"PartyPhone", QString(100, '1')}}));
    EXPECT_THROW(db.insert("tblPartyInfo", {{"PartyPhone", QString(101, '1')}}), db::Error);
}

// Uses fullShape(), because two of the indexes below keep their names and differ only in the
// columns they cover.
TEST_P(Upgrade, AnOlderDatabaseEndsShapedAsANewOne) {
    run();
    // As earlier versions left it: indexes of other columns or of no use now, and on PostgreSQL primary keys.
    for (const char* sql :
         {"DROP INDEX ixLedgerVoucher",
          "CREATE INDEX ixLedgerVoucher ON tblPartyBalance (VoucherType, VoucherNo)",
          "DROP INDEX ixInvoiceChallan", "CREATE INDEX ixInvoiceChallan ON tblInvoice (ChallanNo)",
          "CREATE INDEX ixInvoiceDate ON tblInvoice (InvoiceDate)",
          "CREATE INDEX ixOrderPartyCode ON tblPurchaseOrder (PartyCode)"})
        db.execute(sql);
    if (GetParam() == db::Engine::Postgres) {
        for (const char* table : {"tblCareOf", "tblPartyInfo", "tblInvoice", "tblUserRights"}) {
            // Relies on the counter being the first column of each of these tables. Its plain
            // index gives way to a primary key, which the upgrade has to turn back into that
            // index.
            const QString counter = structure.columns(table).front();
            db.execute(QString("DROP INDEX %1_%2_idx").arg(table, counter));
            db.execute(QString("ALTER TABLE %1 ADD PRIMARY KEY (%2)").arg(table, counter));
        }
    }
    // Rows deleted at the end of a table that an upgrade makes anew on SQLite, to add a date to it.
    db.execute("DROP TABLE tblEmployeeStock");
    structure.create(
        {"tblEmployeeStock", {{"SrNo", db::Column::Type::Counter}, {"Units", db::Column::Type::Whole}}});
    for (int units = 1; units <= 10; ++units)
        db.insert("tblEmployeeStock", {{"Units", units}});
    // Ten rows are added and the last two deleted, so the highest SrNo left is 8 though 10 has
    // been given out.
    db.execute("DELETE FROM tblEmployeeStock WHERE SrNo > 8");
    run();

    const QString fresh = database.otherName("New");
    dbmanager::Manager(database.serverType, database.serverName, database.settings).createDatabase(fresh);
    const auto created = database.server->connect(fresh, db::Server::Login::Owner);
    const QStringList upgraded = fullShape(db);
    const QStringList made = fullShape(*created);
    // Taking each list from the other, both ways, leaves just the entries that differ, so a
    // failure names them.
    const auto without = [](QStringList all, const QStringList& some) {
        all.removeIf([&](const QString& one) { return some.contains(one); });
        return all;
    };
    EXPECT_THAT(without(upgraded, made), IsEmpty()) << "only in the upgraded database";
    EXPECT_THAT(without(made, upgraded), IsEmpty()) << "only in a new one";

    // The new row must get SrNo 11. A table made anew that lost its counter would go on from the
    // highest row left and give out 9 again.
    db.insert("tblEmployeeStock", {{"Units", 11}, {"StockDate", QDate(2026, 7, 1)}});
    EXPECT_THAT(query("SELECT SrNo FROM tblEmployeeStock WHERE Units = 11"), ElementsAre("11"));
}

TEST_P(Upgrade, AFailureAtAnyStageLeavesTheDatabaseAsItWas) {
    run();
    // Gives the upgrade work at the stages below: a table to create, and a missing account whose
    // opening line has to be inserted.
    db.execute("DROP TABLE tblCareOf");
    db.execute("DELETE FROM tblPartyInfo WHERE PartyName = 'LOANS'");
    db.insert("tblPartyBalanceEmpty", {{"PartyName", "STAGED"}});
    const QStringList before = shape() + contents(db);

    for (const char* stage : {"DROP TABLE", "CREATE TABLE tblCareOf", "CREATE INDEX", "CREATE VIEW",
                              "INSERT INTO tblPartyBalance", "COMMIT"}) {
        // The hook throws before the matching statement is executed. If no statement began with
        // the stage's text, run() would succeed and the EXPECT_THROW would fail, so a stage cannot
        // drop out of the test silently. At COMMIT all the work is done and must still be undone.
        db.beforeStatement = [&](const QString& sql) {
            if (sql.startsWith(stage))
                throw Failure("The disk is full");
        };
        EXPECT_THROW(run(), Failure) << stage;
        // Cleared before the snapshot is read, as shape() and contents() use the same connection.
        db.beforeStatement = {};
        EXPECT_TRUE(shape() + contents(db) == before) << stage;
    }
}

TEST_P(Upgrade, ANewDatabaseThatFailsIsDroppedAgain) {
    const dbmanager::Manager manager(database.serverType, database.serverName, database.settings);
    // Progress is told in thousandths, so this breaks off the creation once it is more than half
    // done.
    const auto failHalfway = [](int thousandths) {
        if (thousandths > 500)
            throw Failure("The disk is full");
    };
    const QString file = database.folder.filePath("elsewhere.data");
    EXPECT_THAT([&] { manager.createDatabase(database.otherName("New"), file, failHalfway); },
                testing::ThrowsMessage<Failure>(HasSubstr("The disk is full")));
    EXPECT_FALSE(QFile::exists(file));

    EXPECT_THROW(manager.createDatabase(database.name), Failure); // in use, and so not to be dropped
    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
}

// The shells know just the functions built into the engine, so a view that needed one registered
// by the program on its own SQLite connection would fail here.
TEST_P(Upgrade, TheEnginesOwnShellReadsEveryTableAndView) {
    run();
    QString script;
    for (const QString& name : structure.tables() + structure.views())
        script += "SELECT * FROM " + name + ";\n";
    // The text is joined by the engine, so "all read" appears in the output only if this last
    // statement was executed, and not where a shell merely repeats the script in an error message.
    script += "SELECT 'all ' || 'read';";

    const db::Address& address = db.address();
    // -bail stops sqlite3 at the first error, and -X keeps psql from reading the user's startup
    // file, which could alter its output.
    const Ended shell = GetParam() == db::Engine::Sqlite
                            ? runProgram("sqlite3", {"-bail", address.database, script})
                            : runProgram("psql",
                                         {"-X", "-h", address.host, "-p", QString::number(address.port), "-U",
                                          "sa", "-d", address.database, "-c", script},
                                         {{"PGPASSWORD", address.password}});
    EXPECT_EQ(shell.status, 0);
    EXPECT_EQ(shell.errors, "");
    EXPECT_TRUE(shell.output.contains("all read"));
}

} // namespace
} // namespace qorb::test
