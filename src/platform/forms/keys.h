#pragma once

#include <QString>

namespace qorb {

/// Decides on one typed or pasted character, given the box's text. Returns the character to insert, or the
/// null character to refuse it.
using KeyFilter = QChar (*)(QChar key, const QString& text);

QChar AnyKey(QChar key, const QString& text);
QChar DigitsOnlyKey(QChar key, const QString& text);
/// Digits and one point.
QChar DecimalKey(QChar key, const QString& text);
/// "A" to "z", the six signs between them included; small letters become capitals.
QChar LettersUpperKey(QChar key, const QString& text);
/// Anything but ";", "," and the apostrophe; small letters become capitals.
QChar UpperNoQuoteKey(QChar key, const QString& text);

} // namespace qorb
