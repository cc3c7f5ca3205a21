#pragma once

#include "core/session.h"

namespace qorb {

/// What each menu item does, by the item's name.
using Commands = std::map<QString, std::function<void(Session&)>>;

Commands allCommands();

Commands partyCommands();
Commands utilityCommands();
Commands backupCommands();
Commands voucherCommands();
Commands orderCommands();
Commands salesCommands();
Commands stockCommands();
Commands reportCommands();
Commands payrollCommands();

/// Opens the window and sets nothing.
template <class Window>
void opens(Session& session) {
    session.window<Window>().open();
}

/// Opens the window through one of its own openers, which puts it into a mode.
template <class Window, class... Parameters, class... Arguments>
auto opensWith(void (Window::*opener)(Parameters...), Arguments... arguments) {
    return [=](Session& session) { (session.window<Window>().*opener)(arguments...); };
}

} // namespace qorb
