#pragma once

#include "core/child_window.h"
#include "core/rights_table.h"

namespace qorb {

/// Ticks the menu items that a user may use. A change takes effect at that user's next write, and his menus
/// follow at his next log-on.
class frmUserRights : public ChildWindow {
public:
    explicit frmUserRights(Session& session);

    /// Shows the user's stored rights.
    void GetRules(const QString& userName);

private:
    QWidget& groupOfBoxes(const std::vector<Right>& rights);
    void save();

    Label lblRightsUser{"lblRightsUser"};
    Button cmdUpdateUser{"cmdUpdateUser", Picture::Save, "UPDATE"};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
    /// By their places in a stored list.
    std::map<int, CheckBox*> m_boxes;
    /// Whose rights the boxes show. gRightsUserName may move on to another user meanwhile.
    QString m_userName;
    /// That user's type and rights, as the boxes were filled or last saved.
    HeldDocument m_held;
};

} // namespace qorb
