/*
 * Keeps the refusals for an unknown party in one place for their users.
 */
#pragma once

namespace qorb::orders {

inline constexpr auto partyNameNotFound = "Party name not found, please select correct party name";
inline constexpr auto partyCodeNotFound = "Party Code not found, please select correct party name";

} // namespace qorb::orders
