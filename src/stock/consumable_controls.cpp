/*
 * Builds the controls for choosing a consumable from one table of kinds, whose order ties each
 * option to its kind. Choosing an option shows that kind's action button and runs the reactions a
 * window has added, which usually refill the brands. A new brand in turn refills the types. The
 * kind also goes to session.gStockItem, when brands are listed and when an action button is
 * clicked, and that value stands in while no option is chosen.
 */
#include "stock/consumable_controls.h"

#include <algorithm>

namespace qorb::stock {
namespace {

struct ControlNames {
    QString option;
    QString button;
};

// The word is what the Item column of the stock tables holds, so changing one would lose sight of
// the batches stored under it.
struct Kind {
    QString word;
    QString caption;
    QString reportCaption;
    ControlNames entry;
    ControlNames view;

    const ControlNames& namesOn(KindPanel kindPanel) const {
        return kindPanel == KindPanel::View ? view : entry;
    }
};

// clang-format off
const std::vector<Kind> kinds{
    {inkKind, "INK STOCK", "INK STOCK REPORT",
     {"optInkStock", "cmdInkStock"}, {"optViewInkStock", "cmdViewInkStock"}},
    {"PLATE", "PLATE STOCK", "PLATE STOCK REPORT",
     {"optPlateStock", "cmdPlateStock"}, {"optViewPlateStock", "cmdViewPlateStock"}},
    {"BLANKET", "BLANKET STOCK", "BLANKET STOCK REPORT",
     {"optBlanketStock", "cmdBlanketStock"}, {"optViewBlanketStock", "cmdViewBlanketStock"}},
    {"DEVELOPER", "DEVELOPER STOCK", "DEVELOPER STOCK REPORT",
     {"optDeveloperStock", "cmdDeveloperStock"}, {"optViewDeveloperStock", "cmdViewDeveloperStock"}},
};
// clang-format on

std::size_t placeOf(const QString& kind) {
    // For a word that is not in the table this is the size of the table, so at() throws
    // std::out_of_range in the callers.
    return std::ranges::find(kinds, kind, &Kind::word) - kinds.begin();
}

} // namespace

QString reportCaptionOf(const QString& kind) {
    return kinds.at(placeOf(kind)).reportCaption;
}

// KindOptions

KindOptions::KindOptions(KindPanel kindPanel, const QString& chosen) : m_kindPanel(kindPanel) {
    // Options are made in the order of the table, and kind() relies on that. A deque never moves
    // its elements when it grows at the end, so references to the options stay good.
    for (const Kind& kind : kinds)
        m_options.emplace_back(kind.namesOn(kindPanel).option, kind.caption, kind.word == chosen);
}

Item KindOptions::arranged(const QString& frameName, int columns) {
    return panel(frameName, options(std::vector<Item>(m_options.begin(), m_options.end()), columns));
}

QString KindOptions::kind() const {
    // The place of the checked option is its place in the table: the third of them, at index 2,
    // gives "BLANKET".
    const auto chosen = std::ranges::find_if(m_options, &OptionButton::isChecked);
    return chosen == m_options.end() ? QString() : kinds.at(chosen - m_options.begin()).word;
}

void KindOptions::choose(const QString& kind) {
    m_options.at(placeOf(kind)).setChecked(true);
}

void KindOptions::onChosen(const Reaction& reaction) {
    // An option that is switched off changes too, so the check limits the reaction to the one
    // switched on. Each option keeps its own copy of the reaction.
    for (OptionButton& option : m_options) {
        option.onChange([&option, reaction] {
            if (option.isChecked())
                reaction();
        });
    }
}

// KindButtons

KindButtons::KindButtons(Session& session, KindOptions& options, Picture picture, const QString& caption) {
    for (const Kind& each : kinds) {
        const QString& kind = each.word;
        Button& button = m_buttons.emplace_back(each.namesOn(options.kindPanel()).button, picture, caption);
        // This is added in the constructor, ahead of what onClick() adds later, so those reactions
        // find gStockItem already set. The kind is captured as a copy.
        button.onClick([&session, kind] { session.gStockItem = kind; });
        options.onChosen([&button, &options, kind] { button.setVisible(options.kind() == kind); });
        // onChosen() reports only later choices, so the buttons of the other kinds have to be
        // hidden here at the start.
        if (options.kind() != kind)
            button.hide();
    }
}

Item KindButtons::arranged(const QString& frameName, Button& cancel) {
    std::vector<Item> all(m_buttons.begin(), m_buttons.end());
    all.emplace_back(cancel);
    return panel(frameName, buttons(all));
}

// Every button gets the same reaction, which can tell the kind from gStockItem or from the
// options.
void KindButtons::onClick(const Reaction& reaction) {
    for (Button& button : m_buttons)
        button.onClick(reaction);
}

// BrandLists

BrandLists::BrandLists(Session& session, Holder holder, const KindOptions& options, ComboBox& brand,
                       ComboBox& type)
    : m_session(session), m_holder(holder), m_options(options), m_brand(brand), m_type(type) {
    brand.onChange([this] { FillTypeCombo(); });
}

QString BrandLists::kind() const {
    return m_options.kind().isEmpty() ? m_session.gStockItem : m_options.kind();
}

void BrandLists::FillBrandCombo() {
    showBrands(brandsOf(m_session.db(), m_holder, kind()));
}

void BrandLists::FillEmployeeBrandCombo(const QString& employeeCode) {
    showBrands(brandsOfEmployee(m_session.db(), employeeCode, kind()));
}

void BrandLists::showBrands(const QStringList& brands) {
    // With no option chosen kind() is gStockItem itself, and this changes nothing.
    m_session.gStockItem = kind();
    m_brand.setItemsShowingFirst(brands);
    FillTypeCombo(); // two kinds may begin with the same brand
}

void BrandLists::FillTypeCombo() {
    m_type.setItemsShowingFirst(typesOf(m_session.db(), m_holder, kind(), m_brand.text()));
}

// EmployeeLists

EmployeeLists::EmployeeLists(Session& session) {
    keepInStep(session, cmbPartyName, cmbPartyCode, UnknownCode::ClearsName);
}

void EmployeeLists::listAllAccounts(db::Connection& db) {
    // The codes go in first, so that they are already listed when the first name is shown and the
    // code box follows it.
    cmbPartyCode.setItems(accountCodesByName(db));
    cmbPartyName.setItemsShowingFirst(allAccountNames(db));
}

} // namespace qorb::stock
