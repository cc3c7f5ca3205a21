/*
 * Lets the user enter a care-of person beside a list of those already stored, which narrows as the
 * name is typed.
 */
#include "parties/care_of_window.h"

namespace qorb::parties {

frmCareOf::frmCareOf(Session& session) : ChildWindow(session, "frmCareOf", "CARE OF") {
    addFrame("CARE OF").setContent(row({
        column({
            fields({{"NAME:", txtName}, {"DESIGNATION:", txtDesignation}}),
            spring(),
            panel("frButton", buttons({cmdSave, cmdCancel})),
        }),
        dgCareOf,
    }));

    // Typing "AL" leaves the names that contain it, so a similar name shows up before saving.
    txtName.onChange([this] { dgCareOf.setRows(careOfPersons(db(), txtName.text())); });
    cmdSave.checks({passes([this] { return checkCareOfPerson(db(), typedPerson()); })});
    cmdSave.onClick([this] { save(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmCareOf::save() {
    const CareOfPerson person = typedPerson();
    // The boxes are emptied only after a successful save; a refused entry stays to be corrected.
    write(
        {}, [&] { return addCareOfPerson(db(), person, session.gUserName); },
        [this] {
            inform("Care of person has created successfully");
            clearAll({&txtName, &txtDesignation}); // an empty name lists everybody
            txtName.focus();
        });
}

} // namespace qorb::parties
