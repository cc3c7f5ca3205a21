#include "platform/forms/buttons.h"

#include "platform/forms/theme.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>

namespace qorb {
namespace {

struct Look {
    const char* file;
    const char* caption;
};

/// In the order of Picture.
constexpr std::array<Look, 14> looks{{
    {"save", "SAVE"},
    {"modify", "MODIFY"},
    {"delete", "DELETE"},
    {"cancel", "CANCEL"},
    {"new", "NEW"},
    {"add", "ADD"},
    {"add-party", "ADD PARTY"},
    {"print", "PRINT"},
    {"view", "VIEW"},
    {"search", "SEARCH"},
    {"okay", "OK"},
    {"process", "PROCESS"},
    {"log-on", "LOG ON"},
    {"exit", "EXIT"},
}};

/// Every key but those that move the focus or belong to a shortcut.
bool actsAsClick(const QKeyEvent& event) {
    const bool movesFocus = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    const bool isModifier = event.key() >= Qt::Key_Shift && event.key() <= Qt::Key_ScrollLock;
    const bool isShortcut = event.modifiers() & (Qt::AltModifier | Qt::MetaModifier);
    return !movesFocus && !isModifier && !isShortcut && !event.isAutoRepeat();
}

} // namespace

bool allPass(const std::vector<Check>& checks) {
    return std::ranges::all_of(checks, [](const Check& check) { return check(); });
}

Button::Button(const QString& name, Picture kind, const QString& caption) : ControlOf(name) {
    const Look& look = looks.at(static_cast<std::size_t>(kind));
    const QString words = caption.isEmpty() ? look.caption : caption;
    setText(' ' + QString(words).replace('&', "&&"));
    setToolTip(words);
    setAccessibleName(words);
    setIcon(picture(look.file));
    setIconSize({16, 16});
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    if (kind == Picture::Cancel || kind == Picture::Exit)
        setFocusPolicy(Qt::TabFocus);

    connect(this, &QPushButton::clicked, this, [this] {
        reactFromQt([this] {
            if (allPass(m_checks))
                react(m_clickReactions);
        });
    });
}

void Button::onClick(std::vector<Check> clickChecks, Reaction reaction) {
    onClick([clickChecks = std::move(clickChecks), reaction = std::move(reaction)] {
        if (allPass(clickChecks))
            reaction();
    });
}

void Button::clickOnAnyKey() {
    onKey([this](const QKeyEvent& event) {
        if (!actsAsClick(event))
            return false;
        click();
        return true;
    });
}

void Button::makeSmall() {
    setText({});
    setFixedSize(26, 24);
    setFocusPolicy(Qt::NoFocus);
}

QSize Button::sizeHint() const {
    return (QPushButton::sizeHint() + QSize(10, 0)).expandedTo({twips(1350), 30});
}

void Button::enter() {
    Control::enter();
    react({[this] { allPass(m_checks); }});
}

void Button::keyPressEvent(QKeyEvent* event) {
    // Qt would let the arrow keys wander to other controls, past the reactions of the form.
    if (event->key() < Qt::Key_Left || event->key() > Qt::Key_Down)
        QPushButton::keyPressEvent(event);
}

void Button::focusInEvent(QFocusEvent* event) {
    // A message that came up during a press has taken the release, and the button would stay down.
    if (event->reason() == Qt::ActiveWindowFocusReason && QGuiApplication::mouseButtons() == Qt::NoButton)
        setDown(false);
    QPushButton::focusInEvent(event);
}

} // namespace qorb
