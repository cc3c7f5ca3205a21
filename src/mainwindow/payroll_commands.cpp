#include "mainwindow/commands.h"

namespace qorb {

Commands payrollCommands() {
    return {};
}

} // namespace qorb
