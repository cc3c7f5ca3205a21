/*
 * Runs the program from its arguments alone: runUnattended declares and parses the options, run
 * checks how they combine and picks one task, and listSets, restore or manage carries it out.
 * Errors travel as exceptions up to runUnattended, which alone turns them into a message on stderr
 * and an exit status. Results go to stdout through say.
 */
#include "dbmanager/command_line.h"

#include "dbmanager/manager.h"

#include <QCommandLineParser>

#include <cstdio>

namespace qorb::dbmanager {
namespace {

// A type of its own, so that runUnattended can tell a mistake in the arguments (status 2) from a
// task that failed (status 1).
struct WrongArguments : Failure {
    using Failure::Failure;
};

// The text is passed as an argument and not as the format, so a percent sign in a path or name is
// printed as it is.
void say(const QString& line, FILE* stream = stdout) {
    std::fprintf(stream, "%s\n", qUtf8Printable(line));
}

void declareOptions(QCommandLineParser& options) {
    options.setApplicationDescription(
        "Korvels QORB VOSK creates an accounting-year database, brings one up to date, or restores one\n"
        "from a backup. Without options it opens its window.");
    // A default is returned by value() but leaves isSet() false, so the checks in run and restore
    // see only what was typed.
    options.addOptions({
        {{"h", "help"}, "Show this text."},
        {"version", "Show the program's version."},
        {"type", "OFFLINE (the default), LOCAL or ONLINE.", "type", "OFFLINE"},
        {"server", "The server's name; ACCOUNTS by default.", "name", "ACCOUNTS"},
        {"database", "The database to bring up to date. It is created when it is missing.", "name"},
        {"restore", "Make the database of this backup instead. Its name must not be in use.", "file"},
        {"set", "The backup set to restore; the last by default.", "number"},
        {"known-only", "Restore without the tables and columns that this version does not know."},
        {"list-sets", "List the sets of a backup, and check each.", "file"},
    });
}

QString describe(const db::BackupSet& set) {
    if (!set.taken.isValid())
        return "unreadable";
    return QString("%1, taken %2 %3")
        .arg(escaped(set.database), dateText(set.taken.date()), set.taken.time().toString(Qt::ISODate));
}

// One damaged set does not stop the listing: the remaining sets are still checked and printed, and
// the failure is thrown at the end so that the run does not count as a success. With several
// damaged sets, the message is that of the last.
void listSets(const QString& path) {
    db::BackupFile backup(path);
    std::optional<Failure> damage;
    int number = 0;
    for (const db::BackupSet& set : backup.sets()) {
        // Counting starts at 1, so the number printed is the one that verify and --set take.
        const QString line = QString("Set %1: ").arg(++number) + describe(set);
        try {
            backup.verify(number);
            say(line);
        } catch (const Failure& failure) {
            say(line + " (DAMAGED)");
            damage = failure;
        }
    }
    if (number == 0)
        say(path + " holds no finished backup");
    if (damage)
        throw *damage;
}

void restore(const Manager& manager, const QString& database, const QCommandLineParser& options) {
    // toInt gives 0 for a missing value and for text that is no number. Hence "--set abc" is
    // refused like "--set 0", while 0 without --set stands for the last set: in a backup of three,
    // set 3.
    const int chosen = options.value("set").toInt();
    if (options.isSet("set") && chosen < 1)
        throw WrongArguments("--set takes the number of a backup set, counted from 1");
    db::BackupFile backup(options.value("restore"));
    const std::vector<db::BackupSet> sets = backup.sets();
    const int set = chosen > 0 ? chosen : static_cast<int>(sets.size());
    const Unknown unknown = options.isSet("known-only") ? Unknown::LeftOut : Unknown::Refused;
    for (const QString& what : manager.RestoreDatabaseFromFile(database, backup, set, unknown))
        say("Left out: " + what);
    say(QString("%1 has been restored from set %2 (%3).")
            .arg(database, QString::number(set), describe(sets[set - 1])));
}

// A missing database is not an error here, but createDatabase still refuses a name without the
// prefix of an accounting year.
void manage(const Manager& manager, const QString& database) {
    if (manager.has(database)) {
        manager.upgradeDatabase(database);
        say(database + " is up to date.");
    } else {
        manager.createDatabase(database);
        say(database + " has been created.");
    }
}

// The order of the checks matters: help and version answer before any option is found missing or
// misplaced, and --list-sets returns before --database is demanded, as it needs neither a database
// nor the settings.
void run(const QCommandLineParser& options) {
    if (!options.positionalArguments().isEmpty())
        throw WrongArguments("Unexpected argument " + options.positionalArguments().front());
    if (options.isSet("help"))
        return say(options.helpText().trimmed());
    if (options.isSet("version"))
        return say(QString(programName) + ' ' + QCoreApplication::applicationVersion());
    for (const QString option : {"set", "known-only"}) {
        if (options.isSet(option) && !options.isSet("restore"))
            throw WrongArguments("--" + option + " goes with --restore");
    }
    if (options.isSet("list-sets")) {
        if (options.isSet("database") || options.isSet("restore"))
            throw WrongArguments("--list-sets goes with no other option");
        return listSets(options.value("list-sets"));
    }

    // An option given with an empty value counts as missing too.
    const QString database = options.value("database");
    if (database.isEmpty())
        throw WrongArguments("--database is missing");
    const Settings settings = Settings::load();
    // What the settings could not use is left out, and the run goes on without it.
    for (const QString& warning : settings.warnings)
        say("qorb-vosk: " + warning, stderr);
    // Upper case lets "local" be typed for LOCAL.
    const Manager manager(options.value("type").toUpper(), options.value("server"), settings);
    if (options.isSet("restore"))
        restore(manager, database, options);
    else
        manage(manager, database);
}

} // namespace

int runUnattended(const QStringList& arguments) {
    QCommandLineParser options;
    declareOptions(options);
    try {
        // parse only reports an error, where process would print it and end the program itself,
        // bypassing the statuses below.
        if (!options.parse(arguments))
            throw WrongArguments(options.errorText());
        run(options);
        return 0;
    } catch (const WrongArguments& wrong) {
        say("qorb-vosk: " + wrong.message() + "\nTry qorb-vosk --help.", stderr);
        return 2;
    } catch (const std::exception& failure) {
        say("qorb-vosk: " + QString(failure.what()), stderr);
        return 1;
    }
}

} // namespace qorb::dbmanager
