#include "dbmanager/command_line.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QORB_VERSION);
    return qorb::dbmanager::runUnattended(QCoreApplication::arguments());
}
