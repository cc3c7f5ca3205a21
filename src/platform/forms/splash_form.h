#pragma once

#include "platform/forms/arrangement.h"
#include "platform/forms/form.h"

namespace qorb {

/// A borderless window in the middle of the screen, with the product's picture above and its controls in a
/// strip along the bottom. It can be dragged by its picture.
class SplashForm : public Form {
public:
    /// Shows the window, with all others waiting, until it is closed.
    void showModally();

protected:
    /// The picture carries the product's name and a line about the window.
    SplashForm(const QString& name, const QString& product, const QString& tagline);

    void setContent(const Item& content);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_product;
    QString m_tagline;
    QWidget* m_strip = nullptr;
    Reaction m_endModality;
};

} // namespace qorb
