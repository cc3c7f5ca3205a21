#include "support/environment.h"

namespace qorb::test {
namespace {

/// The off-screen platform remarks on every window call that it cannot honour.
void quietPlatform(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void keepApartFromUser(const QTemporaryDir& home) {
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
}

} // namespace qorb::test
