/*
 * Declares the window that adds care-of persons and lists the existing ones.
 */
#pragma once

#include "core/child_window.h"
#include "parties/care_of_book.h"

namespace qorb::parties {

/// Adds a person to the care-of names.
class frmCareOf : public ChildWindow {
public:
    explicit frmCareOf(Session& session);

private:
    // Used for both the check and the save. Nothing is trimmed here, so blanks around a name reach
    // the table.
    CareOfPerson typedPerson() const { return {txtName.text(), txtDesignation.text()}; }
    void save();

    TextBox txtName{"txtName", 15, UpperNoQuoteKey};
    TextBox txtDesignation{"txtDesignation", 15, UpperNoQuoteKey};
    Button cmdSave{"cmdSave", Picture::Save};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
    Grid dgCareOf{"dgCareOf", {{"Name", "NAME", 2050}, {"Designation", "DESIGNATION", 2100}}};
};

} // namespace qorb::parties
