#pragma once

#include "core/ledger.h"
#include "core/rights_table.h"
#include "platform/forms/workspace.h"
#include "platform/settings/settings.h"

namespace qorb {

class ReportViewers;

enum class Mode { New, Modify };

/// The program-wide variables of one running workstation. It outlives every window that it is passed to.
struct Session {
    explicit Session(Settings installation);
    ~Session();
    Q_DISABLE_COPY_MOVE(Session)

    /// Takes the connection for the rest of the run, and gives it work tables of its own.
    void use(std::unique_ptr<db::Connection> connection);
    db::Connection& db() const { return *gConnection; }

    /// The one window of this class, loaded on first use.
    template <class Window>
    Window& window() {
        return workspace->instance<Window>(*this);
    }

    Stamp stamp() const { return {gUserName, gToday}; }
    void setCompanyHeader(const Letterhead& header);

    const Settings settings;
    /// Where Logo.jpg is looked for.
    QString programFolder;
    /// Set by the main window.
    Workspace* workspace = nullptr;
    const std::unique_ptr<ReportViewers> viewers;

    // The run
    std::unique_ptr<db::Connection> gConnection;
    QString gServerName;
    QString gDatabaseName;
    QString gMainTitle;
    QString gUserName;
    QString gUserType;
    QString gRightsUserName;
    /// The menu items that the rights of the logged-on user take away, those under a denied menu included.
    /// Read once, at log-on.
    QStringList deniedMenuItems;
    /// The main window's menu, which decides what lies under a denied menu. Set by the main window.
    std::vector<MenuPlace> menu;
    /// The day on which the main window loaded: the entry date of what is saved.
    QDate gToday;
    /// The first day after the closing date, as it was when the main window loaded.
    QDate gClosingDate;
    int gReportZoom = 100;
    int gScreenWidth = 0;

    // The company header of every report, and the trading title that chose it
    QString gClientName;
    QString gClientAddress;
    QString gClientPhone;
    QString gClientEmail;
    QString gClientSaleTaxNo;
    QString gClientNTN;
    QString gTitleName;

    // Dates of the last action. Another window may overwrite them, so a window keeps the key of the
    // document it has loaded by itself.
    QDate gVoucherDate;
    QDate gWorkDate;
    QDate gSecondDate;
    QDate gDateFrom;
    QDate gDateTo;

    // Modes and values that openers hand to windows
    Mode gJournalMode = Mode::New;
    Mode gInvoiceMode = Mode::New;
    Mode gSalaryMode = Mode::New;
    Amount gCashInHand;
    QString gCashInHandSide;
    QString gStockItem;

    // What the last shared check of each kind found
    bool gDateValid = false;
    bool gDateAfterClosing = false;
    bool gPartyNameValid = false;
    bool gStockEntryValid = false;
    bool gConnected = false;
};

} // namespace qorb
