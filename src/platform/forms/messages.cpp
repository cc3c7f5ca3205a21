#include "platform/forms/messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

namespace qorb {
namespace {

/// What the user does in an open message box only answers it.
int openBoxes = 0;

bool isTyping(const QKeyEvent& event) {
    const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool movesOn = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab ||
                         event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
                         event.key() == Qt::Key_Escape;
    return plain && !movesOn && !event.text().isEmpty();
}

/// One thing that the user does lasts until the program waits for him again with no message open.
class Failures final : public QObject {
public:
    static Failures& noted() {
        static auto* failures = [] {
            auto* created = new Failures(qApp);
            qApp->installEventFilter(created);
            return created;
        }();
        return *failures;
    }

    /// Returns whether the user is to be told.
    bool note() {
        if (m_failed)
            return false;
        m_failed = true;
        endSoon();
        if (m_onlyTyped && m_failedIn && m_failedIn == QApplication::focusWidget())
            return false;
        m_onlyTyped = true;
        m_failedIn = QApplication::focusWidget();
        return true;
    }
    bool failed() const { return m_failed; }

    void endSoon() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (openBoxes == 0)
                    m_failed = false;
            },
            Qt::QueuedConnection);
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_onlyTyped && openBoxes == 0 && !isTypingOn(*watched, *event))
            m_onlyTyped = false;
        return false;
    }

    bool isTypingOn(const QObject& watched, const QEvent& event) const {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            // A capital comes after a press of Shift alone.
            const bool isModifier = key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock;
            // Qt hands a key that a widget leaves on to its parents, so only its first stop counts.
            return &watched != QApplication::focusWidget() || isModifier ||
                   (&watched == m_failedIn && isTyping(key));
        }
        default:
            return true;
        }
    }

    bool m_failed = false;
    /// Since the last failure, the user has done nothing but type into this box.
    bool m_onlyTyped = false;
    QPointer<QWidget> m_failedIn;
};

int ask(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons,
                    parent ? parent->window() : nullptr);
    box.setTextFormat(Qt::PlainText); // a message may quote what was typed
    box.setContentsMargins(10, 10, 10, 4);
    box.setDefaultButton(defaultButton);
    ++openBoxes;
    const int answer = box.exec();
    if (--openBoxes == 0)
        Failures::noted().endSoon();
    return answer;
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

void showFailure(QWidget* parent, const QString& text) {
    if (Failures::noted().note())
        showCritical(parent, text);
}

bool hasFailed() {
    return Failures::noted().failed();
}

bool guarded(QWidget* parent, const std::function<void()>& action) {
    if (hasFailed())
        return false;
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        showFailure(parent, QString::fromUtf8(failure.what()));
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
