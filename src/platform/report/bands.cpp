/*
 * Lays out the header, the footer and the bands of a printed page as blocks. bandBlock() divides
 * the width among its panels, has the helper for each panel's look add the lines, and makes the
 * block as high as the tallest panel. The helpers work downwards with a running top, to which they
 * add the height that addWrapped() returns, and give back the height they used.
 */
#include "platform/report/bands.h"

#include <algorithm>

namespace qorb::report {
namespace {

constexpr double gap = 4 * millimetre;
constexpr double padding = 2 * millimetre;
const Style small{25, false, ink::muted};
const Style label{25, true, ink::muted};

using Look = Panel::Look;

Style styleOf(Weight weight) {
    return {weight == Weight::Large ? 35 : 29, weight != Weight::Normal};
}

/// "caption: text" of those that have a text, side by side.
QString joined(const std::vector<std::pair<QString, QString>>& pieces) {
    QStringList texts;
    for (const auto& [caption, text] : pieces) {
        if (!text.isEmpty())
            texts << caption + text;
    }
    // Empty when no piece has a text, which lets pageHeader() leave the line out.
    return texts.join("    ");
}

struct PrintedLine {
    QString label;
    QString value;
    Weight weight;
};

// Drops lines whose value is empty or only spaces, unless they are marked as kept. If nothing
// remains, bandBlock() prints nothing for the panel, not even its heading or border.
std::vector<PrintedLine> printedLines(const Panel& panel, const Scope& report) {
    std::vector<PrintedLine> lines;
    for (const Line& line : panel.lines) {
        if (const QString value = line.value(report); line.kept || !value.trimmed().isEmpty())
            lines.push_back({line.label(report), value, line.weight});
    }
    return lines;
}

// Leaves 15 mm free for signing above a centred rule, and prints only the values below it, not the
// labels. In a panel 100 mm wide the rule is 58 mm long and starts 21 mm in.
double addSignature(Block& block, const std::vector<PrintedLine>& lines, double left, double width) {
    const double ruleWidth = std::min(width, 58 * millimetre);
    double top = 15 * millimetre;
    block.addRule(left + (width - ruleWidth) / 2, top, ruleWidth, ink::rule);
    top += millimetre;
    for (const PrintedLine& line : lines)
        top += block.addWrapped(line.value, left, top, width, label, Qt::AlignHCenter);
    return top;
}

double addFigures(Block& block, const std::vector<PrintedLine>& lines, double left, double width) {
    constexpr double margin = 8;
    double top = 0;
    for (const PrintedLine& line : lines) {
        const Style style = styleOf(line.weight);
        const double inner = width - 24;
        // The value takes the width it needs, but at most 60% of the inner width, and the label
        // wraps in what is left. A panel 424 wide has an inner width of 400, so a value wraps
        // beyond 240.
        const double valueWidth = std::min(style.widthOf(line.value) + 1, inner * 0.6);
        const double labelTaken =
            block.addWrapped(line.label, left + 12, top + margin, inner - valueWidth - padding, style);
        const double taken =
            std::max(labelTaken, block.addWrapped(line.value, left + 12 + inner - valueWidth, top + margin,
                                                  valueWidth, style, Qt::AlignRight));
        // The row is as high as the taller of its two texts plus the margin above and below: 40
        // becomes 56. The fill can therefore be added only after both texts are placed.
        const QRectF place(left, top, width, taken + 2 * margin);
        if (line.weight == Weight::Large)
            block.fills.push_back({place, ink::tint});
        if (line.weight != Weight::Normal)
            block.addRule(left, top, width, ink::rule);
        top = place.bottom();
    }
    return top;
}

double addLabelled(Block& block, const Panel& panel, const QString& heading,
                   const std::vector<PrintedLine>& lines, double left, double width) {
    // A plain panel has neither border nor fill, so its text may start at the very edge.
    const double inset = panel.look == Look::Plain ? 0 : padding;
    const double margin = panel.look == Look::Ruled ? 20 : 4;
    const double inner = width - 2 * inset;
    double top = 0;
    if (!heading.isEmpty()) {
        // The heading has 9 above and 9 below it, so a text 40 high gives a bar of 58.
        top = block.addWrapped(heading, left + inset, 9, inner, {25, true, ink::accent}) + 18;
        if (panel.look != Look::Plain)
            block.fills.push_back({{left, 0, width, top}, ink::tint});
    }
    top += panel.look == Look::Boxed ? 10 : 0;

    double labelWidth = 0;
    // All labels share one column, as wide as the widest of them but at most 45% of the inner
    // width, so that a long label wraps and leaves room for the values.
    for (const PrintedLine& line : lines)
        labelWidth = std::max(labelWidth, std::min(label.widthOf(line.label) + 1, inner * 0.45));
    for (const PrintedLine& line : lines) {
        // Without a heading the first row stands at 0, where the panel's border already runs, so
        // it gets no line of its own.
        if (panel.look == Look::Ruled && top > 0)
            block.addRule(left, top, width, ink::hairline);
        const Style style = styleOf(line.weight);
        // A value without a label starts at the left and has the whole inner width.
        const double indent = line.label.isEmpty() ? 0 : labelWidth + 3 * millimetre;
        // Moves the label down by the difference in size, so that it does not stand too high
        // beside a larger value: 35 against 25 lowers it by 10.
        const double lowered = style.size - label.size;
        const double labelTaken =
            block.addWrapped(line.label, left + inset, top + margin + lowered, labelWidth, label);
        const double taken =
            block.addWrapped(line.value, left + inset + indent, top + margin, inner - indent, style);
        top += std::max(labelTaken, taken) + 2 * margin;
    }
    return top + (panel.look == Look::Boxed ? 10 : 0);
}

} // namespace

Block pageHeader(const Layout& layout, const Scope& report, double width, bool withLogo) {
    const auto text = [&](const char* name) { return report.texts.value(name); };
    const double left = withLogo ? logoPlace.right() + gap : 0;
    // As much is kept free on the right as the logo takes on the left, so the centred texts stay
    // in the middle of the page.
    const double room = width - 2 * left;
    Block block;

    double top =
        block.addWrapped(text("QTClientName"), left, 0, room, {58, true, ink::accent}, Qt::AlignHCenter);
    for (const QString& line :
         {text("QTClientAddress"),
          joined({{"Phone: ", text("QTClientPhone")}, {"E-mail: ", text("QTClientEmail")}}),
          joined({{"Sales Tax Reg. No: ", text("QTClientSaleTaxNo")}, {"NTN: ", text("QTClientNTN")}})}) {
        if (!line.isEmpty())
            top += block.addWrapped(line, left, top, room, small, Qt::AlignHCenter);
    }
    // The rule must clear whichever reaches lower, the texts or the logo.
    top = std::max(top, withLogo ? logoPlace.bottom() : 0) + 2 * millimetre;
    block.addRule(0, top, width, ink::accent, 4);
    top += 3 * millimetre;

    constexpr double copyWidth = 28 * millimetre;
    // The copy word stands beside the title, so this height is kept before top moves on below the
    // title. The title leaves the width of that box free on both sides to stay centred: of 190 mm
    // it gets 134.
    const double titleTop = top;
    top += block.addWrapped(layout.title(report), copyWidth, top, width - 2 * copyWidth, {42, true},
                            Qt::AlignHCenter);
    if (const QString copyWord = layout.copyWord(report); !copyWord.isEmpty()) {
        block.addBorder({width - copyWidth, titleTop, copyWidth, 52}, ink::rule);
        block.addWrapped(copyWord, width - copyWidth, titleTop + 10, copyWidth, label, Qt::AlignHCenter);
    }
    if (const QString subtitle = layout.subtitle(report); !subtitle.trimmed().isEmpty())
        top += block.addWrapped(subtitle, 0, top, width, {29, false, ink::muted}, Qt::AlignHCenter);
    block.height = top + 3 * millimetre;
    return block;
}

Block pageFooter(const QString& printedAt, int page, int pageCount, double width) {
    Block block;
    const Style style{23, false, ink::muted};
    block.addRule(0, 3 * millimetre, width, ink::hairline);
    block.addWrapped("Printed " + printedAt, 0, gap, width, style);
    // Both texts start at the same height, one at the left and one at the right, so the height of
    // one is counted, not the sum.
    block.height = gap + block.addWrapped(QString("Page %1 of %2").arg(page).arg(pageCount), 0, gap, width,
                                          style, Qt::AlignRight);
    return block;
}

Block bandBlock(const Band& band, const Scope& report, double width) {
    double shares = 0;
    for (const Panel& panel : band)
        shares += panel.share;
    // The gaps come off before the rest is shared out: with shares of 1 and 3 in 184 mm, 180
    // remain, which gives 45 and 135. The band needs at least one panel, and shares that add up to
    // more than 0.
    const double shareWidth = (width - gap * static_cast<double>(band.size() - 1)) / shares;

    Block block;
    // Borders wait until all panels are placed, since each reaches down to the end of the tallest
    // one.
    std::vector<QRectF> borders;
    double left = 0;
    for (const Panel& panel : band) {
        const double panelWidth = panel.share * shareWidth;
        if (const std::vector<PrintedLine> lines = printedLines(panel, report); !lines.empty()) {
            const double height =
                panel.look == Look::Signature ? addSignature(block, lines, left, panelWidth)
                : panel.look == Look::Figures
                    ? addFigures(block, lines, left, panelWidth)
                    : addLabelled(block, panel, panel.heading(report), lines, left, panelWidth);
            block.height = std::max(block.height, height);
            if (panel.look == Look::Boxed || panel.look == Look::Ruled)
                borders.emplace_back(left, 0, panelWidth, 0);
        }
        // A panel with nothing to print still takes its place, so the others do not shift.
        left += panelWidth + gap;
    }
    for (QRectF& border : borders) {
        border.setHeight(block.height);
        block.addBorder(border, ink::rule);
    }
    return block;
}

} // namespace qorb::report
