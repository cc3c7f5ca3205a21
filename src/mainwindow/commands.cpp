/*
 * Joins the command maps of the program's areas into one, keyed by menu item name.
 */
#include "mainwindow/commands.h"

namespace qorb {

Commands allCommands() {
    Commands all;
    // Copies each map, because merge() moves entries out; for a duplicate name the earlier one
    // stays.
    for (Commands some :
         {partyCommands(), utilityCommands(), backupCommands(), voucherCommands(), orderCommands(),
          salesCommands(), stockCommands(), reportCommands(), payrollCommands()})
        all.merge(some);
    return all;
}

} // namespace qorb
