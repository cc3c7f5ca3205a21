#pragma once

#include "core/child_window.h"

// A trading title is a name under which the business issues and numbers its documents.

namespace qorb::sales {

/// One box for a title, with OK and Cancel.
class TitlePrompt : public ChildWindow {
protected:
    using ChildWindow::ChildWindow;

    void arrange(const QString& title, QWidget& box, Reaction onOkay);

private:
    Button cmdOkay{"cmdOkay", Picture::Okay};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

class frmAddTitleName : public TitlePrompt {
public:
    explicit frmAddTitleName(Session& session);

private:
    void add();

    TextBox txtTitleName{"txtTitleName", 50, UpperNoQuoteKey};
};

/// Chooses the title under which documents are printed from now on.
class frmTitleName : public TitlePrompt {
public:
    explicit frmTitleName(Session& session);

private:
    void choose();

    ComboBox cmbTitleName{"cmbTitleName"};
};

} // namespace qorb::sales
