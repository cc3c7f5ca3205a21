/*
 * Prepares a temporary home before the application reads its environment, then runs the tests and
 * returns their result.
 */
#include "platform/forms/theme.h"
#include "support/environment.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    const QTemporaryDir home;
    qorb::test::keepApartFromUser(home);

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    qorb::applyTheme();
    return RUN_ALL_TESTS();
}
