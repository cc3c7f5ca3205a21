#pragma once

#include <QString>

class QWidget;

namespace qorb {

/// Asks where a file is to be saved. It does not ask about replacing one: the caller must never do so.
struct SaveDialog {
    /// The chosen path; empty when the user cancels.
    QString ask(QWidget* parent) const;

    QString title;
    /// "Backups (*.bak)"
    QString filter;
    /// Given to a name that is typed without one.
    QString suffix;
    QString folder;
    QString fileName;
};

} // namespace qorb
