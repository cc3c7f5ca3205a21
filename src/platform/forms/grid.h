#pragma once

#include "platform/forms/control.h"
#include "platform/values/value.h"

#include <QTableView>

namespace qorb {

struct GridColumn {
    QString field;
    QString caption;
    /// In twips; 0 hides the column. Columns share the grid's width in these proportions.
    int width = 0;
    Format format = Format::Text;
    /// Without it numbers stand to the right and the rest to the left.
    Qt::Alignment alignment = {};
};

/// Shows rows, read-only. A row is picked by a double click or by Enter. Tab passes over an empty grid.
class Grid : public ControlOf<QTableView> {
public:
    Grid(const QString& name, std::vector<GridColumn> columns, const QString& caption = {});

    void setColumns(std::vector<GridColumn> columns);
    void setCaption(const QString& caption);
    void setRows(Rows rows);
    const Rows& rows() const;

    /// The row holds all its fields, also those that no column shows.
    void onPick(std::function<void(const Row&)> reaction);
    /// Lets a single click pick a row too.
    void pickOnClick();

    QSize sizeHint() const override;

protected:
    void pressEnter() override;
    void showFocus(bool focused) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    class Model;

    void pick(const QModelIndex& index);
    void shareWidth();

    Model* m_model;
    QWidget* m_captionBar = nullptr;
    std::function<void(const Row&)> m_pickReaction;
    bool m_placingCaption = false;
};

/// A grid of search results that lies over its window until a row is picked or Esc is pressed. Either way
/// the focus returns to the box that the search came from. It needs no place in the layout.
class PopupGrid : public Grid {
public:
    PopupGrid(Form& form, const QString& name, std::vector<GridColumn> columns);

    void popUp(Control& origin, Rows rows, std::function<void(const Row&)> pickReaction);

private:
    void dismiss();

    Control* m_origin = nullptr;
};

} // namespace qorb
