#pragma once

#include "dbmanager/manager.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/splash_form.h"

#include <QProgressBar>

namespace qorb::dbmanager {

/// Chooses a server and an accounting year, and creates that database or brings it up to date.
class frmVOSK : public SplashForm {
public:
    explicit frmVOSK(Settings settings);

private:
    Manager chosenManager() const;
    void listDatabases();
    void process();
    void manageDatabase();
    /// Where a new database goes, without ".mdf". The file's name becomes the database's.
    QString askForNewDatabase(const Manager& manager);
    void showProgress(int thousandths);

    const Settings m_settings;

    DropDownList cmbType{"cmbType"};
    DropDownList cmbServer{"cmbServer"};
    ComboBox cmbDataBase{"cmbDataBase"};
    Button cmdProcess{"cmdProcess", Picture::Process};
    Button cmdEnd{"cmdEnd", Picture::Exit};
    Label Label2{"Label2", "LOADING"};
    Label lblManageDatabase{"lblManageDatabase", "0%"};
    QProgressBar ProgressBar1;
};

} // namespace qorb::dbmanager
