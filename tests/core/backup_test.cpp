/*
 * Tests backing up and restoring from end to end. The fixture appends sets to one file, year.bak,
 * and restores a chosen set, counted from 1, under a new database name; books() then gives the
 * contents to compare. Failures are brought about by a hook that runs before each statement, by a
 * limit on file size, by changing bytes of the file, or by appending sets built by hand. The tests
 * run on both engines, but two of them return at once on any engine other than SQLite.
 */
#include "core/backup_restore.h"
#include "dbmanager/manager.h"
#include "reports/year_end_book.h"
#include "support/forged_backup.h"
#include "support/workstation.h"

#include <QFileDialog>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed assertion ends only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray flipped(QByteArray bytes, qsizetype position) {
    // Flipping the lowest bit surely changes the byte and keeps the length: 65 becomes 64. The
    // array was passed by value, so the caller's bytes stay as they are.
    bytes[position] = static_cast<char>(bytes[position] ^ 1);
    return bytes;
}

/// As "600".
QString modeOf(const QString& path) {
    struct stat status {};
    // The mask keeps the nine permission bits, and base 8 prints them in the usual form.
    return ::stat(QFile::encodeName(path), &status) == 0 ? QString::number(status.st_mode & 0777, 8)
                                                         : "missing";
}

auto failsWith(const char* text) {
    return ThrowsMessage<Failure>(HasSubstr(text));
}

/// For as long as it lives, no file grows beyond this size.
class FullDisk {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails instead, and the program under test can report it.
    explicit FullDisk(qint64 size) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered. A lowered hard limit could not be raised again by an
        // ordinary user.
        const rlimit limit{static_cast<rlim_t>(size), m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so no write can meet the low limit with the
        // default handler in place.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int);
};

class Backup : public BooksTest {
protected:
    void backUp() { BackupRestore(clerk.session.db()).BackupDatabaseToFile(database.name, path); }
    void addRent() { addVoucher("CP", QDate(2026, 3, 1), "21-10-004", "19-10-001", 500); }
    int setCount() const { return static_cast<int>(db::BackupFile(path).sets().size()); }

    std::unique_ptr<db::Connection> restore(int set, const ScratchDatabase& target) {
        // The counter gives each restored copy its own name, ending in _1, _2 and so on, so a test
        // can restore repeatedly on one server.
        const QString name = target.otherName(QString("_%1").arg(++m_restored));
        db::BackupFile file(path);
        dbmanager::Manager(target.serverType, target.serverName, target.settings)
            .RestoreDatabaseFromFile(name, file, set);
        return target.server->connect(name, db::Server::Login::Workstation);
    }
    // The temporary connection lives until the end of this expression, long enough for books() to
    // read from it.
    QStringList restored(int set) { return books(*restore(set, database)); }

    /// Chooses BACK UP and answers its dialog; an empty name cancels it.
    void backUpByMenu(const QString& file) {
        // The answer has to be registered before the menu item is chosen, since choosing it brings
        // up the dialog.
        messages.onNextDialog([this, file](QDialog& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            EXPECT_EQ(dialog.windowTitle(), database.name + " (BACKUP) *AVOID SPACE IN BACKUP NAME");
            EXPECT_THAT(dialog.nameFilters(), ElementsAre(database.name + "(*.bak)"));
            EXPECT_EQ(name->text(), "");
            name->setText(file);
            file.isEmpty() ? shown.reject() : shown.accept();
        });
        clerk.choose("mnuUBackUp");
    }

    const QString path = database.folder.filePath("year.bak");

private:
    int m_restored = 0;
};
ON_BOTH_ENGINES(Backup);

TEST_P(Backup, TheMenuAddsASetOrSaysWhyNot) {
    backUpByMenu({});
    EXPECT_THAT(messages.take(), ElementsAre("Backup command cancelled, so backup not completed"));

    const QStringList first = books(db);
    // Given without its extension here and with it below; both names must lead to year.bak, which
    // holds two sets afterwards.
    backUpByMenu(database.folder.filePath("year"));
    addRent();
    backUpByMenu(path);
    EXPECT_EQ(messages.take(), QStringList(2, "i: Congradulation, process of Backup has completed"));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    // The first picture was taken before the rent voucher, so appending the second set must not
    // have altered the first.
    EXPECT_EQ(restored(1), first);
    EXPECT_EQ(restored(2), books(db));

    // The name may lead to a letter elsewhere, which is left as it was, its rights too.
    const QString letter = database.folder.filePath("letter.txt");
    overwrite(letter, "A letter that somebody has saved under this name");
    ASSERT_TRUE(
        QFile::setPermissions(letter, QFile::permissions(letter) | QFile::ReadGroup | QFile::ReadOther));
    // Puts a symbolic link to the letter in the place of the backup file.
    ASSERT_TRUE(QFile::remove(path) && QFile::link(letter, path));
    backUpByMenu(path);
    EXPECT_THAT(messages.take(), ElementsAre("The backup has failed. " + path + " is not a backup file"));
    EXPECT_EQ(bytesOf(letter), "A letter that somebody has saved under this name");
    EXPECT_EQ(modeOf(letter), "644");
}

TEST_P(Backup, RestoresToEqualTablesOnEitherEngine) {
    // The quotes, semicolon, backslash, placeholder mark and letters of another script would come
    // back changed, or break the statement, if a value were pasted into SQL or wrongly encoded.
    addAccount("18-10-001", "O'NEIL \"&\" SÖHNE; \\ ? %1 لاہور", Amount::fromDouble(-123456789.1234));
    db.execute("DELETE FROM tblPartyInfo WHERE PartyName = 'LOANS'"); // a seed row must not come back
    // The number does not fit in 32 bits, the sum 0.1 + 0.2 is not exactly 0.3, and the text has
    // outer blanks and a line break that must not be trimmed.
    db.insert("tblInvoice",
              {{"SrNo", 5'000'000'000LL}, {"Rate", 0.1 + 0.2}, {"Description", " two\nlines "}});
    db.insert("tblDailyComparisonReportEmpty", {{"ItemName", Value()}, {"Day1", Value()}});
    // Neither this row nor the one that the clerk's session adds below may turn up in the restored
    // copy.
    db.insert("tblPartyBalanceEmpty", {{"PartyName", "SHARED"}});
    TestWriter::transaction(clerk.session.db(), [&] {
        clerk.session.db().insert("tblPartyBalanceEmpty", {{"PartyName", "STILL BEING TYPED"}});
    });
    std::vector<std::vector<Value>> many; // more than one block
    for (int row = 0; row < 300; ++row)
        many.push_back({QString(4000, QChar('A' + row % 26))});
    // Three hundred rows of 4,000 letters come to 1.2 million characters.
    db.insertAll("tblPartyBalance", makeRows({"PartyDesc"}, many));
    backUp();

    // A set from one engine is restored on both, so the two runs of this test cover all four
    // pairings of source and target.
    for (const db::Engine engine : {db::Engine::Sqlite, db::Engine::Postgres}) {
        const ScratchDatabase target(engine);
        const auto copy = restore(1, target);
        EXPECT_TRUE(books(*copy) == books(db));
        EXPECT_THAT(lines(*copy, "SELECT PartyName FROM tblPartyBalanceEmpty"), testing::IsEmpty());
        // Compared exactly on purpose: a number that went through a rounded decimal text would
        // differ in its last bits.
        EXPECT_EQ(copy->value("SELECT Rate FROM tblInvoice").number(), 0.1 + 0.2);
        // PostgreSQL folds unquoted names to lower case, so the case of the index name is ignored.
        EXPECT_TRUE(copy->texts(copy->dialect().indexNames).contains("ixLedgerByDate", Qt::CaseInsensitive));
        // No SrNo is given, so the restored table must number on from its highest value,
        // 5,000,000,000.
        copy->insert("tblInvoice", {{"InvoiceNo", 2}});
        EXPECT_THAT(lines(*copy, "SELECT SrNo FROM tblInvoice WHERE InvoiceNo = 2"),
                    ElementsAre("5000000001"));
    }
}

TEST_P(Backup, HoldsOneMomentWhileAnotherWorkstationWrites) {
    // Pictures of the books as they stood before each of the first four statements of the backup's
    // connection. The restored set has to equal one of them.
    std::vector<QStringList> moments;
    clerk.session.db().beforeStatement = [&, number = 100](const QString& sql) mutable {
        if (moments.size() < 4) // the backup has begun by then
            moments.push_back(books(db));
        // An account is added just before each table is read. A backup that read its tables at
        // different moments would mix these states and match none of the pictures.
        if (sql.contains("SELECT * FROM")) {
            ++number;
            addAccount(QString("18-10-%1").arg(number), QString("PARTY %1").arg(number), number);
        }
    };
    backUp();
    // Removed before restored() is called and before the locals that the hook refers to go out of
    // scope.
    clerk.session.db().beforeStatement = {};

    // Makes sure that accounts were still being added after the last picture; otherwise the next
    // check would prove little.
    EXPECT_NE(books(db), moments.back());
    EXPECT_THAT(moments, testing::Contains(restored(1)));
}

TEST_P(Backup, AFailedBackupLeavesTheFileAsItWas) {
    // Fails in the middle of the backup, when the statement for this table is reached.
    clerk.session.db().beforeStatement = [](const QString& sql) {
        if (sql.contains("tblLogon", Qt::CaseInsensitive))
            throw Failure("the line went dead");
    };
    EXPECT_THAT([&] { backUp(); }, failsWith("the line went dead"));
    // There was no file before, so a failed first backup must not leave one behind.
    EXPECT_FALSE(QFile::exists(path));
    clerk.session.db().beforeStatement = {};

    backUp();
    const QByteArray before = bytesOf(path);
    {
        // Leaves room for half of another set: if the file has 1,000 bytes, writing stops at
        // 1,500, while a second set of equal content needs about 2,000.
        const FullDisk disk(before.size() * 3 / 2);
        EXPECT_THAT([&] { backUp(); }, failsWith("year.bak cannot be written"));
    }
    EXPECT_EQ(bytesOf(path), before);

    // The outer append is still unfinished while its callback runs, which makes the inner backup a
    // second writer to the same file.
    db::BackupFile::append(path, "other", [&](const db::BackupFile::BlockSink&) {
        EXPECT_THAT([&] { backUp(); }, failsWith("another backup is being written"));
    });
}

TEST_P(Backup, IsNeverWrittenIntoTheOpenDatabase) {
    if (GetParam() != db::Engine::Sqlite)
        return;
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)"); // an empty log looks like a new backup file
    // The database file itself, its write-ahead log and its shared memory file.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_THAT([&] { db::writeBackup(db, database.name, db.address().database + suffix); },
                    failsWith("belongs to the open database"));
    }
}

TEST_P(Backup, GoesOnAfterATornAppend) {
    const QStringList first = books(db);
    backUp();
    const qsizetype firstSize = bytesOf(path).size();
    QByteArray atPowerCut;
    db::BackupFile::append(path, database.name, [&](const db::BackupFile::BlockSink& sink) {
        sink("some rows");
        // Read inside the callback, when the block has been handed over but the set is not yet
        // completed, which is the state a power cut would leave.
        atPowerCut = bytesOf(path);
    });
    const QByteArray whole = bytesOf(path);
    addRent();

    overwrite(path, atPowerCut);
    EXPECT_EQ(setCount(), 1);
    // Torn before the set was completed, twenty bytes into the second set, and three bytes short
    // of its end. Each time the new backup must take the place of the torn set, so the count is 2
    // and not 3.
    for (const QByteArray& torn : {atPowerCut, whole.left(firstSize + 20), whole.chopped(3)}) {
        overwrite(path, torn);
        backUp();
        EXPECT_EQ(setCount(), 2);
        EXPECT_EQ(restored(1), first);
        EXPECT_EQ(restored(2), books(db));
    }
}

TEST_P(Backup, DamageIsFoundAndCostsOnlyItsOwnSet) {
    backUp();
    // The size after the first backup is also the position at which the second set begins.
    const qsizetype second = bytesOf(path).size();
    backUp();
    const QByteArray sound = bytesOf(path);

    for (const QByteArray& damaged :
         {flipped(sound, second + 20), flipped(sound, sound.size() - 100), sound.chopped(1)}) {
        overwrite(path, damaged);
        EXPECT_THAT([&] { restored(setCount()); }, failsWith("year.bak is damaged"));
    }
    // Refused restores must not leave a half-filled database on the server.
    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
    // The file still lacks its last byte here, which harms the second set only.
    EXPECT_EQ(restored(1), books(db));

    // This position lies within the first set, so the second one must still restore.
    overwrite(path, flipped(sound, second - 100));
    EXPECT_EQ(restored(2), books(db));

    // Behind an unreadable header lies a good set, which a new backup must not write over.
    overwrite(path, flipped(sound, 36));
    EXPECT_THAT([&] { backUp(); }, failsWith("is damaged, please choose another file"));
    EXPECT_EQ(bytesOf(path), flipped(sound, 36));
}

qint64 peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is a high-water mark that does not fall when memory is
    // freed, so two readings show how far the peak has risen between them.
    return usage.ru_maxrss;
}

TEST_P(Backup, AHostileSetIsRefusedBeforeItCostsMuch) {
    // No table at all, which would give an empty year.
    db::BackupFile::append(path, database.name, [](const db::BackupFile::BlockSink&) {});
    // A block of four megabytes of nothing, which takes a few kilobytes on the disk.
    db::BackupFile::append(path, database.name, [](const db::BackupFile::BlockSink& sink) {
        // 4 << 20 is 4,194,304 zero bytes.
        sink(forged::block("tblCareOf", {"Name"}, QByteArray(4 << 20, '\0')));
    });
    // Confirms that the large block really was stored small; otherwise the memory check below
    // would prove nothing.
    EXPECT_LT(bytesOf(path).size(), 100'000);

    const qint64 before = peakKilobytes();
    EXPECT_THAT([&] { restored(1); }, failsWith("The backup set has no table tblCareOf"));
    EXPECT_THAT([&] { restored(2); }, failsWith("year.bak is damaged"));
    // The limit is in kilobytes, so the two refusals together may raise the peak by somewhat less
    // than 100 megabytes.
    EXPECT_LT(peakKilobytes() - before, 100'000);
    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
}

TEST_P(Backup, EachValueMustFitItsColumnOnEitherEngine) {
    if (GetParam() != db::Engine::Sqlite)
        return; // the only engine that stores what does not fit
    const struct {
        const char* column;
        const char* value;
        const char* fault;
    } cases[] = {
        {"PartyDR", "'A LOT'", R"("A LOT" in the column PartyDR of tblPartyBalance)"},
        {"VDate", "'LAST MONDAY'", R"("LAST MONDAY" in the column VDate of tblPartyBalance)"},
        {"VoucherNo", "2.5", R"("2.5" in the column VoucherNo of tblPartyBalance)"},
    };
    int account = 0;
    for (const auto& each : cases) {
        // Pads the counter to three digits, so the first account is 18-10-001.
        const QString code = QString("18-10-%1").arg(++account, 3, 10, QChar('0'));
        addAccount(code, "PARTY " + code, 100);
        // A column name cannot be bound as a parameter, so it is put into the text along with the
        // value, which brings its own quotes where it needs them.
        db.execute(
            QString("UPDATE tblPartyBalance SET %1 = %2 WHERE PartyCode = ?").arg(each.column, each.value),
            {code});
        backUp();
        for (const db::Engine engine : {db::Engine::Sqlite, db::Engine::Postgres}) {
            const ScratchDatabase target(engine);
            // Each case appends to the same file, so the count is also the number of the newest
            // set.
            EXPECT_THAT([&] { restore(setCount(), target); }, failsWith(each.fault))
                << target.serverType.toStdString();
            EXPECT_THAT(target.server->databases(target.name), ElementsAre(target.name));
        }
        // The next case's backup must hold its own wrong value only.
        db.execute("DELETE FROM tblPartyBalance WHERE PartyCode = ?", {code});
    }
}

TEST_P(Backup, RestoredSetsOfEachKindOfWrongValueAreRefusedAlikeOnBothEngines) {
    using namespace forged;
    // Columns for the case of largest values. Its text has 4,000 letters of two bytes each in
    // UTF-8, so it must pass although it takes 8,000 bytes.
    const QStringList ledger{"SrNo", "VDate", "PartyDR", "VoucherNo", "PartyDesc"};
    // The values follow one another in the order of the columns, row after row: under the single
    // column SrNo, 7, 8 and 7 are three rows, of which the third repeats the first. The byte C3
    // must be followed by a continuation byte in UTF-8; 28 is none, and in the last case the text
    // ends too early.
    const struct {
        QStringList columns;
        QByteArray values;
        const char* fault;
    } cases[] = {
        // The largest of each that the program writes passes, and the set then lacks the other tables.
        {ledger,
         whole(999'999'999'999'999) + text("9999-12-31") + number(-99'999'999'999.9999) +
             whole(-999'999'999'999'999) + text(QString(4000, QChar(0x0628)).toUtf8()),
         "The backup set has no table"},
        {{"PartyDR"}, number(1e300), "in the column PartyDR of tblPartyBalance"},
        {{"PartyCR"}, number(100'000'000'000), R"("100000000000" in the column PartyCR of tblPartyBalance)"},
        {{"PartyBalance"}, number(std::nan("")), "in the column PartyBalance of tblPartyBalance"},
        {{"VDate"}, text("2026/01/05"), R"("2026/01/05" in the column VDate of)"},
        {{"VDate"}, text("2026-01-05T10:00"), R"("2026-01-05T10:00" in the column VDate of)"},
        {{"VDate"}, text("2026-01-05 junk"), R"("2026-01-05 junk" in the column VDate of)"},
        {{"VDate"}, text("2026-02-30"), R"("2026-02-30" in the column VDate of)"},
        {{"SrNo"}, whole(-5), R"("-5" in the column SrNo of tblPartyBalance)"},
        {{"SrNo"}, noValue(), "no value in the column SrNo of tblPartyBalance"},
        {{"SrNo"}, whole(7) + whole(8) + whole(7), R"("7" twice in the column SrNo of tblPartyBalance)"},
        {{"SrNo"}, whole(1LL << 40) + whole(1LL << 40), R"("1099511627776" twice in the column SrNo of)"},
        {{"VoucherNo"}, whole(1'000'000'000'000'000), R"("1000000000000000" in the column VoucherNo of)"},
        {{"PartyDesc"}, noValue(), "no value in the column PartyDesc of tblPartyBalance"},
        {{"PartyDesc", "PARTYDESC"},
         text("A") + text("B"),
         "names the column PARTYDESC of tblPartyBalance twice"},
        {{"PartyDesc"}, text("\xc3\x28"), "year.bak is damaged"},
        {{"PartyDesc"}, text("SH\xc3"), "year.bak is damaged"},
    };
    for (const auto& each : cases) {
        appendSet(path, database.name, {block("tblPartyBalance", each.columns, each.values)});
        EXPECT_THAT([&] { restored(setCount()); }, failsWith(each.fault)) << each.fault;
    }
    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
}

TEST_P(Backup, EveryBackupIsForItsOwnersEyesWhateverTheUmask) {
    backUp();
    // Opens the existing file to others, so that the next backup has to take these rights away
    // again.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther));
    // A umask of 0 holds back no permission bits, so the modes found below are the program's own
    // doing. The old mask is put back before the check, which may fail.
    const mode_t umask = ::umask(0);
    backUp();
    const QString folder = database.folder.filePath("year end/backups");
    const QString yearEnd = reports::backUpBeforeYearEnd(db, database.name, folder, {});
    ::umask(umask);
    EXPECT_THAT((QStringList{modeOf(path), modeOf(yearEnd), modeOf(database.folder.filePath("year end")),
                             modeOf(folder)}),
                ElementsAre("600", "600", "700", "700"));
}

TEST_P(Backup, NamesInTheFileAreNotTrusted) {
    // Pasted unquoted into a statement, this name would close a bracket and begin a second
    // statement.
    db.execute(R"(ALTER TABLE tblLogon ADD COLUMN "x) SELECT 1; --" bigint)");
    backUp();
    // Dropped again so that the second set can fail only because of its additional table.
    db.execute(R"(ALTER TABLE tblLogon DROP COLUMN "x) SELECT 1; --")");
    db.execute("CREATE TABLE Notes (Line bigint)");
    backUp();
    // This set is completed properly, but the content of its block is not a table.
    db::BackupFile::append(path, "nonsense",
                           [](const db::BackupFile::BlockSink& sink) { sink("\3\x7f..."); });

    EXPECT_THAT([&] { restored(1); }, failsWith("a column x) SELECT 1; -- of tblLogon"));
    EXPECT_THAT([&] { restored(2); }, failsWith("The backup holds a table"));
    EXPECT_THAT([&] { restored(3); }, failsWith("is damaged"));
    EXPECT_THAT(database.server->databases(database.name), ElementsAre(database.name));
}

} // namespace
} // namespace qorb::test
