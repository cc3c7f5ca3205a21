#include "platform/report/block.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <array>
#include <map>

namespace qorb::report {
namespace {

/// A font with the widths of its letters at hand: a long ledger measures millions of them.
class Face {
public:
    static Face& of(const Style& style) {
        // Never destroyed, because a font must not outlive the application object.
        static auto& faces = *new std::map<std::pair<int, bool>, Face>;
        return faces.try_emplace({style.size, style.bold}, style).first->second;
    }

    explicit Face(const Style& style) : font(fontOf(style)), metrics(font) {
        for (int letter = 0; letter < std::ssize(m_ascii); ++letter)
            m_ascii[letter] = metrics.horizontalAdvance(QChar(letter));
    }

    double widthOf(QChar letter) const {
        return letter.unicode() < m_ascii.size() ? m_ascii[letter.unicode()]
                                                 : metrics.horizontalAdvance(letter);
    }

    const QFont font;
    const QFontMetricsF metrics;

private:
    /// Without hinting and kerning a text is as wide as its letters, at every zoom and on paper.
    static QFont fontOf(const Style& style) {
        QFont font("Liberation Sans");
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(style.size);
        font.setBold(style.bold);
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    std::array<double, 128> m_ascii{};
};

/// Calls `line(start, length)` for each line that Style::wrap() makes of the text.
template <class Line>
void forEachLine(const Face& face, const QString& text, double width, const Line& line) {
    qsizetype start = 0;
    qsizetype blank = -1;
    qsizetype lines = 0;
    double used = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar letter = text[position];
        if (letter == ' ' || letter == '\n')
            blank = position;
        used += face.widthOf(letter);
        // A word that no blank of the line has yet ended goes on whole: a figure cut in two reads as two.
        if (letter != '\n' && (used <= width || blank < start || letter.isLowSurrogate()))
            continue;
        const bool atBlank = blank >= start;
        line(start, (atBlank ? blank : position) - start);
        ++lines;
        start = atBlank ? blank + 1 : position;
        position = start - 1;
        used = 0;
    }
    if (start < text.size() || lines == 0 || text.endsWith('\n'))
        line(start, text.size() - start);
}

} // namespace

double Style::widthOf(QStringView text) const {
    const Face& face = Face::of(*this);
    double width = 0;
    for (const QChar letter : text)
        width += face.widthOf(letter);
    return width;
}

QStringList Style::wrap(const QString& text, double width) const {
    QStringList lines;
    forEachLine(Face::of(*this), text, width,
                [&](qsizetype start, qsizetype length) { lines << text.mid(start, length); });
    return lines;
}

qsizetype Style::lineCount(const QString& text, double width) const {
    // Most cells fit on one line, and a long report counts the lines of every one.
    if (!text.contains('\n') && widthOf(text) <= width)
        return 1;
    qsizetype lines = 0;
    forEachLine(Face::of(*this), text, width, [&](qsizetype, qsizetype) { ++lines; });
    return lines;
}

double Block::addWrapped(const QString& text, double left, double top, double width, const Style& style,
                         Qt::Alignment alignment) {
    const QStringList lines = style.wrap(text, width);
    const double taken = static_cast<double>(lines.size()) * style.lineHeight();
    words.push_back({{left, top, width, taken}, lines, style, alignment});
    return taken;
}

void Block::addRule(double left, double top, double width, QColor colour, double thickness) {
    fills.push_back({{left, top - thickness / 2, width, thickness}, colour});
}

void Block::addBorder(const QRectF& place, QColor colour) {
    for (const double top : {place.top(), place.bottom()})
        addRule(place.left(), top, place.width(), colour);
    for (const double left : {place.left(), place.right()})
        fills.push_back({{left - 1, place.top() - 1, 2, place.height() + 2}, colour});
}

void Block::paint(QPainter& painter) const {
    for (const Fill& fill : fills)
        painter.fillRect(fill.place, fill.colour);

    for (const Words& piece : words) {
        const Face& face = Face::of(piece.style);
        painter.setFont(face.font);
        painter.setPen(piece.style.colour);
        const double share = piece.alignment & Qt::AlignRight     ? 1
                             : piece.alignment & Qt::AlignHCenter ? 0.5
                                                                  : 0;
        double base = piece.place.top() + piece.style.size * 0.98;
        for (const QString& line : piece.lines) {
            const double spare = share == 0 ? 0 : piece.place.width() - face.metrics.horizontalAdvance(line);
            painter.drawText(QPointF(piece.place.left() + spare * share, base), line);
            base += piece.style.lineHeight();
        }
    }
}

QStringList Block::texts() const {
    QStringList texts;
    for (const Words& piece : words) {
        if (const QString text = piece.lines.join(' ').trimmed(); !text.isEmpty())
            texts << text;
    }
    return texts;
}

} // namespace qorb::report
