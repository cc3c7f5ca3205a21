#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace qorb {

/// Rounds to the given number of decimals; a tie goes to the even neighbour. A product such as 1.15 * 10,
/// which binary arithmetic leaves a hair short of 11.5, counts as the tie it is on paper.
double roundHalfEven(double value, int decimals = 0);

/// A quantity or rate as it is typed: no separators, no exponent, no trailing zeros.
QString plainNumber(double value);

/// The same with thousands separators and at least `leastDecimals` decimals.
QString groupedNumber(double value, int leastDecimals = 0);
/// With thousands separators, exact in all its digits.
QString groupedNumber(qint64 value);

/// A sum of money, exact to four decimals. Arithmetic that would overflow throws a Failure.
class Amount {
public:
    static constexpr qint64 unitsInOne = 10'000;

    constexpr Amount() = default;
    Amount(int whole) : m_units(whole * unitsInOne) {}
    /// Whole numbers and doubles can be out of range or inexact, so they come in by name.
    template <class T>
    Amount(T) = delete;

    static Amount fromWhole(qint64 whole);
    /// To four decimals, or, beyond eleven whole digits, to the fifteen significant digits that a double
    /// holds.
    static Amount fromDouble(double value);
    /// Reads "12", "-12.5" or ".5". Nothing for any other text, or for more than four decimals.
    static std::optional<Amount> parse(const QString& text);
    /// Nothing for a value that isStorable() would refuse, however large.
    static std::optional<Amount> storable(double value);

    /// Whether a floating-point column gives this amount back exactly: up to eleven whole digits.
    bool isStorable() const;

    Amount abs() const { return m_units < 0 ? -*this : *this; }
    Amount rounded(int decimals = 0) const;
    qint64 toWhole() const { return rounded().m_units / unitsInOne; }
    double toDouble() const { return static_cast<double>(m_units) / unitsInOne; }

    /// "1234.5"
    QString toString() const;
    /// "1,234.50"; a third and fourth decimal are shown when there are any.
    QString toGroupedString(int leastDecimals = 2) const;

    Amount operator-() const { return Amount() - *this; }
    Amount& operator+=(Amount other);
    Amount& operator-=(Amount other);
    friend Amount operator+(Amount left, Amount right) { return left += right; }
    friend Amount operator-(Amount left, Amount right) { return left -= right; }
    friend auto operator<=>(Amount, Amount) = default;

private:
    static Amount fromUnits(qint64 units);

    qint64 m_units = 0;
};

} // namespace qorb
