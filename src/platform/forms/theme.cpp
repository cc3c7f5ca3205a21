/*
 * Sets the look of the whole application: applyTheme() installs a style derived from Fusion, then
 * the palette, the font and the window icon. The style draws boxes, buttons and focus frames
 * itself through drawPanel(), and hands what it does not treat specially to Fusion. Boxes take
 * their fill from the palette, while their edges have fixed colours.
 */
#include "platform/forms/theme.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace qorb {
namespace {

/// Fusion with flat boxes and buttons. A style draws faster than a style sheet, and leaves the focus
/// colours to the palette.
class FlatStyle final : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // A box without a frame has a line width of 0 and falls through to Fusion, so it gets no
        // edge from here.
        if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0)
            return drawPanel(*painter, option->rect, option->palette.base(), colours::line);
        if (element == PE_PanelButtonCommand)
            return drawButton(*painter, *option);
        // A QPushButton is a QAbstractButton too, so this test must come before the next one, or a
        // focused push button would get a second frame.
        if (element == PE_FrameFocusRect && widget && widget->inherits("QPushButton"))
            return; // drawButton shows the focus
        // Fusion would show this only after a Tab that Qt itself has handled.
        if (element == PE_FrameFocusRect && widget && widget->inherits("QAbstractButton"))
            return drawPanel(*painter, option->rect.adjusted(-1, 0, 0, 0), Qt::NoBrush, colours::focus);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || !(item->state & State_Selected))
            return QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion marks only an open menu, so nothing would show that Alt has taken the keyboard to the bar.
        QStyleOptionMenuItem marked = *item;
        // The option passed in is const, so a copy carries the extra flag that makes Fusion draw
        // the item like an open menu.
        marked.state |= State_Sunken;
        QProxyStyle::drawControl(element, &marked, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // QMessageBox asks the style for its icons, so these two pictures appear in the message
        // boxes.
        if (icon == SP_MessageBoxCritical)
            return picture("critical");
        if (icon == SP_MessageBoxInformation)
            return picture("information");
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control != CC_ComboBox)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Only the box and its arrow are drawn here; a QComboBox has its current text drawn in a
        // separate step.
        drawPanel(*painter, option->rect, option->palette.base(), colours::line);
        const QPointF middle = QRectF(subControlRect(control, option, SC_ComboBoxArrow, widget)).center();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.text(), 1.4));
        // The arrow is an open "v", 8 wide and 4 high, round the middle of the arrow area.
        painter->drawPolyline(
            QPolygonF({middle + QPointF(-4, -2), middle + QPointF(0, 2), middle + QPointF(4, -2)}));
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        switch (hint) {
        case SH_ComboBox_Popup: // a list under the box, however many accounts there are
        // With 0 the wheel leaves the choice of a closed combo box alone.
        case SH_ComboBox_AllowWheelScrolling:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
            return 0;
        case SH_LineEdit_PasswordCharacter:
            return '*';
        default:
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }

private:
    static void drawPanel(QPainter& painter, const QRect& rect, const QBrush& fill, QColor edge,
                          qreal width = 1) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(edge, width));
        painter.setBrush(fill);
        // A pen lies half on each side of its path, so the rectangle is drawn in by half the width
        // to keep the edge inside: by 0.5 at width 1 and by 1 at width 2.
        painter.drawRoundedRect(QRectF(rect).adjusted(width / 2, width / 2, -width / 2, -width / 2), 3, 3);
        painter.restore();
    }

    // The fill is settled by the last test that holds: disabled beats pressed or checked, which
    // beats focus and hover. The edge depends on the focus alone, so hovering changes the fill but
    // not the edge.
    static void drawButton(QPainter& painter, const QStyleOption& option) {
        const bool focused = option.state & State_HasFocus;
        QColor fill = focused || (option.state & State_MouseOver) ? colours::tint : QColor(Qt::white);
        if (option.state & (State_Sunken | State_On))
            fill = colours::tint.darker(110);
        if (!(option.state & State_Enabled))
            fill = colours::locked;
        drawPanel(painter, option.rect, fill, focused ? colours::focus : colours::line, focused ? 2 : 1);
    }
};

} // namespace

void applyTheme() {
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new FlatStyle);

    // The two colours are those of buttons and of windows; Qt derives the other roles from them,
    // and the lines below replace some of these.
    QPalette palette(Qt::white, Qt::white);
    palette.setColor(QPalette::WindowText, colours::caption);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::AlternateBase, colours::locked.lighter(102));
    palette.setColor(QPalette::Highlight, colours::focus);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, colours::locked);
    // setColor() without a group writes to all groups, so the disabled text colours must be set
    // after the general ones above, or they would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(148, 160, 158));
    QApplication::setPalette(palette);

    QFont font("Liberation Sans");
    // The hint leads Qt to another sans serif font where this family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    QApplication::setFont(font);
    QApplication::setWindowIcon(picture("qorb"));
}

QIcon picture(const QString& name) {
    return QIcon(":/pictures/" + name + ".svg");
}

// Starts from the widget's present palette, so roles that are not set here keep their colours. An
// invalid text colour, the default, leaves the text as it is.
void paintBackground(QWidget& widget, QColor background, QColor text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    // Without this a plain child widget would not fill itself with its Window colour.
    widget.setAutoFillBackground(true);
}

} // namespace qorb
