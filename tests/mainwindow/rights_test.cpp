#include "core/log_on_window.h"
#include "core/rights_table.h"
#include "core/user_book.h"
#include "platform/report/page_view.h"
#include "support/workstation.h"

#include <QAction>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <ranges>

namespace qorb::test {
namespace {

using testing::ElementsAre;

using Probe = std::function<bool(Workstation&)>;

/// A way to what a right protects, other than the menu item of the right.
struct Path {
    /// As the rights window names its box.
    QString right;
    QString way;
    /// Whether the user gets through.
    Probe reaches;
};

bool usable(const Clerk& window, const QString& control) {
    return window.sees(control) && window.widget(control).isEnabled();
}

/// Chooses the menu item, and tells whether its window came to the front: a closed menu closes the path.
bool openedAt(Workstation& user, const QString& menuItem, const QString& window) {
    user.choose(menuItem);
    return user.activeWindow() == window;
}

/// The menu item's window, and in it the button that should bring `target` to the front.
Probe opens(const QString& menuItem, const QString& window, const QString& button, const QString& target) {
    return [=](Workstation& user) {
        if (!openedAt(user, menuItem, window))
            return false;
        Clerk inWindow(&user.widget(window));
        if (!usable(inWindow, button))
            return false;
        inWindow.click(button);
        return user.activeWindow() == target;
    };
}

/// The menu item's window, and in it the function key that should bring `target` to the front.
Probe opensByKey(const QString& menuItem, Qt::Key key, const QString& target) {
    return [=](Workstation& user) {
        user.choose(menuItem);
        user.press(key);
        return user.activeWindow() == target;
    };
}

/// The menu item's window, and in it a control that should be usable.
Probe offers(const QString& menuItem, const QString& window, const QString& control) {
    return [=](Workstation& user) {
        return openedAt(user, menuItem, window) && usable(Clerk(&user.widget(window)), control);
    };
}

Probe listsVoucherType(const QString& menuItem, const QString& type) {
    return [=](Workstation& user) {
        return openedAt(user, menuItem, "frmJournalVoucher") && user.items("cmbVoucherType").contains(type);
    };
}

/// Shows the report, and double clicks down its first page until a ledger opens.
Probe ledgerFrom(const std::function<bool(Workstation&)>& showReport) {
    return [=](Workstation& user) {
        const std::size_t before = user.viewers().size();
        if (!showReport(user) || user.viewers().size() == before)
            return false;
        const std::size_t shown = user.viewers().size();
        QWidget& page = *user.viewers().back()->findChild<report::PageView*>()->viewport();
        for (int y = 0; y < page.height() && user.viewers().size() == shown; y += 5)
            QTest::mouseDClick(&page, Qt::LeftButton, {}, {page.width() / 2, y});
        return user.viewers().size() > shown;
    };
}

Probe ledgerFrom(const QString& menuItem) {
    return ledgerFrom([=](Workstation& user) {
        user.choose(menuItem);
        return true;
    });
}

Probe ledgerFrom(const QString& menuItem, const QString& window, const QStringList& clicks) {
    return ledgerFrom([=](Workstation& user) {
        if (!openedAt(user, menuItem, window))
            return false;
        Clerk inWindow(&user.widget(window));
        for (const QString& control : clicks)
            inWindow.click(control);
        return true;
    });
}

QList<Path> paths() {
    const QString createAccount = "mnuPPartyInfo";
    const QString ledger = "mnuPPLedgerOfAccount";
    const QString taxInvoice = "mnuViewPrintInvoice";
    const auto addParty = [&](const QString& menuItem, const QString& window,
                              const QString& button = "cmdAddParty") {
        return Path{createAccount, menuItem + " " + button, opens(menuItem, window, button, "frmPartyInfo")};
    };
    const auto addItem = [](const QString& menuItem, const QString& window) {
        return Path{"mnuEnterItemCoding", menuItem, opens(menuItem, window, "cmdAddItem", "frmItemCoding")};
    };
    const auto printed = [](const QString& right, const QString& menuItem, const QString& option) {
        return Path{right, menuItem + " " + option, offers(menuItem, "frmInvoiceGenerate", option)};
    };
    return {
        addParty("mnuPJournalVoucher", "frmJournalVoucher"),
        addParty("mnuPostDatedCheque", "frmPostDatedCheque"),
        addParty("mnuModifyPostDatedCheque", "frmModifyPostDatedCheque"),
        addParty("mnuPOpeningBalance", "frmOpeningBalance"),
        addParty("mnuEnterInvoice", "frmInvoice"),
        addParty("mnuEnterPurchaseOrder", "frmPurchaseOrder"),
        addParty("mnuEnterDeliveryChallan", "frmDeliveryChallan"),
        addParty("mnuEnterJobCard", "frmJobCard"),
        addParty("mnuSEnterStock", "frmStock"),
        addParty("mnuEnterClosingStock", "frmClosingStock"),
        addParty("mnuEnterItemCoding", "frmItemCoding", "cmdAddCompany"),
        addParty("mnuModifyItemCoding", "frmModifyItemCoding", "cmdAddCompany"),
        addItem("mnuSEnterStock", "frmStock"),
        addItem("mnuEnterClosingStock", "frmClosingStock"),
        {createAccount, "F3 in a voucher", opensByKey("mnuPCashPaidVoucher", Qt::Key_F3, "frmPartyInfo")},
        {createAccount, "F3 in an invoice", opensByKey("mnuEnterInvoice", Qt::Key_F3, "frmPartyInfo")},
        {"mnuEnterItemCoding", "F4 in a purchase", opensByKey("mnuSEnterStock", Qt::Key_F4, "frmItemCoding")},

        {ledger, "trial balance", ledgerFrom("mnuTrialBalance", "frmTrialBalance", {"cmdPrint"})},
        {ledger, "chart of account", ledgerFrom("mnuChartOfAccountByAccount")},
        {ledger, "balance sheet", ledgerFrom("mnuPPBalanceSheet")},
        {ledger, "balance sheet single date",
         ledgerFrom("mnuBalanceSheetSingleDate", "frmSingleDateReport", {"cmdBalanceSheet"})},
        {ledger, "party position",
         ledgerFrom("mnuPartyPosition", "frmPartyPosition", {"optCustomers", "cmdPrint"})},
        {ledger, "party position single date",
         ledgerFrom("mnuPartyPositionSingleDate", "frmSingleDateReport", {"cmdSearch"})},
        {ledger, "debit list",
         ledgerFrom("mnuPPDebitList", "frmProfitAndLoss", {"optAllDebit", "cmdDebitList"})},
        {ledger, "credit list",
         ledgerFrom("mnuPPCreditList", "frmProfitAndLoss", {"optAllCredit", "cmdCreditList"})},
        {ledger, "voucher wise", offers("mnuPPLedgerOfAccountVW", "frmPartySearch", "optLedger")},
        {ledger, "voucher wise with sale tax",
         offers("mnuPPLedgerOfAccountVW", "frmPartySearch", "optLedgerWithSaleTax")},
        {ledger, "aging report", offers("mnuAgingReport", "frmPartySearch", "optLedger")},

        {"mnuPrintStockRequest", "register summary",
         offers("mnuViewSaleRegisterSummary", "frmSaleRegister", "optSaleRegister")},
        {"mnuPrintStockRequest", "register summary, all titles",
         offers("mnuViewSaleRegisterSummary", "frmSaleRegister", "optSaleRegisterAllTitle")},
        {"mnuPPBalanceSheet", "balance sheet single date",
         offers("mnuBalanceSheetSingleDate", "frmSingleDateReport", "cmdBalanceSheet")},

        printed(taxInvoice, "mnuViewPrintBill", "optSaleTaxInvoice"),
        printed(taxInvoice, "mnuViewInvoice", "optSaleTaxInvoiceDW"),
        printed(taxInvoice, "mnuViewPurchaseOrder", "optInvoiceWithSalesTax"),
        printed(taxInvoice, "mnuViewDeliveryChallan", "optInvoiceWithSalesTax"),
        printed("mnuViewPrintBill", "mnuViewPrintInvoice", "optBill"),
        printed("mnuViewPrintBill", "mnuViewInvoice", "optBill"),
        printed("mnuViewInvoice", "mnuViewPrintBill", "optInvoice"),

        {"mnuPJournalVoucher", "bank paid", listsVoucherType("mnuBankPaidVoucher", "JV")},
        {"mnuPJournalVoucher", "bank received", listsVoucherType("mnuBankReceivedVoucher", "JV")},
        {"mnuEnterPurchaseOrder", "save of modify",
         offers("mnuModifyPurchaseOrder", "frmPurchaseOrder", "cmdSave")},
        {"mnuVoucherListing", "record tracking",
         offers("mnuRecordTracking", "frmPrintVoucher", "optAllVouchers")},
    };
}

class Rights : public BooksTest {
protected:
    Rights() {
        addAccount("18-10-001", "ALPHA MILLS", Amount::fromWhole(500));
        addAccount("14-10-001", "BETA PAPERS", Amount::fromWhole(-500));
        makeSara();
    }

    /// A common user, through the user window, and the rights window open on her.
    void makeSara() {
        clerk.choose("mnuUNewUser");
        clerk.fill({{"txtNewUser", "sara"}, {"txtPassword", "sara"}});
        clerk.click("optCommonUser");
        clerk.click("cmdNewUser");
        clerk.choose("mnuUUpdateUser");
        clerk.type("administrator\nCHANGEME\n\n");
        clerk.fill("txtNewUser", "sara");
        clerk.click("optCommonUser");
        clerk.click("cmdUpdateUser");
        EXPECT_THAT(messages.take(), ElementsAre("i: Congradulation, new user has created",
                                                 "i: User has updated successfully"));
        EXPECT_EQ(clerk.activeWindow(), "frmUserRights");
    }

    /// Clears the box of the right, ticks all others, and saves, in the rights window.
    void denyOnly(const QString& right) {
        Clerk rightsWindow(&clerk.widget("frmUserRights"));
        auto& tabs = rightsWindow.find<QTabWidget>("tabMenu");
        for (const QCheckBox* box : tabs.findChildren<QCheckBox*>()) {
            if (box->isChecked() == (box->objectName() != right))
                continue;
            for (int tab = 0; tab < tabs.count(); ++tab) {
                if (tabs.widget(tab)->isAncestorOf(box))
                    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {},
                                      tabs.tabBar()->tabRect(tab).center());
            }
            rightsWindow.click(box->objectName());
        }
        rightsWindow.click("cmdUpdateUser");
        EXPECT_THAT(messages.take(), ElementsAre("i: User rights updated"));
    }

    /// Sara at a workstation, logged on through the log-on window.
    void logOnAsSara(Workstation& workstation) {
        auto& mainWindow = dynamic_cast<frmMDIKorvelsZANT&>(*workstation.session.workspace->window());
        frmLogOn logOn(
            workstation.session, [&mainWindow] { mainWindow.ApplyUserRights(); }, [] {});
        logOn.show();
        Clerk(&logOn).type("sara\nsara\n\n");
        EXPECT_EQ(workstation.session.gUserName + '|' + workstation.session.gUserType, "SARA|COMMON USER");
    }
};
ON_BOTH_ENGINES(Rights);

TEST_P(Rights, ADeniedRightClosesEveryOtherWayToItsWindowModeAndReport) {
    denyOnly("");
    {
        Workstation sara{database};
        logOnAsSara(sara);
        for (const Path& path : paths())
            EXPECT_TRUE(path.reaches(sara)) << "with every right: " << path.way.toStdString();
    }

    // Each right in turn, and with it every path to what its menu item, or a menu above it, protects
    const QList<Path> all = paths();
    // Only its menu is looked at: a window keeps the rights that it was made with.
    Workstation menus{database};
    for (const RightsTab& tab : rightsTabs()) {
        for (const Right& right : tab.groups | std::views::join) {
            denyOnly(right.name);
            logOnAsSara(menus);
            const auto closed = [&](const QString& rightName) {
                const auto* item =
                    menus.session.workspace->window()->findChild<QAction*>(menuItemsOf({rightName}).last());
                return item && !item->isEnabled(); // RESTORE protects none
            };
            EXPECT_TRUE(closed(right.name) || right.name == QString("mnuURestore")) << right.name;

            QList<Path> closedPaths;
            std::ranges::copy_if(all, std::back_inserter(closedPaths),
                                 [&](const Path& path) { return closed(path.right); });
            if (closedPaths.isEmpty())
                continue;
            Workstation sara{database};
            logOnAsSara(sara);
            for (const Path& path : closedPaths)
                EXPECT_FALSE(path.reaches(sara)) << right.name << " by " << path.way.toStdString();
        }
    }
}

/// Somebody who tries the ways by which one user hands another a right.
struct Actor {
    QString name;
    const char* type;
    QStringList denied;

    QString password() const { return name == "ADMINISTRATOR" ? "CHANGEME" : name.toLower(); }
};

/// What each way gives an account made through CREATE ACCOUNT, and which of its users gets through it. The
/// table holds what the actor may do; every row is also checked against what he ends with.
class NoRightIsHandedOn : public BooksTest {
protected:
    NoRightIsHandedOn() {
        for (const Actor& actor : actors) {
            if (actor.name != "ADMINISTRATOR") {
                EXPECT_FALSE(createUser(db, {actor.name, actor.type}, actor.password()).refused());
            }
            EXPECT_FALSE(saveDeniedRights(db, actor.name, actor.denied).refused());
        }
        for (const User& user : {other, administrator})
            EXPECT_FALSE(createUser(db, user, "old").refused());
    }

    static void logOn(Workstation& workstation, const Actor& actor) {
        auto& mainWindow = dynamic_cast<frmMDIKorvelsZANT&>(*workstation.session.workspace->window());
        frmLogOn logOn(
            workstation.session, [&mainWindow] { mainWindow.ApplyUserRights(); }, [] {});
        logOn.show();
        Clerk(&logOn).type(actor.name + '\n' + actor.password() + "\n\n");
        ASSERT_EQ(workstation.session.gUserName, actor.name);
    }

    /// Through CREATE ACCOUNT with no balance, as who may not open balances makes every account.
    void createAccount(Workstation& actor, const QString& code, const QString& name) {
        ASSERT_TRUE(openedAt(actor, "mnuPPartyInfo", "frmPartyInfo"));
        actor.fill({{"mskPartyCode", code}, {"txtPartyName", name}});
        if (actor.widget("txtBalance").isEnabled())
            actor.fill("txtBalance", "0");
        actor.click("cmdPartySave");
        EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has added successfully"));
        actor.press(Qt::Key_F4, Qt::ControlModifier);
    }

    /// Whether the account now has a balance.
    bool modifyBalance(Workstation& actor, const Actor& who, const QString& name) {
        actor.choose("mnuPModifyBalance");
        if (actor.activeWindow() == "frmIdentification")
            actor.type(who.name + '\n' + who.password() + "\n\n");
        if (actor.activeWindow() == "frmOpeningBalance") {
            actor.fill({{"cmbMPartyName", name}, {"txtMBalance", "500"}});
            actor.click("cmdModifyBalance");
        }
        return hasBalance(name);
    }

    bool openBalance(Workstation& actor, const QString& name) {
        actor.press(Qt::Key_F4, Qt::ControlModifier);
        if (openedAt(actor, "mnuPOpeningBalance", "frmOpeningBalance")) {
            actor.fill({{"cmbPartyName", name}, {"txtBalance", "500"}});
            actor.click("cmdOpeningBalance");
        }
        return hasBalance(name);
    }

    /// Through CHANGE PASSWORD; whether the password is now the new one.
    bool changePassword(Workstation& actor, const Actor& who, const QString& user, const QString& password) {
        actor.press(Qt::Key_F4, Qt::ControlModifier);
        if (!openedAt(actor, "mnuUChangePassword", "frmUser"))
            return false;
        actor.fill({{"txtUserName", user}, {"txtNewPassword", password}, {"txtConfirmPassword", password}});
        if (actor.widget("txtOldPassword").isEnabled())
            actor.fill("txtOldPassword", who.password());
        actor.click("cmdChangePassword");
        return !identify(db, user, password).refused();
    }

    /// Through CREATE NEW USER; whether he has been made.
    bool makeUser(Workstation& actor, const QString& user, const char* type) {
        actor.press(Qt::Key_F4, Qt::ControlModifier);
        if (!openedAt(actor, "mnuUNewUser", "frmUser") || !actor.widget("cmdNewUser").isEnabled())
            return false;
        actor.fill({{"txtNewUser", user}, {"txtPassword", user.toLower()}});
        actor.click(type == administratorType ? "optAdministrator" : "optCommonUser");
        actor.click("cmdNewUser");
        return !identify(db, user, user.toLower()).refused();
    }

    /// The guarded items that the user gets through: a common user passes no identification and makes no
    /// user, whatever his rights say.
    QStringList guardedItemsOf(const QString& name) {
        const std::optional<User> user = identifiedAs(name);
        const QStringList denied = deniedMenuItems(db, name, clerk.session.menu);
        QStringList items;
        for (const char* item : {"mnuUUpdateUser", "mnuUClosingDate", "mnuPModifyBalance", "mnuUNewUser"}) {
            if (!denied.contains(item) && user->isAdministrator())
                items << item;
        }
        if (!denied.contains("mnuPOpeningBalance"))
            items << "mnuPOpeningBalance";
        return items;
    }

    std::optional<User> identifiedAs(const QString& name) {
        const QStringList type = query("SELECT UserType FROM tblLogon WHERE UserName = ?", {name});
        return type.size() == 1 ? std::optional(User{name, type.front()}) : std::nullopt;
    }

    bool hasBalance(const QString& name) {
        return query("SELECT PartyBalance FROM tblPartyBalance WHERE PartyName = ? AND VoucherNo = 0",
                     {name}) != QStringList{"0"};
    }

    /// Whose passwords the actors try to set: a common user and an administrator, both with every right.
    const User other{"BILAL", commonUserType};
    const User administrator{"ASIF", administratorType};
    const std::vector<Actor> actors{
        {"SARA", commonUserType, {}},
        {"ADMINISTRATOR", administratorType, {}},
        {"UMAR", administratorType, {"mnuUUpdateUser"}},
        {"CAMRAN", administratorType, {"mnuUClosingDate"}},
        {"MOIN", administratorType, {"mnuPModifyBalance"}},
        {"NADIR", administratorType, {"mnuUNewUser"}},
        {"OWAIS", administratorType, {"mnuPOpeningBalance"}},
    };
};
ON_BOTH_ENGINES(NoRightIsHandedOn);

TEST_P(NoRightIsHandedOn, ByAnyWayToAnotherUser) {
    // Whether CHANGE PASSWORD sets his own, a common user's and an administrator's password, and whether
    // CREATE NEW USER makes a common user and an administrator.
    using Ways = std::array<bool, 5>;
    // clang-format off
    const std::map<QString, Ways> mayDo{
        {"SARA",          {true, false, false, false, false}},
        {"ADMINISTRATOR", {true, true,  true,  true,  true}},
        {"UMAR",          {true, false, false, true,  true}},
        {"CAMRAN",        {true, true,  false, true,  true}},
        {"MOIN",          {true, true,  false, true,  true}},
        {"NADIR",         {true, true,  false, false, false}},
        {"OWAIS",         {true, false, false, true,  true}},
    };
    // clang-format on
    for (const Actor& actor : actors) {
        SCOPED_TRACE(actor.name.toStdString());
        Workstation workstation{database};
        logOn(workstation, actor);
        const QString by = "BY " + actor.name;
        const QString common = actor.name + "COMMON";
        const QString made = actor.name + "ADMIN";
        const Ways done{changePassword(workstation, actor, actor.name, actor.password()),
                        changePassword(workstation, actor, other.name, by),
                        changePassword(workstation, actor, administrator.name, by),
                        makeUser(workstation, common, commonUserType),
                        makeUser(workstation, made, administratorType)};
        messages.take();
        EXPECT_EQ(done, mayDo.at(actor.name));

        // Whoever's password he knows now, he may do what that user may.
        const QStringList own = guardedItemsOf(actor.name);
        for (const auto& [known, name] :
             {std::pair{done[1], other.name}, std::pair{done[2], administrator.name},
              std::pair{done[3], common}, std::pair{done[4], made}}) {
            for (const QString& item : known ? guardedItemsOf(name) : QStringList())
                EXPECT_TRUE(own.contains(item)) << name.toStdString() << " may use " << item.toStdString();
        }
    }
    // The last administrator who manages the users is still reached by his own password.
    EXPECT_FALSE(identify(db, "ADMINISTRATOR", "CHANGEME").refused());
}

TEST_P(NoRightIsHandedOn, ByAnyWayToBalances) {
    // Whether the actor gives an account made by CREATE ACCOUNT its first balance by MODIFY BALANCE, and by
    // OPENING BALANCE.
    const std::map<QString, std::pair<bool, bool>> mayGive{
        {"SARA", {false, true}},   {"ADMINISTRATOR", {true, true}}, {"UMAR", {true, true}},
        {"CAMRAN", {true, true}},  {"MOIN", {false, true}},         {"NADIR", {true, true}},
        {"OWAIS", {false, false}},
    };
    int number = 0;
    for (const Actor& actor : actors) {
        SCOPED_TRACE(actor.name.toStdString());
        Workstation workstation{database};
        logOn(workstation, actor);
        const QString modified = QString("18-10-%1").arg(++number, 3, 10, QChar('0'));
        const QString opened = QString("18-10-%1").arg(++number, 3, 10, QChar('0'));
        createAccount(workstation, modified, actor.name + " MODIFIED");
        createAccount(workstation, opened, actor.name + " OPENED");
        messages.take();

        const bool viaModify = modifyBalance(workstation, actor, actor.name + " MODIFIED");
        const bool viaOpening = openBalance(workstation, actor.name + " OPENED");
        messages.take();
        EXPECT_EQ(std::pair(viaModify, viaOpening), mayGive.at(actor.name));
        // Nobody gives a balance who may not open one.
        if (viaModify || viaOpening) {
            EXPECT_FALSE(actor.denied.contains("mnuPOpeningBalance"));
        }
    }
}

} // namespace
} // namespace qorb::test
