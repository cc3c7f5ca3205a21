#include "mainwindow/commands.h"

namespace qorb {

Commands voucherCommands() {
    return {};
}

} // namespace qorb
