#pragma once

#include "platform/database/connection.h"

namespace qorb::dbmanager {

/// Brings the rows of an earlier version's books to what this version keeps, where the rows tell how:
/// - an account that the program posts to by its code, renumbered while that code stayed free, goes back to
///   its code with its rows and documents;
/// - a salary line takes the code and name of its employee, found by the code and name that it carries.
/// Running it again changes nothing.
void mendOlderBooks(db::Connection& connection);

} // namespace qorb::dbmanager
