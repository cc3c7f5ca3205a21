#include "mainwindow/commands.h"

namespace qorb {

Commands stockCommands() {
    return {};
}

} // namespace qorb
