#pragma once

#include "platform/forms/control.h"
#include "platform/forms/keys.h"
#include "platform/values/value.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

class QStringListModel;

namespace qorb {

/// What the user may type into a box, and how much. Code may set any text: nothing is ever cut.
struct Typing {
    int maxLength = 32'767;
    KeyFilter filter = AnyKey;
};

/// What text, masked and combo boxes share. A box with the focus shows its text selected, in the focus
/// colours.
class EntryBox {
public:
    virtual QString text() const = 0;
    /// Runs the change reactions when the text is a different one.
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
    virtual Control& control() = 0;

    /// The text without what completion has added to it: what a search should look for.
    virtual QString typedText() const { return text(); }
    QString trimmed() const { return text().trimmed(); }
    /// Nothing but blanks; for a masked box, nothing but the prompts.
    virtual bool isEmpty() const { return trimmed().isEmpty(); }

    // These read an empty box as 0. Any other text that is no such number throws a Failure which names the
    // box, so a window that reads its boxes before it writes has checked them.
    Amount amount() const;
    double number() const;
    qint64 whole() const;

    // For reactions that run while a number is still being typed.
    std::optional<Amount> tryAmount() const;
    std::optional<double> tryNumber() const;
    std::optional<qint64> tryWhole() const;

    /// Shows a number plain, without separators.
    void setValue(const Value& value) { setText(value.text()); }

    /// Shows an amount that a window has worked out for the ledger. None, or one that the ledger cannot hold,
    /// is refused by a Failure that names this box, and the box keeps its text. The focus goes to `culprit`,
    /// or else stays where it is: in the box that the amount was worked out from.
    void setLedgerAmount(std::optional<Amount> amount, const Control* culprit = nullptr);
    /// Refuses such an amount in the same words, without showing it: one that a line would bring.
    void checkLedgerAmount(std::optional<Amount> amount, const Control* culprit = nullptr) const;

protected:
    ~EntryBox() = default;
    [[noreturn]] void refuseText(const QString& reason) const;
};

/// Empties the boxes.
void clearAll(std::initializer_list<EntryBox*> boxes);

/// A Qt widget made a EntryBox.
template <class Widget>
class BoxOf : public ControlOf<Widget>, public EntryBox {
public:
    Control& control() override { return *this; }

protected:
    using ControlOf<Widget>::ControlOf;

    /// Changes the widget's text, and reacts once to the result however many steps Qt took.
    void change(const std::function<void()>& steps) {
        const bool outer = !std::exchange(m_changing, true);
        steps();
        if (outer) {
            m_changing = false;
            if (noticeChange())
                this->reactToChange();
        }
    }

    /// For the changes that Qt makes by itself, such as a deletion or a pick from the list.
    void followQt() {
        if (!m_changing && noticeChange())
            this->reactFromQt();
    }

    /// A visit to the menu bar must leave the selection as it is, as an open list does.
    void focusOutEvent(QFocusEvent* event) override {
        QFocusEvent asForList(QEvent::FocusOut, Qt::PopupFocusReason);
        Widget::focusOutEvent(event->reason() == Qt::MenuBarFocusReason ? &asForList : event);
    }

    /// Filters what was pasted, dropped or composed into `edit`.
    void filterInsertions(QLineEdit& edit, const Typing& typing);

private:
    bool noticeChange() { return std::exchange(m_noticed, text()) != text(); }

    /// The text that the reactions last saw.
    QString m_noticed;
    bool m_changing = false;
};

class TextBox : public BoxOf<QLineEdit> {
public:
    explicit TextBox(const QString& name, int maxLength = Typing().maxLength, KeyFilter filter = AnyKey);

    QString text() const override { return QLineEdit::text(); }
    void setText(const QString& text) override;
    void clear() override { setText({}); }

    /// A locked box shows a value and takes the focus, but no typing.
    void setLocked(bool locked = true);
    /// The box gets "0" when it is left empty.
    void zeroWhenLeftEmpty();
    /// Makes the box as wide as so many characters, however much room there is.
    void setWidthInCharacters(int characters);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showFocus(bool focused) override;

private:
    Typing m_typing;
    bool m_focused = false;
    /// Such a click leaves the text selected, or a date would be typed from the middle of its mask.
    bool m_clickBringsFocus = false;
};

/// A locked text box that Tab passes over: a total, a balance.
class DisplayBox : public TextBox {
public:
    explicit DisplayBox(const QString& name, Qt::Alignment alignment = Qt::AlignRight);
};

class PasswordBox : public TextBox {
public:
    explicit PasswordBox(const QString& name, int maxLength = 50);
};

/// Takes digits at the "#" of its mask and shows "_" where none is typed yet. text() includes the prompts.
class MaskedBox : public TextBox {
public:
    MaskedBox(const QString& name, QString mask);

    QString text() const override { return displayText(); }
    bool isEmpty() const override { return text() == m_prompts; }
    bool isComplete() const { return !text().contains('_'); }

private:
    QString m_prompts;
};

/// dd/mm/yyyy.
class DateBox : public MaskedBox {
public:
    explicit DateBox(const QString& name) : MaskedBox(name, "##/##/####") {}

    /// Throws a Failure with the missing-date or the wrong-date message.
    QDate date() const;
    std::optional<QDate> tryDate() const;
    /// No date empties the box.
    void setDate(QDate date) { setText(dateText(date)); }

    static constexpr auto missingDate = "Date is missing, please enter proper date";
    static constexpr auto wrongDate = "Wrong date, please enter correct date";
    static constexpr int earliestYear = 1800;
};

/// A box to type into or pick from its list. A typed beginning is completed to the first item that has it.
class ComboBox : public BoxOf<QComboBox> {
public:
    explicit ComboBox(const QString& name, int maxLength = Typing().maxLength, KeyFilter filter = AnyKey);

    QString text() const override { return currentText(); }
    QString typedText() const override;
    void setText(const QString& text) override;
    /// Empties the text and keeps the list.
    void clear() override { setText({}); }

    /// Replaces the list and shows `text`.
    void setItems(const QStringList& items, const QString& text = {});
    void setItemsShowingFirst(const QStringList& items) { setItems(items, items.value(0)); }
    QStringList items() const;

protected:
    struct ListOnly {};
    ComboBox(const QString& name, ListOnly);

    void keyPressEvent(QKeyEvent* event) override;
    void showFocus(bool focused) override;

private:
    void complete();

    QStringListModel* m_items;
    Typing m_typing;
    /// What the user typed, in the letters typed, before complete() showed the rest of an item.
    QString m_typed;
};

/// A combo box that shows only items of its list; setText() of anything else shows none.
class DropDownList : public ComboBox {
public:
    explicit DropDownList(const QString& name, const QStringList& items = {});
};

} // namespace qorb
