/*
 * Filters that decide on one character at a time and keep no state; only the decimal one looks at
 * the text already in the box.
 */
#include "platform/forms/keys.h"

namespace qorb {
namespace {

QChar capital(QChar key) {
    return key >= 'a' && key <= 'z' ? key.toUpper() : key;
}

} // namespace

QChar AnyKey(QChar key, const QString&) {
    return key;
}

QChar DigitsOnlyKey(QChar key, const QString&) {
    return key >= '0' && key <= '9' ? key : QChar();
}

QChar DecimalKey(QChar key, const QString& text) {
    // With "1.5" in the box, a second point falls through to the digit test, which refuses it.
    return key == '.' && !text.contains('.') ? key : DigitsOnlyKey(key, text);
}

QChar LettersUpperKey(QChar key, const QString&) {
    return key >= 'A' && key <= 'z' ? capital(key) : QChar();
}

QChar UpperNoQuoteKey(QChar key, const QString&) {
    return key == ';' || key == ',' || key == '\'' ? QChar() : capital(key);
}

} // namespace qorb
