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

} // namespace qorb
