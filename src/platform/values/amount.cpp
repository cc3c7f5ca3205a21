#include "platform/values/amount.h"

#include "platform/values/outcome.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorb {
namespace {

[[noreturn]] void throwOutOfRange() {
    throw Failure("The amount is too large");
}

QString withoutTrailingZeros(QString decimal) {
    if (!decimal.contains('.'))
        return decimal;
    while (decimal.endsWith('0'))
        decimal.chop(1);
    if (decimal.endsWith('.'))
        decimal.chop(1);
    return decimal;
}

QString grouped(QString plain, int leastDecimals) {
    const qsizetype point = plain.contains('.') ? plain.indexOf('.') : plain.size();
    if (leastDecimals > 0)
        plain = (point == plain.size() ? plain + '.' : plain).leftJustified(point + 1 + leastDecimals, '0');
    const qsizetype firstDigit = plain.startsWith('-') ? 1 : 0;
    for (qsizetype position = point - 3; position > firstDigit; position -= 3)
        plain.insert(position, ',');
    return plain;
}

} // namespace

double roundHalfEven(double value, int decimals) {
    const double scale = decimals == 0 ? 1 : std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double below = std::floor(scaled);
    const double noise = std::min(std::abs(scaled) * 4 * std::numeric_limits<double>::epsilon(), 1e-3);
    if (std::abs(scaled - below - 0.5) > noise)
        return std::round(scaled) / scale;
    return (std::fmod(below, 2.0) == 0 ? below : below + 1) / scale;
}

QString plainNumber(double value) {
    // Most quantities are whole, and a long report shows hundreds of thousands of them.
    if (constexpr double exactlyWhole = 1e15; std::abs(value) < exactlyWhole && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    // Fifteen digits are what a double holds for certain; the rest is the noise of binary fractions.
    const double cleaned = QString::number(value, 'g', 15).toDouble();
    return cleaned == 0 ? "0" : QString::number(cleaned, 'f', QLocale::FloatingPointShortest);
}

QString groupedNumber(double value, int leastDecimals) {
    return grouped(plainNumber(value), leastDecimals);
}

QString groupedNumber(qint64 value) {
    return grouped(QString::number(value), 0);
}

Amount Amount::fromUnits(qint64 units) {
    Amount amount;
    amount.m_units = units;
    return amount;
}

Amount Amount::fromWhole(qint64 whole) {
    qint64 units = 0;
    if (__builtin_mul_overflow(whole, unitsInOne, &units))
        throwOutOfRange();
    return fromUnits(units);
}

Amount Amount::fromDouble(double value) {
    // A double holds fifteen significant digits faithfully. Up to eleven whole digits that is all four
    // decimals; beyond them, as in a sum that a view gives back, the last decimals would be noise, so the
    // amount ends at the fifteenth digit.
    int decimals = 4;
    for (double whole = 1e11; decimals > 0 && std::abs(value) >= whole; whole *= 10)
        --decimals;
    const double steps = roundHalfEven(value * std::pow(10, decimals));
    const auto step = static_cast<qint64>(std::pow(10, 4 - decimals));
    if (!(std::abs(steps) * static_cast<double>(step) < 9e18))
        throwOutOfRange();
    return fromUnits(static_cast<qint64>(steps) * step);
}

std::optional<Amount> Amount::storable(double value) {
    const double units = roundHalfEven(value * unitsInOne);
    if (!(std::abs(units) < 1e15))
        return std::nullopt;
    return fromUnits(static_cast<qint64>(units));
}

std::optional<Amount> Amount::parse(const QString& text) {
    static const QRegularExpression form(R"(\A(-?)(?=\.?\d)0*(\d{0,14})(?:\.(\d{0,4})0*)?\z)");
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 units = (match.captured(2) + match.captured(3).leftJustified(4, '0')).toLongLong();
    return fromUnits(match.captured(1).isEmpty() ? units : -units);
}

bool Amount::isStorable() const {
    return abs() < fromWhole(100'000'000'000);
}

Amount Amount::rounded(int decimals) const {
    Q_ASSERT(decimals >= 0 && decimals <= 4);
    // Only what lies beyond the last even step goes through floating point, so nothing is lost.
    const auto step = static_cast<qint64>(std::pow(10, 4 - decimals));
    const qint64 rest = m_units % (2 * step);
    const auto steps = static_cast<qint64>(roundHalfEven(static_cast<double>(rest) / step));
    return fromUnits(m_units - rest) + fromUnits(steps * step);
}

QString Amount::toString() const {
    QString digits = QString::number(abs().m_units).rightJustified(5, '0');
    digits.insert(digits.size() - 4, '.');
    return (m_units < 0 ? "-" : "") + withoutTrailingZeros(digits);
}

QString Amount::toGroupedString(int leastDecimals) const {
    return grouped(toString(), leastDecimals);
}

Amount& Amount::operator+=(Amount other) {
    if (__builtin_add_overflow(m_units, other.m_units, &m_units))
        throwOutOfRange();
    return *this;
}

Amount& Amount::operator-=(Amount other) {
    if (__builtin_sub_overflow(m_units, other.m_units, &m_units))
        throwOutOfRange();
    return *this;
}

} // namespace qorb
