#pragma once

#include <QColor>
#include <QRectF>
#include <QStringList>

#include <vector>

class QPainter;

// What a page is made of. Lengths are tenths of a millimetre, whatever the page is painted on.

namespace qorb::report {

constexpr double millimetre = 10;

namespace ink {
inline constexpr QColor text(17, 24, 23);
inline constexpr QColor muted(84, 98, 96);
inline constexpr QColor accent(1, 100, 86);
inline constexpr QColor tint(230, 241, 239);
inline constexpr QColor hairline(214, 221, 220);
inline constexpr QColor rule(120, 136, 133);
} // namespace ink

struct Style {
    int size = 29;
    bool bold = false;
    QColor colour = ink::text;

    double lineHeight() const { return size * 1.28; }
    double widthOf(QStringView text) const;
    /// Breaks at blanks only. A word wider than a line, such as a figure, stands whole on a line of its own.
    QStringList wrap(const QString& text, double width) const;
    /// How many lines wrap() makes of the text.
    qsizetype lineCount(const QString& text, double width) const;
};

/// A piece of a page as wide as the page, measured from its own top.
struct Block {
    struct Words {
        QRectF place;
        QStringList lines;
        Style style;
        Qt::Alignment alignment;
    };
    struct Fill {
        QRectF place;
        QColor colour;
    };

    /// Returns the height that the wrapped text takes. Type is never set smaller to make a text fit: one
    /// that is wider than its place goes on, whole, on the next line.
    double addWrapped(const QString& text, double left, double top, double width, const Style& style,
                      Qt::Alignment alignment = Qt::AlignLeft);
    void addRule(double left, double top, double width, QColor colour, double thickness = 2);
    void addBorder(const QRectF& place, QColor colour);

    void paint(QPainter& painter) const;
    /// The texts that are not empty, in the order in which they were added.
    QStringList texts() const;

    double height = 0;
    std::vector<Fill> fills;
    std::vector<Words> words;
};

} // namespace qorb::report
