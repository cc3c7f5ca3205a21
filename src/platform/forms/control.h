#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <vector>

namespace qorb {

class Form;

using Reaction = std::function<void()>;
/// Returns true when it has dealt with the key.
using KeyReaction = std::function<bool(const QKeyEvent&)>;

/// What every control of a form has: reactions, a caption for messages, and its share in the form's focus.
/// Enter moves on from every control but buttons and grids, to the next that takes input. What a reaction
/// throws becomes a message.
class Control {
public:
    Q_DISABLE_COPY_MOVE(Control)

    /// The user has come to this control, or focus() was called.
    void onEnter(Reaction reaction) { m_enterReactions.push_back(std::move(reaction)); }
    /// The user has gone on to another control of the form. Calling focus() from here holds them back.
    /// A message box, an open list or a switch to another window is not leaving.
    void onLeave(Reaction reaction) { m_leaveReactions.push_back(std::move(reaction)); }
    /// The value has changed, by the user or by code.
    void onChange(Reaction reaction) { m_changeReactions.push_back(std::move(reaction)); }
    void onKey(KeyReaction reaction) { m_keyReactions.push_back(std::move(reaction)); }
    void onKey(Qt::Key key, Reaction reaction);

    /// Puts the focus here. The control that had it is not asked: only the user's moves count as leaving.
    void focus();

    /// Names the field that this control shows, so that a Refusal or Failure about it brings the focus here.
    /// A control that names none holds its name without the prefix: txtPartyName holds "PartyName".
    void holds(const QString& field) { m_fields << field; }
    bool isHolding(const QString& field) const;

    /// The control's label, for a message: "PARTY NAME".
    QString caption() const;
    QWidget& widget() const { return m_widget; }
    /// Null until the control has been laid out.
    Form* form() const;

protected:
    Control(QWidget& widget, const QString& name);
    virtual ~Control() = default;

    /// Returns true when the event is used up.
    bool intercept(QEvent& event);
    /// Returns false when a reaction failed.
    bool react(const std::vector<Reaction>& reactions);
    /// For the reactions to coming and going, which an outage puts off rather than holding the user back.
    bool reactToMove(const std::vector<Reaction>& reactions);
    void reactToChange();
    /// For what Qt signals, even when code caused it: a failure must not be thrown back through Qt.
    /// With `typing`, a change that a key made: then, as for typing, a look-up takes no keys.
    void reactFromQt(const Reaction& reaction, bool typing = false);
    void reactFromQt() {
        reactFromQt([this] { reactToChange(); }, m_typing);
    }
    /// Refuses what the control holds: throws a Failure that brings the focus here.
    [[noreturn]] void refuse(const QString& message) const;

    virtual void showFocus(bool /*focused*/) {}

    /// A key is being pressed in the control.
    bool m_typing = false;
    virtual void enter() { reactToMove(m_enterReactions); }
    virtual void pressEnter();

private:
    friend class Form;

    bool interceptKey(Form& form, const QKeyEvent& event);

    QWidget& m_widget;
    QStringList m_fields;
    std::vector<Reaction> m_enterReactions;
    std::vector<Reaction> m_leaveReactions;
    std::vector<Reaction> m_changeReactions;
    std::vector<KeyReaction> m_keyReactions;
};

/// A Qt widget made a Control.
template <class Widget>
class ControlOf : public Widget, public Control {
protected:
    explicit ControlOf(const QString& name) : Control(*static_cast<Widget*>(this), name) {}

    bool event(QEvent* event) override {
        if (intercept(*event))
            return true;
        const bool typing = std::exchange(m_typing, m_typing || event->type() == QEvent::KeyPress);
        const bool used = Widget::event(event);
        m_typing = typing;
        return used;
    }
};

/// Shift pressed and released alone in `control` takes the focus back to `target`. Shift with a letter types
/// the capital, and Shift+Tab goes back as in every box.
void FocusOnShiftKey(Control& control, Control& target);

} // namespace qorb
