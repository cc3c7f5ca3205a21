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
/// Inside the write's transaction, so that the check holds until the name is stored.
Outcome<> addCareOfPerson(db::Connection& db, const CareOfPerson& person, const QString& userName);

} // namespace qorb::parties
