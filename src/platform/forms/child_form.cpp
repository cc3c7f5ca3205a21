#include "platform/forms/child_form.h"

#include "platform/forms/boxes.h"
#include "platform/forms/theme.h"
#include "platform/forms/workspace.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QToolButton>

namespace qorb {
namespace {

void FormatTitleLabel(QLabel& label) {
    QFont font = label.font();
    font.setPixelSize(22);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setContentsMargins(24, 0, 24, 0);
    label.setFixedHeight(twips(570));
    paintBackground(label, colours::focus, Qt::white);
}

void CenterFrame(QBoxLayout& middle, Frame& frame) {
    middle.addWidget(&frame, 0, Qt::AlignCenter);
}

QToolButton* cornerImage(const QString& name, const QString& file, const QString& purpose) {
    auto* image = new QToolButton;
    image->setObjectName(name);
    image->setIcon(picture(file));
    image->setIconSize({twips(240), twips(240)});
    image->setToolTip(purpose);
    image->setAccessibleName(purpose);
    image->setAutoRaise(true);
    image->setFocusPolicy(Qt::NoFocus);
    return image;
}

/// Scroll bars appear only on a screen too small for the frame.
QScrollArea* scrolling(QLayout* content) {
    auto* middle = new QWidget;
    middle->setLayout(content);
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(middle);
    return area;
}

} // namespace

Frame::Frame(const Names& names, const QString& title) : m_title(new Label(names.titleLabel, title)) {
    setObjectName(names.outer);
    setFrameShape(QFrame::StyledPanel);
    paintBackground(*this, Qt::white);
    FormatTitleLabel(*m_title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(&panel(names.titleFrame, *m_title));
}

void Frame::setContent(const Item& content, int leastWidth) {
    QWidget& body = panel({}, content);
    body.layout()->setContentsMargins(14, 14, 14, 14);
    layout()->addWidget(&body);
    m_leastWidth = leastWidth;
}

QSize Frame::sizeHint() const {
    return QFrame::sizeHint().expandedTo({std::max(m_leastWidth, 380), 0});
}

ChildForm::ChildForm(Workspace& workspace, const QString& name, const QString& caption)
    : Form(name), m_workspace(workspace), imgMinimize(cornerImage("imgMinimize", "minimize", "Minimize")),
      m_frameLayout(new QHBoxLayout) {
    setWindowTitle(caption);
    paintBackground(*this, colours::desk);

    QToolButton* imgCancel = cornerImage("imgCancel", "close", "Close (Ctrl+F4)");
    connect(imgCancel, &QToolButton::clicked, this, &ChildForm::unload);
    connect(imgMinimize, &QToolButton::clicked, this, &ChildForm::minimize);

    auto* corners = new QHBoxLayout;
    corners->setContentsMargins(4, 2, 4, 0);
    corners->addWidget(imgMinimize);
    corners->addStretch();
    corners->addWidget(imgCancel);

    m_frameLayout->setContentsMargins(6, 0, 6, 6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(corners);
    layout->addWidget(scrolling(m_frameLayout));
}

Frame& ChildForm::addFrame(const QString& title, const Frame::Names& names) {
    Frame& frame = *m_frames.emplace_back(new Frame(names, title));
    CenterFrame(*m_frameLayout, frame);
    return frame;
}

void ChildForm::showOnly(Frame& frame) {
    frame.show();
    for (Frame* other : m_frames) {
        if (other != &frame)
            other->hide();
    }
}

void ChildForm::hideMinimizeImage() {
    imgMinimize->hide();
}

QString ChildForm::minimizedCaption() const {
    const auto visible =
        std::ranges::find_if(m_frames, [](const Frame* frame) { return !frame->isHidden(); });
    if (!m_minimizedCaption.isEmpty())
        return m_minimizedCaption;
    return visible == m_frames.end() ? windowTitle() : (*visible)->title();
}

void ChildForm::open() {
    m_workspace.bringToFront(*this);
}

void ChildForm::hide() {
    m_workspace.takeOffScreen(*this);
}

void ChildForm::unload() {
    if (!m_mayUnload || m_mayUnload())
        m_workspace.unload(*this);
}

void ChildForm::minimize() {
    m_workspace.minimize(*this);
}

void ChildForm::activate() {
    restoreFocus();
    // The reactions bring the lists up to date with what other windows have done meanwhile, but what the
    // boxes show is the clerk's, and stays. Put back in order, each box's reactions follow it as before.
    // The first activation shows the window as it begins.
    const bool returning = std::exchange(m_wasActive, true) && m_keepsWhatIsShown;
    std::vector<std::pair<EntryBox*, QString>> shown;
    for (Control* control : controlsInOrder()) {
        if (auto* box = dynamic_cast<EntryBox*>(control); box && !box->isEmpty() && returning)
            shown.emplace_back(box, box->text());
    }
    attempt([this, &shown] {
        for (const Reaction& reaction : m_activateReactions)
            reaction();
        for (const auto& [box, text] : shown) {
            if (box->text() != text)
                box->setText(text);
        }
    });
}

} // namespace qorb
