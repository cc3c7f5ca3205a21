#include "mainwindow/commands.h"

namespace qorb {

Commands orderCommands() {
    return {};
}

} // namespace qorb
