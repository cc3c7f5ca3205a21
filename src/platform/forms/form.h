#pragma once

#include "platform/forms/control.h"
#include "platform/values/outcome.h"

#include <QPointer>

namespace qorb {

class EntryBox;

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
    /// As Enter moves it: on to the next control that takes input, past locked boxes and check boxes.
    void moveOnToInput();

protected:
    /// Gives the focus to the control the user was in, or else to the first that takes input.
    void restoreFocus();
    std::vector<Control*> controlsInOrder() const;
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
    /// For what Qt changes by itself: while a key is pressed, as for typing.
    bool attemptFromQt(const Reaction& action, bool typing);
    /// For the reactions to a key. Most keys are typing that the reactions let pass, which must not bring
    /// back what an outage put off: a key that a reaction takes is an action, and its failure is told.
    bool attemptKey(const Reaction& action);
    /// For the reactions to leaving a box and coming to the next. When the database is out of reach the
    /// focus still moves on, so that what is typed next lands where it was meant; the reactions run again
    /// before the next move, and before the next action, which brings the one message of the outage.
    bool attemptMove(const std::vector<Reaction>& reactions);
    enum class Kind { Action, Key, Move, Typing };
    bool attemptOnce(const Reaction& action, Kind kind);
    /// Runs the reactions that an outage put off. Returns false when the database is still out of reach
    /// during a move; in an action that failure is thrown. What the clerk has typed over since stays.
    bool catchUp(Kind kind);
    /// Counts an objection, and puts the focus on the control that holds the field, if any. Always false.
    bool holdAt(const QString& field);

    Control* current() const;
    /// With `forInput`, only controls that take input: no locked box or check box.
    Control* neighbour(bool next, bool forInput = false) const;
    bool canTakeFocus(const Control& control) const;

    void setCurrent(Control& control);
    void putFocus(Control& control);
    bool leaveCurrent();
    void move(bool next, bool forInput = false);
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
    using Shown = std::vector<std::pair<EntryBox*, QString>>;
    /// Reactions to moves that an outage put off, by the list that they come from, with what the boxes
    /// showed when they were put off.
    struct Missed {
        const std::vector<Reaction>* reactions;
        Shown shown;
    };
    std::vector<Missed> m_missed;
};

} // namespace qorb
