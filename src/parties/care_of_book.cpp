/*
 * Searches the care-of persons and adds new ones, refusing a missing field or a name already
 * taken.
 */
#include "parties/care_of_book.h"

namespace qorb::parties {

Rows careOfPersons(db::Connection& db, const QString& text) {
    return db.rows(R"(SELECT Name, Designation FROM tblCareOf WHERE Name LIKE ? ESCAPE '\' ORDER BY Name)",
                   {db::containing(text)});
}

Outcome<> checkCareOfPerson(db::Connection& db, const CareOfPerson& person) {
    // Blanks around the name and its case do not count in the comparison: " Ali " is refused where
    // "ALI" is stored.
    const QString name = person.name.trimmed();
    // Names are stored as typed, blanks included.
    if (db.exists("SELECT 1 FROM tblCareOf WHERE LOWER(TRIM(Name)) = LOWER(?)", {name}))
        return Refusal{"User already created, please choose another one", "Name"};
    if (name.isEmpty())
        return Refusal{"Name is missing, please enter name", "Name"};
    if (person.designation.trimmed().isEmpty())
        return Refusal{"Designation is missing, please enter designation", "Designation"};
    return {};
}

Outcome<> addCareOfPerson(db::Connection& db, const CareOfPerson& person, const QString& userName) {
    // Checked again here even if the window has done so, since another user may have added the
    // name meanwhile. A refusal is returned with nothing inserted.
    Outcome<> outcome = checkCareOfPerson(db, person);
    if (!outcome.refused())
        db.insert("tblCareOf",
                  {{"Name", person.name}, {"Designation", person.designation}, {"UserName", userName}});
    return outcome;
}

} // namespace qorb::parties
