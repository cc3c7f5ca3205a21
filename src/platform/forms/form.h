#pragma once

#include "platform/forms/control.h"
#include "platform/values/outcome.h"

#include <QPointer>

namespace qorb {

/// A widget that holds controls. It keeps its own idea of which control the user is in, because Qt also
/// moves the focus for message boxes, open lists and hidden widgets, and none of that is leaving a box.
class Form : public QWidget {
public:
    explicit Form(const QString& name);

    /// Runs `action`. What it throws becomes a critical message, and the focus goes to the control that
    /// holds the failure's field. Once a failure has ended what the user is doing, nothing more of it runs.
    /// Returns whether it ran through.
    bool attempt(const Reaction& action);

    /// `look` runs before the next thing that the user does here, and again while it fails because the
    /// database is out of reach. When it returns true it has dealt with what the user did, which then does
    /// not run.
    void lookFirst(std::function<bool()> look) { m_lookFirst = std::move(look); }

    /// Shows the refusal's message and puts the focus on its field. Always false, for a check to return.
    bool refuse(const Refusal& refusal);
    bool refuse(const QString& message, Control& culprit);

    /// Shows the refusal if the outcome is one.
    template <class T>
    [[nodiscard]] bool refused(const Outcome<T>& outcome) {
        return outcome.refused() && !refuse(outcome.refusal());
    }

    void inform(const QString& text);
    [[nodiscard]] bool confirm(const QString& question);

    /// The order of Tab and Enter. Without it they follow the layout; controls left out come last.
    void setTabOrder(std::initializer_list<Control*> controls);

    /// The focus moves as Tab and Shift+Tab would move it, with the reactions of both controls.
    void moveOn();
    void moveBack();

protected:
    /// Gives the focus to the control the user was in, or else to the first.
    void restoreFocus();
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class Control;
    friend void FocusOnShiftKey(Control&, Control&);

    /// Like attempt(), but a failure ends here even inside another action.
    bool attemptAlone(const Reaction& action);
    /// For the reactions to what the user types. A look-up must not take his keys: when the database is out
    /// of reach the typing goes on undisturbed, and the message comes with what he does next that needs it.
    bool attemptWhileTyping(const Reaction& action);
    bool attemptOnce(const Reaction& action, bool typing);
    /// Counts an objection, and puts the focus on the control that holds the field, if any. Always false.
    bool holdAt(const QString& field);

    Control* current() const;
    std::vector<Control*> controlsInOrder() const;
    Control* neighbour(bool next) const;
    bool canTakeFocus(const Control& control) const;

    void setCurrent(Control& control);
    void putFocus(Control& control);
    bool leaveCurrent();
    void move(bool next);
    /// Unless the user has left `from` meanwhile.
    void moveBackOnShift(Control& from, Control& target);
    /// Catches up with a move that Qt made, for the mouse. Returns false when it was turned back.
    bool followFocus();
    void followFocusSoon();

    QPointer<QWidget> m_current;
    std::vector<Control*> m_tabOrder;
    /// Counts the calls of focus() and the failures, by which a reaction is seen to have objected.
    int m_objections = 0;
    int m_reactionDepth = 0;
    std::function<bool()> m_lookFirst;
};

} // namespace qorb
