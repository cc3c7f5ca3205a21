#include "core/database_book.h"

namespace qorb {

bool isNewerThanProgram(db::Connection& db) {
    constexpr auto newestKnownStamp = "20210715";
    return db.value("SELECT UpdateStatus FROM tblConfig ORDER BY SrNo").text() > newestKnownStamp;
}

void writeReportParameters(db::Connection& db, const db::Record& parameters) {
    if (db.transaction([&] { return db.update("tblQTClientInfo", parameters); }) != 1)
        throw Failure("The report parameters of this database are damaged, please run the database manager");
}

QStringList differentTexts(db::Connection& db, const QString& table, const QString& column) {
    // DISTINCT would read every row; this hops through the index from one text to the next.
    return db.texts(QString(R"(
        WITH RECURSIVE Found(Item) AS (
            SELECT MIN(%2) FROM %1
            UNION ALL
            SELECT (SELECT MIN(%2) FROM %1 WHERE %2 > Item) FROM Found WHERE Item IS NOT NULL)
        SELECT Item FROM Found WHERE Item IS NOT NULL)")
                        .arg(table, column));
}

} // namespace qorb
