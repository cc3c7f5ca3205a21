#pragma once

#include "core/child_window.h"
#include "stock/consumable_book.h"

#include <deque>

// The pieces that the consumable-stock windows are made of. Several of them can be open at once, so each goes
// by the kind that its own options show; gStockItem is only the kind that was chosen last.

namespace qorb::stock {

inline const QString inkKind = "INK";
inline const QString brandMissing = "Brand name is missing, please select brand name";

/// One window has the options and buttons twice, so there are two sets of names for them.
enum class KindPanel { Entry, View };

/// "INK STOCK REPORT" for "INK"
QString reportCaptionOf(const QString& kind);

/// An option for each kind.
class KindOptions {
public:
    explicit KindOptions(KindPanel kindPanel, const QString& chosen = inkKind);

    KindPanel kindPanel() const { return m_kindPanel; }
    Item arranged(const QString& frameName, int columns);
    /// Empty while no option is chosen.
    QString kind() const;
    void choose(const QString& kind);
    void onChosen(const Reaction& reaction);

private:
    KindPanel m_kindPanel;
    std::deque<OptionButton> m_options;
};

/// An action button for each kind, of which only the chosen kind's shows.
class KindButtons {
public:
    KindButtons(Session& session, KindOptions& options, Picture picture, const QString& caption = {});

    Item arranged(const QString& frameName, Button& cancel);
    /// Runs after gStockItem has become the button's kind.
    void onClick(const Reaction& reaction);

private:
    std::deque<Button> m_buttons;
};

/// Keeps a type list filled with the types of the brand in a brand box.
class BrandLists {
public:
    BrandLists(Session& session, Holder holder, const KindOptions& options, ComboBox& brand, ComboBox& type);
    Q_DISABLE_COPY_MOVE(BrandLists)

    /// Makes the chosen kind the current one, lists its brands and shows the first.
    void FillBrandCombo();
    /// The same for the brands that one employee holds.
    void FillEmployeeBrandCombo(const QString& employeeCode);
    Consumable chosen() const { return {kind(), m_brand.text(), m_type.text()}; }

private:
    QString kind() const;
    void showBrands(const QStringList& brands);
    void FillTypeCombo();

    Session& m_session;
    Holder m_holder;
    const KindOptions& m_options;
    ComboBox& m_brand;
    ComboBox& m_type;
};

/// An employee's name and code, both picked from lists.
struct EmployeeLists {
    explicit EmployeeLists(Session& session);

    /// Lists every account and shows the first.
    void listAllAccounts(db::Connection& db);

    DropDownList cmbPartyName{"cmbPartyName"};
    DropDownList cmbPartyCode{"cmbPartyCode"};
};

} // namespace qorb::stock
