#include "platform/forms/theme.h"
#include "robustness/worker.h"
#include "support/environment.h"

#include <QApplication>

/// In place of the other test programs' main(), because this one also starts itself as a workstation.
int main(int argc, char** argv) {
    using namespace qorb::test;
    const QTemporaryDir home;
    keepApartFromUser(home);

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    qorb::applyTheme();
    const std::optional<Shift> shift = Shift::from(QApplication::arguments().mid(1));
    return shift ? work(*shift) : RUN_ALL_TESTS();
}
