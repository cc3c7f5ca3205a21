#pragma once

#include <QString>

#include <stdexcept>
#include <utility>
#include <variant>

namespace qorb {

/// Why an action was not done, in words for the user.
struct Refusal {
    QString message;
    /// What the user has to correct, so that a window can put the focus there. May be empty.
    QString field;
};

/// The result of an action that its rules may refuse.
template <class T = std::monostate>
class [[nodiscard]] Outcome {
public:
    Outcome() = default;
    Outcome(T value) : m_state(std::move(value)) {}
    Outcome(Refusal refusal) : m_state(std::move(refusal)) {}

    bool refused() const { return std::holds_alternative<Refusal>(m_state); }
    const Refusal& refusal() const { return std::get<Refusal>(m_state); }
    const T& operator*() const { return std::get<T>(m_state); }
    const T* operator->() const { return &std::get<T>(m_state); }

private:
    std::variant<T, Refusal> m_state;
};

/// Thrown when the world does not cooperate: a failed statement, a file that cannot be written, a box that
/// holds no number. It undoes the open transaction on its way up, and the forms layer shows it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message, QString field = {})
        : std::runtime_error(message.toStdString()), m_field(std::move(field)) {}

    QString message() const { return QString::fromUtf8(what()); }
    const QString& field() const { return m_field; }
    /// The database is out of reach: nothing that the user typed is wrong, and trying again may work.
    virtual bool isOutage() const { return false; }

private:
    QString m_field;
};

} // namespace qorb
