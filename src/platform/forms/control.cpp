#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/messages.h"

namespace qorb {
namespace {

/// Sees Shift pressed and released with no other key, click or move of the focus between.
class LoneShift : public QObject {
public:
    LoneShift(QWidget& box, Reaction released) : QObject(&box), m_released(std::move(released)) {
        box.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const bool shift = key.key() == Qt::Key_Shift && !key.isAutoRepeat();
            if (type == QEvent::KeyPress && !key.isAutoRepeat())
                m_alone = shift && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            else if (shift && std::exchange(m_alone, false))
                m_released();
        } else if (type == QEvent::FocusOut || type == QEvent::MouseButtonPress) {
            m_alone = false;
        }
        return false;
    }

    Reaction m_released;
    bool m_alone = false;
};

} // namespace

Control::Control(QWidget& widget, const QString& name) : m_widget(widget) {
    widget.setObjectName(name);
}

void Control::onKey(Qt::Key key, Reaction reaction) {
    onKey([key, reaction = std::move(reaction)](const QKeyEvent& event) {
        const bool wanted = event.key() == key || (key == Qt::Key_Return && event.key() == Qt::Key_Enter);
        if (wanted)
            reaction();
        return wanted;
    });
}

void Control::focus() {
    Q_ASSERT_X(form(), "Control::focus", "the control has not been laid out");
    form()->putFocus(*this);
}

bool Control::isHolding(const QString& field) const {
    const QString name = m_widget.objectName();
    return field == name || (m_fields.isEmpty() ? field == name.mid(3) : m_fields.contains(field));
}

QString Control::caption() const {
    const QString label = m_widget.accessibleName();
    return label.isEmpty() ? m_widget.objectName().mid(3).toUpper() : label;
}

Form* Control::form() const {
    for (QWidget* parent = m_widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = dynamic_cast<Form*>(parent))
            return form;
    }
    return nullptr;
}

bool Control::intercept(QEvent& event) {
    const QEvent::Type type = event.type();
    // Under X11 a box claims Ctrl+U for wiping its text, which would keep that key from the menus.
    if (type == QEvent::ShortcutOverride)
        return static_cast<QKeyEvent&>(event).matches(QKeySequence::DeleteCompleteLine);

    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && !pressed)
        return false;
    Form* form = this->form();
    if (!form || !m_widget.isEnabled())
        return false;

    if (type == QEvent::FocusIn) {
        form->followFocusSoon();
        return false;
    }
    // Input that was meant for this control must not reach it when a reaction has turned the user back.
    if (!form->followFocus())
        return true;
    return !pressed && interceptKey(*form, static_cast<QKeyEvent&>(event));
}

bool Control::interceptKey(Form& form, const QKeyEvent& event) {
    for (const KeyReaction& reaction : m_keyReactions) {
        bool used = true;
        form.attemptKey([&] { used = reaction(event); });
        if (used)
            return true;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;

    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier))
            form.moveOn();
        else
            form.moveBack();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event.isAutoRepeat()) // a held key must not run through the form and save it
            pressEnter();
        return true;
    default:
        return false;
    }
}

void Control::pressEnter() {
    form()->moveOnToInput();
}

bool Control::react(const std::vector<Reaction>& reactions) {
    const auto all = [&] {
        for (const Reaction& reaction : reactions)
            reaction();
    };
    if (Form* form = this->form())
        return form->attempt(all);
    all();
    return true;
}

bool Control::reactToMove(const std::vector<Reaction>& reactions) {
    if (Form* form = this->form())
        return form->attemptMove(reactions);
    return react(reactions);
}

void Control::reactToChange() {
    Form* form = this->form();
    if (!m_typing || !form) {
        react(m_changeReactions);
        return;
    }
    form->attemptWhileTyping([this] {
        for (const Reaction& reaction : m_changeReactions)
            reaction();
    });
}

void Control::reactFromQt(const Reaction& reaction, bool typing) {
    if (Form* form = this->form())
        form->attemptFromQt(reaction, typing);
    else
        guarded(&m_widget, reaction);
}

void Control::refuse(const QString& message) const {
    throw Failure(message, m_widget.objectName());
}

void FocusOnShiftKey(Control& control, Control& target) {
    new LoneShift(control.widget(), [&control, &target] {
        if (Form* form = control.form())
            form->moveBackOnShift(control, target);
    });
}

} // namespace qorb
