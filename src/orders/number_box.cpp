#include "orders/number_box.h"

namespace qorb::orders {

NumberBox::NumberBox(const QString& name) : TextBox(name, 7, DigitsOnlyKey) {
    setWidthInCharacters(10);
    onChange([this] { m_proposed = false; });
    // Typing a digit over the same digit changes no text, but it does choose that number.
    onKey([this](const QKeyEvent& event) {
        if (!isReadOnly() && event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9) {
            m_proposed = false;
            m_typed = true;
        }
        return false;
    });
}

void NumberBox::propose(qint64 number) {
    setValue(number);
    m_proposed = true;
    m_typed = false;
}

void NumberBox::showStored(qint64 number) {
    setValue(number);
    m_proposed = false;
    m_typed = false;
}

} // namespace qorb::orders
