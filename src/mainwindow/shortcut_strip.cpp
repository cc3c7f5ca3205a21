#include "mainwindow/shortcut_strip.h"

#include "mainwindow/menu_table.h"
#include "platform/forms/theme.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QMenuBar>
#include <QPainter>

namespace qorb {
namespace {

/// A picture over a caption.
class StripLabel final : public QAbstractButton {
public:
    StripLabel(const ShortcutLabel& label, QAction& menuItem) {
        setObjectName(label.name);
        setText(label.caption);
        setIcon(picture(label.picture));
        setToolTip(menuItem.text());
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus); // the user stays in the box of the open window
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        setMinimumHeight(pictureSize + captionHeight);
        setMaximumHeight(58);

        connect(this, &QAbstractButton::clicked, &menuItem, &QAction::trigger);
        connect(&menuItem, &QAction::enabledChanged, this, &QWidget::setEnabled);
    }

private:
    static constexpr int pictureSize = 20;
    static constexpr int captionHeight = 16;

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!isEnabled())
            painter.setOpacity(0.4);
        else if (isDown() || underMouse())
            painter.fillRect(rect(), isDown() ? colours::focus.darker(120) : colours::focus);

        const int top = (height() - pictureSize - captionHeight) / 2 + 1;
        icon().paint(&painter, 0, top, width(), pictureSize);
        QFont bold = font();
        bold.setBold(true);
        bold.setPixelSize(11);
        painter.setFont(bold);
        painter.setPen(Qt::white);
        painter.drawText(0, top + pictureSize, width(), captionHeight, Qt::AlignCenter, text());
    }
};

} // namespace

ShortcutStrip::ShortcutStrip(const QMenuBar& menus) {
    setObjectName("PicLeft");
    setFixedWidth(twips(1695));
    paintBackground(*this, colours::deep);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);
    for (const ShortcutLabel& label : shortcutLabels())
        layout->addWidget(new StripLabel(label, *menus.findChild<QAction*>(label.menuItem)), 1);
    layout->addStretch();
}

} // namespace qorb
