#pragma once

#include "platform/database/connection.h"

namespace qorb::parties {

struct CareOfPerson {
    QString name;
    QString designation;
};

/// Name and Designation of the persons whose names contain the text, by name.
Rows careOfPersons(db::Connection& db, const QString& text = {});

Outcome<> checkCareOfPerson(db::Connection& db, const CareOfPerson& person);
Outcome<> addCareOfPerson(db::Connection& db, const CareOfPerson& person, const QString& userName);

} // namespace qorb::parties
