#include "platform/forms/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace qorb {
namespace {

int ask(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons,
                    parent ? parent->window() : nullptr);
    box.setTextFormat(Qt::PlainText); // a message may quote what was typed
    box.setContentsMargins(10, 10, 10, 4);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void showCritical(QWidget* parent, const QString& text) {
    ask(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void showInformation(QWidget* parent, const QString& text) {
    ask(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool confirm(QWidget* parent, const QString& question) {
    return ask(parent, QMessageBox::Critical, question, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No) == QMessageBox::Yes;
}

bool guarded(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        showCritical(parent, QString::fromUtf8(failure.what()));
        return false;
    }
}

Hourglass::Hourglass() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace qorb
