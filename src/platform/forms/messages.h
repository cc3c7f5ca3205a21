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

/// For what was thrown. One thing that the user does gets one such message however many of its reactions
/// fail, and typing on in the box where a failure came counts as more of the same thing.
void showFailure(QWidget* parent, const QString& text);
/// A failure has ended what the user is doing: the rest of it stays undone, for nothing to go on half done.
bool hasFailed();

/// Runs `action` unless hasFailed(); whatever it throws becomes a failure's message. Returns whether it ran
/// through.
bool guarded(QWidget* parent, const std::function<void()>& action);

/// Shows the hourglass for as long as it lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace qorb
