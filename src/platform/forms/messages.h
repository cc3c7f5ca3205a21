#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qorb {

/// For refusals and failures.
void showCritical(QWidget* parent, const QString& text);
/// For completed actions.
void showInformation(QWidget* parent, const QString& text);
/// Yes or No, with No the default.
[[nodiscard]] bool confirm(QWidget* parent, const QString& question);

/// Runs `action`; whatever it throws becomes a critical message. Returns whether it ran through.
bool guarded(QWidget* parent, const std::function<void()>& action);

/// Shows the hourglass for as long as it lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace qorb
