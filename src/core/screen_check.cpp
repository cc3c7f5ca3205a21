/*
 * Stores the primary screen's width in physical pixels and, if it is under 1024, asks xrandr for
 * 1024x768 on X11. A logical width of 960 at ratio 2 counts as 1920, so nothing is changed.
 */
#include "core/screen_check.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

namespace qorb {
namespace {

constexpr QSize leastScreen(1024, 768);

void ChangeScreenResolution(int width, int height) {
    if (QGuiApplication::platformName() != "xcb")
        return;
    QProcess xrandr;
    xrandr.start("xrandr", {"--size", QString("%1x%2").arg(width).arg(height)});
    xrandr.waitForFinished(5'000);
}

} // namespace

void CheckScreenResolution(Session& session) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    session.gScreenWidth = qRound(screen.size().width() * screen.devicePixelRatio());
    if (session.gScreenWidth < leastScreen.width())
        ChangeScreenResolution(leastScreen.width(), leastScreen.height());
}

} // namespace qorb
