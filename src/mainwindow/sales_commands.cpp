#include "mainwindow/commands.h"

namespace qorb {

Commands salesCommands() {
    return {};
}

} // namespace qorb
