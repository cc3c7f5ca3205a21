#include "stock/consumable_controls.h"

namespace qorb::stock {
namespace {

const QStringList kinds{inkKind, "PLATE", "BLANKET", "DEVELOPER"};

QString controlName(const QString& prefix, const QString& kind) {
    return prefix + kind.front() + kind.mid(1).toLower() + "Stock";
}

} // namespace

// KindOptions

KindOptions::KindOptions(const QString& prefix, const QString& chosen) {
    for (const QString& kind : kinds)
        m_options.emplace_back(controlName(prefix, kind), kind + " STOCK", kind == chosen);
}

Item KindOptions::arranged(const QString& frameName, int columns) {
    return panel(frameName, options(std::vector<Item>(m_options.begin(), m_options.end()), columns));
}

QString KindOptions::kind() const {
    return kinds.value(std::ranges::find_if(m_options, &OptionButton::isChecked) - m_options.begin());
}

void KindOptions::choose(const QString& kind) {
    m_options.at(kinds.indexOf(kind)).setChecked(true);
}

void KindOptions::onChosen(const Reaction& reaction) {
    for (OptionButton& option : m_options) {
        option.onChange([&option, reaction] {
            if (option.isChecked())
                reaction();
        });
    }
}

// KindButtons

KindButtons::KindButtons(Session& session, KindOptions& options, const QString& prefix, Picture picture,
                         const QString& caption) {
    for (const QString& kind : kinds) {
        Button& button = m_buttons.emplace_back(controlName(prefix, kind), picture, caption);
        button.onClick([&session, kind] { session.gStockItem = kind; });
        options.onChosen([&button, &options, kind] { button.setVisible(options.kind() == kind); });
        if (options.kind() != kind)
            button.hide();
    }
}

Item KindButtons::arranged(const QString& frameName, Button& cancel) {
    std::vector<Item> all(m_buttons.begin(), m_buttons.end());
    all.emplace_back(cancel);
    return panel(frameName, buttons(all));
}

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
    cmbPartyCode.setItems(accountCodesByName(db));
    cmbPartyName.setItemsShowingFirst(allAccountNames(db));
}

} // namespace qorb::stock
