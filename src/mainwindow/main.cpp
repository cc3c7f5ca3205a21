#include "core/about_window.h"
#include "mainwindow/program.h"
#include "platform/files/private_files.h"
#include "platform/forms/messages.h"
#include "platform/forms/theme.h"

#include <QApplication>

namespace {

/// Forms and commands show their own failures. This is for one that gets past them, which must not take
/// the program and what was typed with it.
class Application final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& failure) {
            const auto show = [text = QString::fromUtf8(failure.what())] {
                qorb::showCritical(activeWindow(), text);
            };
            QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
            return true;
        }
    }
};

std::optional<qorb::Settings> loadSettings() {
    try {
        return qorb::Settings::load();
    } catch (const qorb::Failure& failure) {
        qCritical("%s", failure.what());
        qorb::showCritical(nullptr, failure.message());
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv) {
    qorb::keepNewFilesToOwner();
    const Application application(argc, argv);
    Application::setApplicationName(qorb::productName);
    Application::setApplicationVersion(QORB_VERSION);
    Application::setQuitOnLastWindowClosed(false); // there is none for a moment between two of them
    qorb::applyTheme();

    std::optional<qorb::Settings> settings = loadSettings();
    if (!settings)
        return EXIT_FAILURE;
    const qorb::Program program(std::move(*settings), &Application::exit);
    return Application::exec();
}
