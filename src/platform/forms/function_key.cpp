/*
 * Binds function keys within a frame to reactions, buttons or a list of lines. A key becomes a
 * shortcut whose reaction runs through Form::attempt(), so that a failure in it ends as a message.
 * Where several buttons share a key, one event filter watches them, and the test that decides
 * which caption names the key also decides which button it clicks.
 */
#include "platform/forms/function_key.h"

#include <QEvent>
#include <QShortcut>

namespace qorb {
namespace {

/// Keeps the key's name in the caption of the one button that it clicks, as buttons show, hide and change.
class KeyedButtons final : public QObject {
public:
    // Reads the bare captions once, so the buttons need their final text before this; recaption()
    // builds on these copies.
    KeyedButtons(Form& form, Qt::Key key, std::vector<Button*> buttons)
        : QObject(&form), m_name(" (" + QKeySequence(key).toString() + ')'), m_buttons(std::move(buttons)) {
        for (Button* button : m_buttons) {
            m_captions.push_back(button->text());
            button->installEventFilter(this);
        }
        recaption();
    }

    Button* usable() const {
        // Their frame is on the screen whenever the key can be pressed.
        const auto found = std::ranges::find_if(
            m_buttons, [](const Button* button) { return button->isEnabled() && !button->isHidden(); });
        return found == m_buttons.end() ? nullptr : *found;
    }

private:
    // A button gets these events for its own show(), hide() and setEnabled(), even while its
    // window is hidden. Returning false lets the button handle them too.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::ShowToParent || type == QEvent::HideToParent || type == QEvent::EnabledChange)
            recaption();
        return false;
    }

    void recaption() {
        const Button* named = usable();
        for (std::size_t index = 0; index < m_buttons.size(); ++index) {
            // With Modify and Save on F4 and only Save usable, the captions become "Modify" and
            // "Save (F4)".
            const QString caption = m_captions[index] + (m_buttons[index] == named ? m_name : QString());
            if (m_buttons[index]->text() != caption)
                m_buttons[index]->setText(caption);
        }
    }

    QString m_name;
    std::vector<Button*> m_buttons;
    std::vector<QString> m_captions;
};

} // namespace

void onFunctionKey(Form& form, QWidget& frame, Qt::Key key, Reaction reaction) {
    auto* shortcut = new QShortcut(
        key, &frame, &form, [&form, reaction = std::move(reaction)] { form.attempt(reaction); },
        Qt::WidgetWithChildrenShortcut);
    // A key held down acts once.
    shortcut->setAutoRepeat(false);
}

void giveFunctionKey(Form& form, QWidget& frame, Qt::Key key, Button& button) {
    giveFunctionKey(form, frame, key, {&button});
}

void giveFunctionKey(Form& form, QWidget& frame, Qt::Key key, std::initializer_list<Button*> buttons) {
    if (buttons.size() == 1) {
        Button& button = **buttons.begin();
        button.setText(button.text() + " (" + QKeySequence(key).toString() + ')');
        onFunctionKey(form, frame, key, [&button] {
            // The shortcut belongs to the frame and still fires when the button is hidden, where
            // click() alone would go through.
            if (button.isVisible() && button.isEnabled())
                button.click();
        });
        return;
    }
    const auto* keyed = new KeyedButtons(form, key, buttons);
    onFunctionKey(form, frame, key, [keyed] {
        if (Button* button = keyed->usable())
            button->click();
    });
}

void offerLines(Form& form, QWidget& frame, Grid& lines) {
    lines.pickOnClick();
    lines.setToolTip("F8 comes here, Enter picks a line");
    onFunctionKey(form, frame, Qt::Key_F8, [&lines] {
        if (!lines.rows().empty())
            lines.focus();
    });
}

} // namespace qorb
