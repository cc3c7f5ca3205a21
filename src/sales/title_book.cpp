/*
 * Stores a title without its surrounding blanks, or refuses, naming the TitleName field, when
 * tblTitleName already has it.
 */
#include "sales/title_book.h"

namespace qorb::sales {

Outcome<> addTitle(db::Connection& db, const QString& title) {
    if (db.exists("SELECT 1 FROM tblTitleName WHERE TitleName = ?", {title.trimmed()}))
        return Refusal{"Title Name already exist, duplication is not allowed.", "TitleName"};
    db.insert("tblTitleName", {{"TitleName", title.trimmed()}});
    return {};
}

} // namespace qorb::sales
