#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include <variant>
#include <vector>

// A window describes its face by nesting these functions. Unless it says otherwise, Tab follows the order
// in which the controls are named here.

namespace qorb {

class Label : public QLabel {
public:
    explicit Label(const QString& name, const QString& text = {});
};

/// A widget or an arrangement of widgets, with its share of the spare room.
class Item {
public:
    Item(QWidget& widget) : m_content(&widget) {}
    Item(QLayout* layout) : m_content(layout) {}

    QWidget* widget() const;
    void addTo(QBoxLayout& layout) const;
    void addTo(QGridLayout& layout, int row, int column, int columnSpan) const;

    int stretch = 0;

private:
    std::variant<QWidget*, QLayout*> m_content;
};

/// The item takes so many shares of the spare room of its row, column or strip.
Item stretched(Item item, int shares = 1);
/// Empty room that gives way.
Item spring();

/// A caption and what it names. The caption is also the control's name in messages.
struct Field {
    Field(const QString& caption, Item item, int span = 1);
    /// For a caption that the window changes or hides.
    Field(Label& label, Item item, int span = 1);
    /// For a check box that stands in the place of the caption.
    Field(QAbstractButton& toggle, Item item, int span = 1);

    QWidget* label;
    Item item;
    /// How many of the columns of fields() it takes.
    int span;
};

Item row(const std::vector<Item>& items);
Item column(const std::vector<Item>& items);
/// Captions to the left of their boxes, so many fields to a line.
Item fields(const std::vector<Field>& fields, int columns = 1);
/// One line of boxes with the captions above them.
Item strip(const std::vector<Field>& fields);
/// A centred line of buttons; hidden ones leave no gap.
Item buttons(const std::vector<Item>& buttons);
/// Option buttons that exclude each other, on a tinted ground, so many to a line.
Item options(const std::vector<Item>& options, int columns = 1);

/// A named part of a window that can be shown, hidden and disabled as one. Its parent owns it.
QWidget& panel(const QString& name, const Item& content);
/// The same with a border, and a caption when one is given.
QWidget& borderedPanel(const QString& name, const QString& caption, const Item& content);

} // namespace qorb
