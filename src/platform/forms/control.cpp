#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/messages.h"

namespace qorb {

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
    const bool wentBackOnShift = std::exchange(form.m_wentBackOnShift, false);
    for (const KeyReaction& reaction : m_keyReactions) {
        bool used = true;
        form.attempt([&] { used = reaction(event); });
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
        else if (!wentBackOnShift) // or Shift+Tab would go back twice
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
    form()->moveOn();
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

void Control::reactFromQt(const Reaction& reaction) {
    if (Form* form = this->form())
        form->attemptAlone(reaction);
    else
        guarded(&m_widget, reaction);
}

void Control::refuse(const QString& message) const {
    throw Failure(message, m_widget.objectName());
}

void FocusOnShiftKey(Control& control, Control& target) {
    control.onKey([&target](const QKeyEvent& event) {
        if (event.key() != Qt::Key_Shift && event.modifiers() != Qt::ShiftModifier)
            return false;
        target.form()->moveBackOnShift(target, event.key() == Qt::Key_Shift);
        return true;
    });
}

} // namespace qorb
