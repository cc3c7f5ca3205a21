#pragma once

#include "core/period_window.h"

#include <QProgressBar>

namespace qorb::reports {

/// Closes the old year into opening balances. Its period is the new year.
class frmEndYearProcessing : public PeriodWindow {
public:
    explicit frmEndYearProcessing(Session& session);

private:
    QString question(const Period& newYear) const;
    void process();
    /// Inside the write's transaction. Returns the path of the backup.
    Outcome<QString> backUpAndClose(const Period& newYear);
    void showProgress(const QString& step, int percent);

    Label lblNotice{"lblNotice", "For the new year's database, restored from last year's backup."};
    Label lblStep{"lblStep"};
    QProgressBar pgbProcessing;
    Button cmdProcess{"cmdProcess", Picture::Process};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::reports
