#include "platform/forms/form.h"

#include "platform/forms/boxes.h"
#include "platform/forms/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace qorb {
namespace {

void collectControls(QWidget& widget, std::vector<Control*>& controls);

void collectControls(const QLayout& layout, std::vector<Control*>& controls) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        if (item->widget())
            collectControls(*item->widget(), controls);
        else if (item->layout())
            collectControls(*item->layout(), controls);
    }
}

/// Adds the controls within `widget` that are not listed yet, in the order in which they were laid out.
void collectControls(QWidget& widget, std::vector<Control*>& controls) {
    if (auto* control = dynamic_cast<Control*>(&widget)) {
        if (std::ranges::find(controls, control) == controls.end())
            controls.push_back(control);
        return;
    }
    if (widget.layout())
        collectControls(*widget.layout(), controls);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            collectControls(*child, controls);
    }
}

/// Tab stops at the chosen option of a group only; the arrow keys reach the others.
bool isPassedOverOption(const QWidget& widget) {
    const auto* option = qobject_cast<const QRadioButton*>(&widget);
    if (!option || option->isChecked())
        return false;
    const auto others = option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(others, [](const QRadioButton* other) {
        return other->isChecked() && other->isEnabled() && !other->isHidden();
    });
}

/// A locked box shows a value, and a check box takes no typing: Enter passes both.
bool takesInput(const QWidget& widget) {
    if (qobject_cast<const QCheckBox*>(&widget))
        return false;
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
        return !box->isReadOnly();
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        return !list->lineEdit() || !list->lineEdit()->isReadOnly();
    return true;
}

} // namespace

Form::Form(const QString& name) {
    setObjectName(name);
}

bool Form::attempt(const Reaction& action) {
    // A change that an action makes runs its reactions inside that action. Their failure is the action's
    // and ends it: there is one message, and nothing goes on with half-filled boxes.
    if (m_reactionDepth > 0) {
        action();
        return true;
    }
    return attemptAlone(action);
}

bool Form::attemptAlone(const Reaction& action) {
    return attemptOnce(action, Kind::Action);
}

bool Form::attemptWhileTyping(const Reaction& action) {
    return m_reactionDepth > 0 ? attempt(action) : attemptOnce(action, Kind::Typing);
}

bool Form::attemptFromQt(const Reaction& action, bool typing) {
    return typing && m_reactionDepth == 0 ? attemptOnce(action, Kind::Typing) : attemptAlone(action);
}

bool Form::attemptKey(const Reaction& action) {
    return m_reactionDepth > 0 ? attempt(action) : attemptOnce(action, Kind::Key);
}

bool Form::attemptMove(const std::vector<Reaction>& reactions) {
    const auto all = [&reactions] {
        for (const Reaction& reaction : reactions)
            reaction();
    };
    if (m_reactionDepth > 0) {
        all();
        return true;
    }
    bool done = false;
    const bool ran = attemptOnce(
        [&] {
            all();
            done = true;
        },
        Kind::Move);
    if (ran && !done && std::ranges::find(m_missed, &reactions, &Missed::reactions) == m_missed.end()) {
        // An outage has put them off.
        Shown shown;
        for (Control* control : controlsInOrder()) {
            if (auto* box = dynamic_cast<EntryBox*>(control))
                shown.emplace_back(box, box->text());
        }
        m_missed.push_back({&reactions, std::move(shown)});
    }
    return ran;
}

bool Form::catchUp(Kind kind) {
    while (!m_missed.empty()) {
        // Run late, the reactions would fill the boxes that the clerk has typed in since he left the box:
        // what he typed stays. What they fill in the other boxes is as if they had run in time.
        Shown typed;
        Shown before;
        for (const auto& [box, text] : m_missed.front().shown) {
            before.emplace_back(box, box->text());
            if (box->text() != text)
                typed.emplace_back(box, box->text());
        }
        const auto keepTyped = [&typed] {
            for (const auto& [box, text] : typed) {
                if (box->text() != text)
                    box->setText(text);
            }
        };
        const auto passOn = [this, &before] {
            for (auto later = m_missed.begin() + 1; later != m_missed.end(); ++later) {
                for (std::size_t index = 0; index < before.size() && index < later->shown.size(); ++index) {
                    const auto& [box, text] = before[index];
                    if (later->shown[index].first == box && later->shown[index].second == text)
                        later->shown[index].second = box->text();
                }
            }
        };
        try {
            for (const Reaction& reaction : *m_missed.front().reactions)
                reaction();
        } catch (const Failure& failure) {
            keepTyped();
            if (failure.isOutage() && kind == Kind::Move)
                return false;
            if (!failure.isOutage()) { // told once; the box can be left again
                passOn();
                m_missed.erase(m_missed.begin());
            }
            throw;
        }
        keepTyped();
        passOn();
        m_missed.erase(m_missed.begin());
    }
    return true;
}

bool Form::attemptOnce(const Reaction& action, Kind kind) {
    // Leaving a box, entering the next and a button's checks are each attempted, and every one of them would
    // fail again when the database is out of reach. The first failure ends all that the user did.
    if (hasFailed())
        return holdAt({});
    const QScopedValueRollback deeper(m_reactionDepth, m_reactionDepth + 1);
    try {
        if (kind == Kind::Action || kind == Kind::Move)
            catchUp(kind);
        if (m_lookFirst && kind != Kind::Typing) {
            const std::function<bool()> look = std::exchange(m_lookFirst, {});
            try {
                if (look())
                    return holdAt({});
            } catch (const Failure& failure) {
                if (failure.isOutage()) // to look again once the database is back
                    m_lookFirst = look;
                throw;
            }
        }
        action();
        return true;
    } catch (const Failure& failure) {
        if (kind == Kind::Typing && failure.isOutage())
            return false;
        if (kind == Kind::Move && failure.isOutage())
            return true;
        showFailure(this, failure.message());
        return holdAt(failure.field());
    } catch (const std::exception& failure) {
        showFailure(this, QString::fromUtf8(failure.what()));
        return holdAt({});
    }
}

bool Form::refuse(const Refusal& refusal) {
    showCritical(this, refusal.message);
    return holdAt(refusal.field);
}

bool Form::holdAt(const QString& field) {
    ++m_objections;
    if (field.isEmpty())
        return false;
    for (Control* control : controlsInOrder()) {
        if (control->isHolding(field) && canTakeFocus(*control)) {
            setCurrent(*control);
            break;
        }
    }
    return false;
}

bool Form::refuse(const QString& message, Control& culprit) {
    return refuse({message, culprit.widget().objectName()});
}

void Form::inform(const QString& text) {
    showInformation(this, text);
}

bool Form::confirm(const QString& question) {
    return qorb::confirm(this, question);
}

void Form::setTabOrder(std::initializer_list<Control*> controls) {
    m_tabOrder = controls;
}

Control* Form::current() const {
    return dynamic_cast<Control*>(m_current.data());
}

std::vector<Control*> Form::controlsInOrder() const {
    std::vector<Control*> controls = m_tabOrder;
    collectControls(*const_cast<Form*>(this), controls);
    return controls;
}

bool Form::canTakeFocus(const Control& control) const {
    return control.widget().isEnabled() && control.widget().isVisibleTo(this);
}

Control* Form::neighbour(bool next, bool forInput) const {
    std::vector<Control*> controls = controlsInOrder();
    if (!next)
        std::ranges::reverse(controls);
    if (const auto here = std::ranges::find(controls, current()); here != controls.end())
        std::rotate(controls.begin(), here + 1, controls.end());

    const auto found = std::ranges::find_if(controls, [this, forInput](const Control* control) {
        const QWidget& widget = control->widget();
        const bool stops =
            (widget.focusPolicy() & Qt::TabFocus) || qobject_cast<const QRadioButton*>(&widget);
        return stops && canTakeFocus(*control) && !isPassedOverOption(widget) &&
               (!forInput || takesInput(widget));
    });
    return found == controls.end() ? nullptr : *found;
}

void Form::setCurrent(Control& control) {
    if (Control* previous = current(); previous && previous != &control)
        previous->showFocus(false);
    m_current = &control.widget();
    if (isVisible()) // a window that waits behind another must not take the keyboard
        m_current->setFocus(Qt::TabFocusReason);
    control.showFocus(true);
}

void Form::putFocus(Control& control) {
    ++m_objections;
    if (!canTakeFocus(control))
        return;
    const bool arrives = current() != &control;
    setCurrent(control);
    if (arrives)
        control.enter();
}

bool Form::leaveCurrent() {
    Control* left = current();
    if (!left || !canTakeFocus(*left))
        return true;
    const int objections = m_objections;
    left->reactToMove(left->m_leaveReactions);
    return objections == m_objections;
}

void Form::moveOn() {
    move(true);
}

void Form::moveBack() {
    move(false);
}

void Form::moveOnToInput() {
    move(true, /*forInput=*/true);
}

void Form::move(bool next, bool forInput) {
    // The way is looked up after leaving, because leaving a box may show or enable the next one.
    Control* target = leaveCurrent() ? neighbour(next, forInput) : nullptr;
    if (!target)
        return;
    setCurrent(*target);
    if (next || !qobject_cast<QAbstractButton*>(&target->widget())) // going back over a button is no attempt
        target->enter();
}

void Form::moveBackOnShift(Control& from, Control& target) {
    if (current() == &from && leaveCurrent())
        putFocus(target);
}

bool Form::followFocus() {
    auto* target = dynamic_cast<Control*>(focusWidget());
    if (!target || target == current() || m_reactionDepth > 0 || !canTakeFocus(*target))
        return true;
    if (!leaveCurrent()) {
        if (Control* holder = current())
            setCurrent(*holder);
        return false;
    }
    const int objections = m_objections;
    setCurrent(*target);
    target->enter();
    return objections == m_objections;
}

void Form::followFocusSoon() {
    if (focusWidget() != m_current)
        QMetaObject::invokeMethod(
            this, [this] { followFocus(); }, Qt::QueuedConnection);
}

void Form::restoreFocus() {
    Control* control = current();
    if (!control || !canTakeFocus(*control)) {
        if (control)
            control->showFocus(false);
        m_current = nullptr;
        control = neighbour(true, /*forInput=*/true);
        if (!control)
            control = neighbour(true);
    }
    if (control)
        setCurrent(*control);
}

bool Form::focusNextPrevChild(bool next) {
    // Controls take Tab themselves, so this is Qt moving off a control that was hidden or disabled.
    if (Control* target = isVisible() ? neighbour(next) : nullptr)
        setCurrent(*target);
    return true;
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isWindow() && !event->spontaneous())
        restoreFocus();
}

} // namespace qorb
