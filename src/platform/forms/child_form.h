#pragma once

#include "platform/forms/arrangement.h"
#include "platform/forms/form.h"

#include <QFrame>

class QToolButton;

namespace qorb {

class Workspace;

/// An outer frame of a child window: a title bar over its content.
class Frame : public QFrame {
public:
    struct Names {
        QString outer = "frOuter";
        QString titleFrame = "frTitle";
        QString titleLabel = "lblTitle";
    };

    Frame(const Names& names, const QString& title);

    /// The frame is as wide as its content needs, and at least `leastWidth` pixels.
    void setContent(const Item& content, int leastWidth = 0);
    void setTitle(const QString& title) { m_title->setText(title); }
    QString title() const { return m_title->text(); }

    QSize sizeHint() const override;

private:
    QLabel* m_title;
    int m_leastWidth = 0;
};

/// A borderless window that fills the workspace, with its frames in the middle and the minimize and close
/// images in its corners. Its constructor is its load; the workspace owns it until it is unloaded.
class ChildForm : public Form {
public:
    /// Shows the window in front, restored if it was minimized. The activation reactions run unless it was
    /// the active window already. An opener sets the mode before this, and calls focus() before or after.
    void open();
    /// Takes the window off the screen as it is; open() shows it again.
    void hide();
    /// Ends the window. The next use makes a new one.
    void unload();
    void minimize();

    /// What the window is called while it is minimized.
    QString minimizedCaption() const;

protected:
    ChildForm(Workspace& workspace, const QString& name, const QString& caption);

    /// Frames share the middle of the window, so only one of them should be visible.
    Frame& addFrame(const QString& title, const Frame::Names& names = {});
    void showOnly(Frame& frame);

    /// Runs whenever this becomes the active child window, but not when a message box closes over it.
    void onActivate(Reaction reaction) { m_activateReactions.push_back(std::move(reaction)); }
    /// Is asked before every unloading, and keeps the window as it is by returning false.
    void onUnload(std::function<bool()> mayUnload) { m_mayUnload = std::move(mayUnload); }
    /// Without it the window is minimized under the title of its visible frame.
    void setMinimizedCaption(const QString& caption) { m_minimizedCaption = caption; }
    /// For wide windows, which can only be closed.
    void hideMinimizeImage();
    /// Coming back, the window shows what its activation reactions show, rather than what it showed: for a
    /// window that loads a stored record afresh.
    void showAfreshOnReturn() { m_keepsWhatIsShown = false; }

private:
    friend class Workspace;

    void activate();

    Workspace& m_workspace;
    QToolButton* imgMinimize;
    QBoxLayout* m_frameLayout;
    std::vector<Frame*> m_frames;
    std::vector<Reaction> m_activateReactions;
    std::function<bool()> m_mayUnload;
    bool m_keepsWhatIsShown = true;
    bool m_wasActive = false;
    QString m_minimizedCaption;
};

} // namespace qorb
