#include "mainwindow/commands.h"

namespace qorb {

Commands utilityCommands() {
    return {};
}

} // namespace qorb
