#include "mainwindow/commands.h"
#include "parties/dbcr_window.h"
#include "parties/modify_party_window.h"
#include "parties/opening_balance_window.h"

namespace qorb {

Commands partyCommands() {
    using namespace parties;
    return {
        {"mnuPPartyInfo", opens<frmPartyInfo>},
        {"mnuPModifyPartyInfo", opens<frmModPartyInfo>},
        {"mnuPOpeningBalance", opensWith(&frmOpeningBalance::openForNewBalance)},
        {"mnuPDebitCreditAccount", opens<frmDBCRAccount>},
    };
}

} // namespace qorb
