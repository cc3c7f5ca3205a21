/*
 * Keeps the child windows in a stack that shows one page at a time, and decides which. m_onScreen
 * orders the windows that are open, m_minimized pairs the minimized ones with their buttons in the
 * bar, and m_instances finds the loaded ones by class. showActive() reads the front window afresh
 * from m_onScreen, so that list must be up to date before the call.
 */
#include "platform/forms/workspace.h"

#include "platform/forms/theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QSvgRenderer>

namespace qorb {
namespace {

// The picture keeps its own size, centred, so a small workspace cuts off its edges.
class Background final : public QWidget {
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRect place({}, m_picture.defaultSize());
        place.moveCenter(rect().center());
        m_picture.render(&painter, place);
    }

    QSvgRenderer m_picture{QString(":/pictures/desk.svg")};
};

} // namespace

Workspace::Workspace() : m_stack(new QStackedLayout), m_background(new Background), m_bar(new QWidget) {
    // With no window open the keyboard rests here, and not in a window that is out of sight.
    m_background->setFocusPolicy(Qt::ClickFocus);
    // The first page added becomes the current one and stays so while windows are added, until
    // showActive() changes it.
    m_stack->addWidget(m_background);

    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(6, 4, 6, 4);
    barLayout->setAlignment(Qt::AlignLeft);
    paintBackground(*m_bar, colours::tint);
    // Ignoring the width that the buttons ask for keeps many minimized windows from forcing the
    // workspace wider.
    m_bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_bar->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(m_stack, 1);
    layout->addWidget(m_bar);

    new QShortcut(Qt::CTRL | Qt::Key_F4, this, this, [this] {
        if (active())
            active()->unload();
    });
    new QShortcut(Qt::CTRL | Qt::Key_F6, this, this, [this] {
        // Minimized windows come back first. With none left the rearmost window comes forward, so
        // repeated presses go round them all: A, B, C becomes B, C, A.
        if (!m_minimized.empty())
            bringToFront(*m_minimized.begin()->first);
        else if (active())
            bringToFront(*m_onScreen.front());
    });
}

// The window joins the stack but not m_onScreen, so active() does not return it before
// bringToFront().
void Workspace::adopt(std::type_index type, ChildForm& window) {
    m_instances.emplace(type, &window);
    m_stack->addWidget(&window);
}

void Workspace::bringToFront(ChildForm& window) {
    if (active() == &window)
        return window.restoreFocus();
    removeFromBar(window);
    // Removed before it is added again, so that a window stands in the list only once.
    std::erase(m_onScreen, &window);
    m_onScreen.push_back(&window);
    showActive();
}

void Workspace::takeOffScreen(ChildForm& window) {
    // Must be read before the window leaves the list, for active() changes with it.
    const bool wasActive = active() == &window;
    removeFromBar(window);
    std::erase(m_onScreen, &window);
    if (wasActive)
        showActive();
}

void Workspace::minimize(ChildForm& window) {
    // This also removes a button left from before, so a window never has two.
    takeOffScreen(window);
    // A single "&" would mark a shortcut letter; a doubled one shows as "&".
    auto* button = new QPushButton(window.minimizedCaption().replace('&', "&&"));
    button->setObjectName(window.objectName() + "Minimized");
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, &window, &ChildForm::open);
    m_minimized.emplace(&window, button);
    m_bar->layout()->addWidget(button);
    m_bar->show();
}

void Workspace::unload(ChildForm& window) {
    // From here on loaded() gives null, and instance() makes a new window even while this one
    // awaits its deletion.
    std::erase_if(m_instances, [&](const auto& instance) { return instance.second == &window; });
    takeOffScreen(window);
    m_stack->removeWidget(&window);
    window.setObjectName({}); // its successor may be there before it is gone
    window.deleteLater();
}

void Workspace::showActive() {
    // The focus is parked first, or Qt would hand it round the controls of both windows.
    m_background->setFocus();
    m_stack->setCurrentWidget(active() ? active() : m_background);
    if (active())
        active()->activate();
    else
        m_background->setFocus();
}

void Workspace::removeFromBar(ChildForm& window) {
    if (auto entry = m_minimized.extract(&window)) {
        // The button is hidden at once because its deletion waits for the event loop, which also
        // keeps it alive if its own click led here.
        entry.mapped()->hide();
        entry.mapped()->setObjectName({});
        entry.mapped()->deleteLater();
    }
    m_bar->setVisible(!m_minimized.empty());
}

} // namespace qorb
