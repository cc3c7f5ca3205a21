#include "core/database_book.h"

namespace qorb {

bool isNewerThanProgram(db::Connection& db) {
    constexpr auto newestKnownStamp = "20210715";
    return db.value("SELECT UpdateStatus FROM tblConfig ORDER BY SrNo").text() > newestKnownStamp;
}

void writeReportParameters(db::Connection& db, const db::Record& parameters) {
    if (db.update("tblQTClientInfo", parameters) != 1)
        throw Failure("The report parameters of this database are damaged, please run the database manager");
}

QStringList differentTexts(db::Connection& db, const QString& table, const QString& column) {
    // DISTINCT would read every row; this hops through the index from one folded text to the next, then
    // takes the spelling of one row of each. Folded texts compare byte by byte, where comparing the
    // column's own texts would fold both sides of every comparison again.
    return db.texts(QString(R"(
        WITH RECURSIVE Found(Folded) AS (
            SELECT (SELECT lower(%2) FROM %1 WHERE lower(%2) IS NOT NULL ORDER BY lower(%2) LIMIT 1)
            UNION ALL
            SELECT (SELECT lower(%2) FROM %1 WHERE lower(%2) > Folded ORDER BY lower(%2) LIMIT 1)
            FROM Found WHERE Folded IS NOT NULL)
        SELECT (SELECT %2 FROM %1 WHERE lower(%2) = Folded LIMIT 1) FROM Found
        WHERE Folded IS NOT NULL ORDER BY Folded)")
                        .arg(table, column));
}

} // namespace qorb
