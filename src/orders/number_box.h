#pragma once

#include "orders/document_number.h"
#include "platform/forms/boxes.h"

namespace qorb::orders {

/// Shows a document's number, and knows whether it is still the one that the window proposed.
class NumberBox : public TextBox {
public:
    explicit NumberBox(const QString& name);

    void propose(qint64 number);
    void showStored(qint64 number);
    DocumentNumber read() const { return {whole(), m_proposed}; }
    /// The number shown is one that the clerk typed, not one that the window proposed or stored.
    bool isTyped() const { return m_typed; }

private:
    bool m_proposed = false;
    bool m_typed = false;
};

} // namespace qorb::orders
