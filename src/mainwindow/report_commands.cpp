#include "mainwindow/commands.h"

namespace qorb {

Commands reportCommands() {
    return {};
}

} // namespace qorb
