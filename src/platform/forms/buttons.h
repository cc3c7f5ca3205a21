#pragma once

#include "platform/forms/control.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace qorb {

/// Passes, or shows its message, puts the focus back and returns false.
using Check = std::function<bool()>;

/// Runs the checks in order, up to the first that fails.
bool allPass(const std::vector<Check>& checks);

enum class Picture {
    Save,
    Modify,
    Delete,
    Cancel,
    New,
    Add,
    AddParty,
    Print,
    View,
    Search,
    Okay,
    Process,
    LogOn,
    Exit
};

/// A picture button. Without a caption it gets the picture's usual one.
/// A click on Cancel or Exit leaves the focus where it is, so that no box can hold the user back.
class Button : public ControlOf<QPushButton> {
public:
    Button(const QString& name, Picture picture, const QString& caption = {});

    /// The checks run in order when the focus reaches the button, and again before each click. The first
    /// that fails ends the attempt.
    void checks(std::vector<Check> checks) { m_checks = std::move(checks); }
    void onClick(Reaction reaction) { m_clickReactions.push_back(std::move(reaction)); }
    /// These checks run after the others, and only on a click.
    void onClick(std::vector<Check> clickChecks, Reaction reaction);
    /// Not only Enter and Space click the button, but every key that does not move the focus.
    void clickOnAnyKey();

    /// Shrinks the button to its picture, to stand beside a box. Tab passes over it.
    void makeSmall();

    QSize sizeHint() const override;

protected:
    void enter() override;
    void pressEnter() override { click(); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::vector<Check> m_checks;
    std::vector<Reaction> m_clickReactions;
};

/// An option button or a check box. Its change reactions run when it is ticked and when it is cleared.
template <class Widget>
class Toggle : public ControlOf<Widget> {
public:
    Toggle(const QString& name, const QString& caption, bool checked = false) : ControlOf<Widget>(name) {
        this->setText(QString(caption).replace('&', "&&"));
        this->setAccessibleName(caption);
        this->setChecked(checked);
        QObject::connect(this, &QAbstractButton::toggled, this, [this] { this->reactFromQt(); });
    }
};

/// Options exclude each other within one options() or panel().
using OptionButton = Toggle<QRadioButton>;
using CheckBox = Toggle<QCheckBox>;

} // namespace qorb
