#include "core/about_window.h"
#include "core/closing_date_window.h"
#include "core/identification_window.h"
#include "core/user_window.h"
#include "mainwindow/commands.h"
#include "parties/opening_balance_window.h"
#include "reports/year_end_window.h"

namespace qorb {
namespace {

using Command = Commands::mapped_type;

/// The command runs only after the identification prompt has been passed.
Command guardedAs(GuardedOperation operation, Command command) {
    return [operation, command = std::move(command)](Session& session) {
        session.window<frmIdentification>().ask(operation, [&session, command] { command(session); });
    };
}

void showAbout(Session& session) {
    frmAboutKorvelsSoft(*session.workspace->window()).showModally();
}

} // namespace

Commands utilityCommands() {
    using enum GuardedOperation;
    return {
        {"mnuUNewUser", opensWith(&frmUser::openForNewUser)},
        {"mnuUChangePassword", opensWith(&frmUser::openForPasswordChange)},
        {"mnuUUpdateUser", guardedAs(UpdateUser, opensWith(&frmUser::openForUpdate))},
        {"mnuUClosingDate", guardedAs(ClosingDate, opensWith(&frmClosingDate::openWithStoredDate))},
        {"mnuEndYearProcessing", guardedAs(EndOfYear, opens<reports::frmEndYearProcessing>)},
        {"mnuPModifyBalance",
         guardedAs(ModifyBalance, opensWith(&parties::frmOpeningBalance::openForModification))},
        {"mnuAKorvelsSoft", showAbout},
    };
}

} // namespace qorb
