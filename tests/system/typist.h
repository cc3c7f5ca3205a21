#pragma once

#include "support/workstation.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace qorb::test {

/// A clerk without a mouse. Each control is reached by the keys that move on, so a test fails where the
/// keyboard cannot get there or a message comes up on the way.
class Typist {
public:
    /// The keys for each box. Without any, the box is only visited.
    using Entries = QList<std::pair<QString, QString>>;

    Typist(Workstation& workstation, Messages& messages) : m_at(&workstation), m_messages(messages) {}
    void moveTo(Workstation& workstation) { m_at = &workstation; }
    Workstation* operator->() const { return m_at; }

    void enter(const Entries& entries) {
        for (const auto& [box, keys] : entries) {
            reach(box);
            m_at->type(keys);
        }
    }

    /// With the arrow keys: at this speed a list would take the letters of two visits for one word.
    void pick(const QString& list, const QString& item) {
        reach(list);
        m_at->fill(list, item);
    }

    void goBackTo(const QString& control) {
        walkTo(control, [this](const QString&) { m_at->press(Qt::Key_Backtab); });
    }

    /// The window must answer with `confirmation` alone, or with nothing when that is empty.
    void push(const QString& button, const QString& confirmation = {}) {
        reach(button);
        m_at->type("\n");
        expect(confirmation, button);
    }

    void push(Qt::Key key, const QString& confirmation = {}) {
        m_at->press(key);
        expect(confirmation, "The key");
    }

    /// An option button, by the arrow keys from the one that is chosen.
    void select(const QString& option) {
        const auto& wanted = m_at->find<QAbstractButton>(option);
        for (const auto* each : wanted.parentWidget()->findChildren<QAbstractButton*>()) {
            if (each->autoExclusive() && each->isChecked() && each->isEnabled())
                reach(each->objectName());
        }
        walkTo(option, [&](const QString& from) {
            const QPoint way = wanted.pos() - m_at->widget(from).pos();
            m_at->press(way.y() > 0   ? Qt::Key_Down
                        : way.y() < 0 ? Qt::Key_Up
                        : way.x() > 0 ? Qt::Key_Right
                                      : Qt::Key_Left);
        });
        if (!wanted.isChecked())
            m_at->type(" ");
        if (!wanted.isChecked())
            throw Failure("The keyboard does not choose " + option);
    }

private:
    static constexpr int mostSteps = 40;

    void reach(const QString& control) {
        // Enter passes over a check box, which Tab reaches.
        const bool byTab = qobject_cast<const QCheckBox*>(&m_at->widget(control)) != nullptr;
        walkTo(control, [this, byTab](const QString& from) {
            const bool enterActs = from.startsWith("cmd") || from.startsWith("dg");
            m_at->type(enterActs || byTab ? "\t" : "\n");
        });
    }

    void walkTo(const QString& control, const std::function<void(const QString& from)>& step) {
        for (QStringList way; m_at->focused() != control;) {
            if (way.size() == mostSteps)
                throw Failure("The keyboard does not reach " + control + " but " + way.join(' '));
            way << m_at->focused();
            step(way.back());
            expect({}, "The way to " + control + " by " + way.join(' '));
        }
    }

    void expect(const QString& confirmation, const QString& cause) {
        const QString said = m_messages.take().join('\n');
        if (said != (confirmation.isEmpty() ? QString() : "i: " + confirmation))
            throw Failure(QString("%1 in %2 brought \"%3\"").arg(cause, m_at->activeWindow(), said));
    }

    Workstation* m_at;
    Messages& m_messages;
};

} // namespace qorb::test
