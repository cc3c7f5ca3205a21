#pragma once

#include "platform/values/value.h"

#include <QPointer>
#include <QWidget>
#include <gmock/gmock.h>

#include <deque>

class QDialog;

namespace qorb::test {

/// Answers every message box as it opens, and keeps its text. A message that the test never takes fails it.
class Messages : public QObject {
public:
    Messages();
    ~Messages() override;

    /// The texts since the last call. Those with the information icon begin with "i: ", questions with "?: ".
    QStringList take() { return std::exchange(m_texts, {}); }
    /// The next question is answered Yes; without this it gets its default button.
    void answerYes() { ++m_yeses; }
    /// Is called on the next dialog that is not a message box, and has to end it.
    void onNextDialog(std::function<void(QDialog&)> action) { m_dialogActions.push_back(std::move(action)); }

    /// Is called for every message.
    std::function<void()> onMessage;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void answer(QDialog& dialog);

    QStringList m_texts;
    int m_yeses = 0;
    std::deque<std::function<void(QDialog&)>> m_dialogActions;
};

/// Works a window with real key and mouse events. Controls are found by name, the visible ones first; one
/// that is missing, hidden or disabled fails the test.
class Clerk {
public:
    explicit Clerk(QWidget* window = nullptr) : m_window(window) {}
    void workIn(QWidget& window) { m_window = &window; }

    /// Types into whatever has the focus. "\n" is Enter, "\t" Tab, "\b" Backspace and "\x1b" Esc.
    void type(const QString& keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void paste(const QString& text);
    /// Clicks into the box and types over what it holds. A drop-down list is moved to that item.
    void fill(const QString& name, const QString& text);
    /// Several boxes, in order.
    void fill(const std::vector<std::pair<QString, QString>>& entries);
    void click(const QString& name);
    void doubleClickRow(const QString& grid, int row);

    /// Of a box, a label or a button.
    QString text(const QString& name) const;
    QStringList items(const QString& combo) const;
    /// The visible cells of each row, joined by "|".
    QStringList rows(const QString& grid) const;
    /// The name of the control with the focus.
    QString focused() const;
    /// False also when there is no such control.
    bool sees(const QString& name) const;

    QWidget& widget(const QString& name) const;
    template <class Widget>
    Widget& find(const QString& name) const {
        return dynamic_cast<Widget&>(widget(name));
    }

    /// Saves a picture of the window as <name>.png when QORB_PICTURES names a folder.
    void photograph(const QString& name) const;

protected:
    /// Lets the window finish what an event began, and gives it the keyboard back as a window manager would.
    void settle() const;

private:
    QWidget& usable(const QString& name) const;
    QWidget& keyReceiver() const;

    QPointer<QWidget> m_window;
};

/// Where pictures and PDFs are kept to be looked at; empty when nobody wants them.
QString picturePath(const QString& file);

} // namespace qorb::test
