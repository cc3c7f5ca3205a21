/*
 * Builds the face of a window from nested values. The functions that arrange put their items into
 * a new Qt layout without margins and hand it on as an Item, which the next function outward adds
 * through Item::addTo(). These layouts start without a parent, so Qt takes ownership of them and
 * their widgets only once a panel or options() sets the outermost one on a widget. Field also
 * passes its caption on to the control as its accessible name.
 */
#include "platform/forms/arrangement.h"

#include "platform/forms/theme.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace qorb {
namespace {

constexpr int gap = 8;

template <class Layout>
Layout* newLayout(int spacing) {
    auto* layout = new Layout;
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

template <class Layout>
Layout* box(const std::vector<Item>& items, int spacing) {
    auto* layout = newLayout<Layout>(spacing);
    for (const Item& item : items)
        item.addTo(*layout);
    return layout;
}

// Goes down through first items only: a row that begins with spring() gives null, even when
// widgets follow, and so does an empty layout.
QWidget* firstWidgetOf(const QLayout& layout) {
    QLayoutItem* first = layout.itemAt(0);
    return !first ? nullptr : first->layout() ? firstWidgetOf(*first->layout()) : first->widget();
}

} // namespace

Label::Label(const QString& name, const QString& text) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(11);
    setFont(bold);
}

QWidget* Item::widget() const {
    const auto* layout = std::get_if<QLayout*>(&m_content);
    return layout ? firstWidgetOf(**layout) : std::get<QWidget*>(m_content);
}

void Item::addTo(QBoxLayout& layout) const {
    if (const auto* widget = std::get_if<QWidget*>(&m_content))
        layout.addWidget(*widget, stretch);
    else
        layout.addLayout(std::get<QLayout*>(m_content), stretch);
}

// The stretch is not applied here, because a grid keeps it by column; fields() sets it there.
void Item::addTo(QGridLayout& layout, int row, int column, int columnSpan) const {
    if (const auto* widget = std::get_if<QWidget*>(&m_content)) {
        // Without an alignment Qt would centre a box of fixed width in a wider cell, away from its
        // caption.
        const bool fixedWidth = (*widget)->minimumWidth() == (*widget)->maximumWidth();
        layout.addWidget(*widget, row, column, 1, columnSpan, fixedWidth ? Qt::AlignLeft : Qt::Alignment());
    } else {
        layout.addLayout(std::get<QLayout*>(m_content), row, column, 1, columnSpan);
    }
}

Item stretched(Item item, int shares) {
    item.stretch = shares;
    return item;
}

Item spring() {
    auto* layout = newLayout<QHBoxLayout>(0);
    layout->addItem(new QSpacerItem(0, 0));
    return stretched(layout);
}

Field::Field(const QString& caption, Item item, int span) : Field(*new Label({}, caption), item, span) {}

Field::Field(Label& label, Item item, int span) : label(&label), item(item), span(span) {
    // The text is a copy, so "Party:" stays on the screen while the control is named "Party".
    if (QWidget* named = item.widget(); named && !label.text().isEmpty())
        named->setAccessibleName(label.text().remove(':').trimmed());
}

Field::Field(QAbstractButton& toggle, Item item, int span) : label(&toggle), item(item), span(span) {
    toggle.setFont(Label({}).font());
    if (QWidget* named = item.widget())
        named->setAccessibleName(toggle.text());
}

Item row(const std::vector<Item>& items) {
    return box<QHBoxLayout>(items, gap);
}

Item column(const std::vector<Item>& items) {
    return box<QVBoxLayout>(items, gap);
}

// Each place is two grid columns, caption and box. With two columns and spans 1, 1 and 2, the
// third field no longer fits (2 + 2 > 2), so it starts a new line and its box covers grid columns
// 1 to 3.
Item fields(const std::vector<Field>& fields, int columns) {
    auto* grid = newLayout<QGridLayout>(gap);
    grid->setVerticalSpacing(5);
    int line = 0;
    int place = 0;
    for (const Field& field : fields) {
        if (place + field.span > columns) {
            ++line;
            place = 0;
        }
        field.label->setContentsMargins(place == 0 ? 0 : gap, 0, 0, 0);
        grid->addWidget(field.label, line, 2 * place);
        field.item.addTo(*grid, line, 2 * place + 1, 2 * field.span - 1);
        // The widest claim in a column wins, and 1 is the least, so that boxes without a stretch
        // still share the room.
        grid->setColumnStretch(2 * place + 1,
                               std::max(grid->columnStretch(2 * place + 1), 1 + field.item.stretch));
        place += field.span;
    }
    return grid;
}

Item strip(const std::vector<Field>& fields) {
    auto* line = newLayout<QHBoxLayout>(gap);
    for (const Field& field : fields) {
        Item box = field.item;
        // The share is meant for the width of the line; left on the box, it would act on the
        // height within its column.
        const int stretch = std::exchange(box.stretch, 0);
        line->addLayout(qorb::box<QVBoxLayout>({*field.label, box}, 3), stretch);
    }
    return line;
}

Item buttons(const std::vector<Item>& buttons) {
    auto* line = box<QHBoxLayout>(buttons, gap);
    line->setContentsMargins(0, gap, 0, 0);
    // Equal springs on both sides centre the buttons.
    line->insertStretch(0);
    line->addStretch();
    return line;
}

Item options(const std::vector<Item>& options, int columns) {
    // Radio buttons exclude each other among children of one parent, so each group needs a widget
    // of its own.
    auto* group = new QWidget;
    paintBackground(*group, colours::locked);
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(10, gap, 10, gap);
    grid->setHorizontalSpacing(2 * gap);
    for (int index = 0; index < std::ssize(options); ++index)
        options[index].addTo(*grid, index / columns, index % columns, 1);
    return *group;
}

QWidget& panel(const QString& name, const Item& content) {
    auto* panel = new QWidget;
    panel->setObjectName(name);
    panel->setLayout(box<QVBoxLayout>({content}, gap));
    return *panel;
}

QWidget& borderedPanel(const QString& name, const QString& caption, const Item& content) {
    // A group box reads a single & as the mark of a shortcut key and would not show it.
    auto* panel = new QGroupBox(QString(caption).replace('&', "&&"));
    panel->setObjectName(name);
    panel->setLayout(box<QVBoxLayout>({content}, gap));
    panel->layout()->setContentsMargins(gap, gap, gap, gap);
    return *panel;
}

} // namespace qorb
