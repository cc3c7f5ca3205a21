#pragma once

#include "platform/forms/child_form.h"

#include <map>
#include <typeindex>

class QStackedLayout;

namespace qorb {

/// The part of the main window in which the child windows lie on top of each other, with a bar of the
/// minimized ones below. Ctrl+F4 closes the active window and Ctrl+F6 brings the next one to the front.
class Workspace : public QWidget {
public:
    Workspace();

    /// The one window of this class, made from `arguments` on first use. It is not shown before open().
    template <class Window, class... Arguments>
    Window& instance(Arguments&&... arguments) {
        if (Window* window = loaded<Window>())
            return *window;
        auto* window = new Window(std::forward<Arguments>(arguments)...);
        adopt(typeid(Window), *window);
        return *window;
    }

    /// Null when the window is not loaded.
    template <class Window>
    Window* loaded() const {
        const auto found = m_instances.find(typeid(Window));
        return found == m_instances.end() ? nullptr : static_cast<Window*>(found->second);
    }

    /// The window in front; null when there is none.
    ChildForm* active() const { return m_onScreen.empty() ? nullptr : m_onScreen.back(); }

private:
    friend class ChildForm;

    void adopt(std::type_index type, ChildForm& window);
    void bringToFront(ChildForm& window);
    void takeOffScreen(ChildForm& window);
    void minimize(ChildForm& window);
    void unload(ChildForm& window);
    void showActive();
    void removeFromBar(ChildForm& window);

    QStackedLayout* m_stack;
    QWidget* m_background;
    QWidget* m_bar;
    std::map<std::type_index, ChildForm*> m_instances;
    /// From back to front.
    std::vector<ChildForm*> m_onScreen;
    std::map<ChildForm*, QWidget*> m_minimized;
};

} // namespace qorb
