/*
 * Filters what the user enters in text and combo boxes, colours the boxes by focus, and reads
 * amounts, numbers and dates from their text. Typed characters pass through keyPressEvent() and
 * type() before they reach the box, while pasted, dropped or composed text is corrected afterwards
 * by filterInsertions(). Both ways apply the box's Typing, a filter and a greatest length, but
 * text set by the program is not filtered. The functions whose names begin with "try" return
 * nothing for a wrong entry, and their counterparts refuse it with a message.
 */
#include "platform/forms/boxes.h"

#include "platform/forms/form.h"
#include "platform/forms/theme.h"

#include <QApplication>
#include <QListView>
#include <QRegularExpression>
#include <QStringListModel>

#include <algorithm>

namespace qorb {
namespace {

constexpr int boxHeight = 24;

void paintBox(QWidget& box, QColor back, QColor text, QColor selection) {
    // Starting from the application's palette leaves no colour of an earlier state behind. The
    // disabled group is not touched, so a disabled box keeps the usual look.
    QPalette palette = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Highlight, selection);
    }
    box.setPalette(palette);
}

void SelectTextOnFocus(QLineEdit& box) {
    box.selectAll();
    paintBox(box, colours::focus, Qt::white, colours::deep);
}

void SelectComboOnFocus(QComboBox& box) {
    paintBox(box, colours::focus, Qt::white, colours::deep);
    if (box.lineEdit())
        SelectTextOnFocus(*box.lineEdit());
}

void RestoreColourOnBlur(QWidget& box, bool locked = false) {
    paintBox(box, locked ? colours::locked : QColor(Qt::white), Qt::black, colours::focus);
}

bool isTypedCharacter(const QKeyEvent& event) {
    // Backspace, Tab and the like carry unprintable text, and Ctrl+V has its modifier, so these
    // stay with Qt.
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           !(event.modifiers() & Qt::ControlModifier);
}

QString filtered(const QString& input, const QString& present, KeyFilter filter) {
    QString accepted;
    for (const QChar key : input) {
        // The filter sees what was accepted so far, so one that allows a single point can refuse
        // the second in "1.2.5". It may also answer with another character than the key; a null
        // one drops it. Control characters, such as line breaks, never reach it.
        const QChar result = key.unicode() < 0x20 ? QChar() : filter(key, present + accepted);
        if (!result.isNull())
            accepted += result;
    }
    return accepted;
}

/// Returns whether the key was taken.
bool type(QLineEdit& edit, const QString& key, const Typing& typing) {
    const QString accepted = filtered(key, edit.text(), typing.filter);
    // The selection will be replaced and does not count: a full box of 5 with 2 characters
    // selected takes a key, as 5 - 2 + 1 = 4.
    if (accepted.isEmpty() ||
        edit.text().size() - edit.selectionLength() + accepted.size() > typing.maxLength)
        return false;
    edit.insert(accepted);
    return true;
}

/// Text that is pasted, dropped or composed reaches a box by many ways, so it is filtered after the event:
/// it is what stands between the unchanged beginning and the unchanged end. Returns false, with the text
/// as it was, when it would not fit.
bool filterInsertion(QLineEdit& edit, const QString& before, const Typing& typing) {
    const QString after = edit.text();
    // For "1234" that became "12x534", head is 2 and tail is 2, so "x5" was inserted. A filter for
    // digits leaves "5", the result is "12534" and the cursor goes to 3.
    const qsizetype head = std::ranges::mismatch(before, after).in1 - before.begin();
    // The search for the end stops at the head, so that the two never overlap: when "11" becomes
    // "111", head is 2, tail is 0 and one "1" was inserted.
    const qsizetype tail =
        std::mismatch(before.rbegin(), before.rend() - head, after.rbegin(), after.rend() - head).first -
        before.rbegin();
    const QString inserted = filtered(after.mid(head, after.size() - head - tail),
                                      after.left(head) + after.right(tail), typing.filter);

    const QString result = after.left(head) + inserted + after.right(tail);
    // A deletion inserts nothing and is let through even when the text, set by the program, is
    // still longer than the limit.
    const bool fits = inserted.isEmpty() || result.size() <= typing.maxLength;
    // Text that needs no correction is not set again, since setText() clears the undo history and
    // moves the cursor.
    if (!fits || result != after) {
        edit.setText(fits ? result : before);
        edit.setCursorPosition(static_cast<int>(fits ? head + inserted.size() : head));
    }
    return fits;
}

} // namespace

// EntryBox

std::optional<Amount> EntryBox::tryAmount() const {
    // An empty box counts as zero, here and in the two functions below.
    const std::optional<Amount> amount = Amount::parse(isEmpty() ? "0" : text());
    return amount && amount->isStorable() ? amount : std::nullopt;
}

std::optional<double> EntryBox::tryNumber() const {
    // Leading zeros do not count towards the 15 digits before the point. ".5", "5." and "-0.25"
    // pass; "-", "." and "1e5" do not, as a digit must come first or right after the point.
    static const QRegularExpression form(R"(\A-?(?=\.?\d)0*\d{0,15}(\.\d*)?\z)");
    if (!isEmpty() && !form.match(trimmed()).hasMatch())
        return std::nullopt;
    return trimmed().toDouble();
}

std::optional<qint64> EntryBox::tryWhole() const {
    static const QRegularExpression form(R"(\A-?0*\d{1,15}\z)");
    if (!isEmpty() && !form.match(trimmed()).hasMatch())
        return std::nullopt;
    return trimmed().toLongLong();
}

Amount EntryBox::amount() const {
    // refuseText() throws, so the last line is reached only with a value; number() and whole()
    // work the same way.
    if (!tryAmount())
        refuseText("is not a proper amount, please enter up to 11 digits and 4 decimals");
    return *tryAmount();
}

double EntryBox::number() const {
    if (!tryNumber())
        refuseText("is not a proper number, please enter correct number");
    return *tryNumber();
}

qint64 EntryBox::whole() const {
    if (!tryWhole())
        refuseText("is not a proper whole number, please enter correct number");
    return *tryWhole();
}

void EntryBox::setLedgerAmount(std::optional<Amount> amount, const Control* culprit) {
    // The check comes first, so an amount that does not fit leaves the box as it was.
    checkLedgerAmount(amount, culprit);
    setValue(*amount);
}

// A missing amount is refused like one too large. The message has this box's caption, but the
// Failure carries the name of the culprit, or an empty name when none is given.
void EntryBox::checkLedgerAmount(std::optional<Amount> amount, const Control* culprit) const {
    if (amount && amount->isStorable())
        return;
    const Control& box = const_cast<EntryBox*>(this)->control();
    throw Failure(box.caption() + " is too large for the ledger, it can hold at most 11 digits",
                  culprit ? culprit->widget().objectName() : QString());
}

void EntryBox::refuseText(const QString& reason) const {
    const Control& box = const_cast<EntryBox*>(this)->control();
    throw Failure(box.caption() + ' ' + reason, box.widget().objectName());
}

void clearAll(std::initializer_list<EntryBox*> boxes) {
    for (EntryBox* box : boxes)
        box->clear();
}

template <class Widget>
void BoxOf<Widget>::filterInsertions(QLineEdit& edit, const Typing& typing) {
    // The handler keeps references to both arguments, so they must live as long as the box;
    // callers pass its own line edit and its m_typing.
    QObject::connect(&edit, &QLineEdit::textEdited, this, [this, &edit, &typing] {
        // A box with an input mask is left to Qt, which lets in only what the mask allows.
        if (m_changing || !edit.inputMask().isEmpty())
            return;
        bool fits = true;
        change([&] { fits = filterInsertion(edit, m_noticed, typing); });
        if (!fits) {
            const QString message("%1 is too long, it can hold at most %2 characters");
            this->form()->refuse(message.arg(this->caption()).arg(typing.maxLength), *this);
        }
    });
}

// TextBox

TextBox::TextBox(const QString& name, int maxLength, KeyFilter filter)
    : BoxOf(name), m_typing{maxLength, filter} {
    setFixedHeight(boxHeight);
    setTextMargins(2, 0, 2, 0);
    if (filter == DecimalKey)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    filterInsertions(*this, m_typing);
    connect(this, &QLineEdit::textChanged, this, [this] { followQt(); });
}

void TextBox::setText(const QString& text) {
    // Setting the same text again must not disturb the cursor or the selection.
    if (text == this->text())
        return;
    change([&] {
        QLineEdit::setText(text);
        // In the focused box the next key replaces the new text; elsewhere the beginning of a long
        // text shows.
        m_focused ? selectAll() : setCursorPosition(0);
    });
}

void TextBox::setLocked(bool locked) {
    setReadOnly(locked);
    showFocus(m_focused);
}

void TextBox::zeroWhenLeftEmpty() {
    onLeave([this] {
        if (isEmpty())
            setText("0");
    });
}

void TextBox::setWidthInCharacters(int characters) {
    setFixedWidth(fontMetrics().horizontalAdvance('0') * characters + 20);
}

QSize TextBox::sizeHint() const {
    // Room for 7 to 34 characters: a box for 100 characters asks for the width of 34 zeros and 20
    // pixels more.
    return {fontMetrics().horizontalAdvance('0') * std::clamp(m_typing.maxLength, 7, 34) + 20, boxHeight};
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!inputMask().isEmpty())
        change([&] { QLineEdit::keyPressEvent(event); });
    else if (isTypedCharacter(*event) && !isReadOnly())
        change([&] { type(*this, event->text(), m_typing); });
    else
        QLineEdit::keyPressEvent(event);
}

bool TextBox::event(QEvent* event) {
    // Remembered until the next press, so that a drag begun by the click that brings the focus is
    // ignored too.
    if (event->type() == QEvent::MouseButtonPress)
        m_clickBringsFocus = !m_focused;
    return BoxOf::event(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    // Qt would put the cursor where the click fell and so undo the selection of the whole text
    // that showFocus() makes.
    if (!m_clickBringsFocus)
        QLineEdit::mousePressEvent(event);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    if (!m_clickBringsFocus)
        QLineEdit::mouseMoveEvent(event);
}

void TextBox::showFocus(bool focused) {
    m_focused = focused;
    if (focused)
        return SelectTextOnFocus(*this);
    // Also removes the selection, so that a box left behind shows none.
    setCursorPosition(0);
    RestoreColourOnBlur(*this, isReadOnly());
}

DisplayBox::DisplayBox(const QString& name, Qt::Alignment alignment) : TextBox(name, 14) {
    setLocked();
    setFocusPolicy(Qt::NoFocus);
    setAlignment(alignment | Qt::AlignVCenter);
}

PasswordBox::PasswordBox(const QString& name, int maxLength) : TextBox(name, maxLength) {
    setEchoMode(QLineEdit::Password);
}

MaskedBox::MaskedBox(const QString& name, QString mask)
    : TextBox(name), m_prompts(QString(mask).replace('#', '_')) {
    // A mask "##/##/####" gives the prompts "__/__/____" and Qt's mask "99/99/9999;_", where 9
    // demands a digit and the part after the semicolon is the sign for an empty place.
    change([&] { setInputMask(mask.replace('#', '9') + ";_"); });
    setWidthInCharacters(std::max(10, static_cast<int>(m_prompts.size())));
}

std::optional<QDate> DateBox::tryDate() const {
    const QString typed = text();
    // Day, month and year are taken by position, as in "05/04/2023" for 5 April. Anything that is
    // not a number gives 0, which makes the date invalid.
    const QDate date(typed.mid(6, 4).toInt(), typed.mid(3, 2).toInt(), typed.left(2).toInt());
    if (!isComplete() || !date.isValid() || date.year() < earliestYear)
        return std::nullopt;
    return date;
}

QDate DateBox::date() const {
    // The last line relies on refuse() not returning.
    if (!tryDate())
        refuse(isComplete() ? wrongDate : missingDate);
    return *tryDate();
}

// ComboBox

ComboBox::ComboBox(const QString& name, ListOnly) : BoxOf(name), m_items(new QStringListModel(this)) {
    setModel(m_items);
    setFixedHeight(boxHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(16);
    // Neither the box nor its list may measure thousands of names.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(3);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    qobject_cast<QListView*>(view())->setUniformItemSizes(true);
    // The list would otherwise inherit the box's colours, which change with the focus.
    view()->setPalette(QApplication::palette());
    connect(this, &QComboBox::currentTextChanged, this, [this] { followQt(); });
}

ComboBox::ComboBox(const QString& name, int maxLength, KeyFilter filter) : ComboBox(name, ListOnly()) {
    m_typing = {maxLength, filter};
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Qt's completer would compete with complete(), and its insert policy would add typed texts to
    // the list.
    setCompleter(nullptr);
    setMinimumContentsLength(std::clamp(maxLength / 2, 4, 14));
    filterInsertions(*lineEdit(), m_typing);
}

QString ComboBox::typedText() const {
    const QLineEdit* edit = lineEdit();
    // A selection that starts after the first character and reaches the end is taken for a
    // completion; one of the whole text is not.
    const bool completed = edit && edit->selectionStart() > 0 && edit->selectionEnd() == text().size();
    if (!completed)
        return text();
    const QString typed = text().left(edit->selectionStart());
    // The completed text has the item's spelling. When "ca" became "Cash", the part before the
    // selection is "Ca", and m_typed gives back "ca".
    return typed.compare(m_typed, Qt::CaseInsensitive) == 0 ? m_typed : typed;
}

void ComboBox::setText(const QString& text) {
    if (text == this->text())
        return;
    change([&] {
        // The index goes first because it overwrites the edit's text. A text that is not in the
        // list gives -1: an editable box still shows it, a list-only box shows nothing.
        setCurrentIndex(static_cast<int>(items().indexOf(text)));
        if (isEditable()) {
            setEditText(text);
            hasFocus() ? lineEdit()->selectAll() : lineEdit()->setCursorPosition(0);
        }
    });
}

void ComboBox::setItems(const QStringList& items, const QString& text) {
    change([&] {
        m_items->setStringList(items);
        // Empties the box, so that setText() looks the text up in the new list instead of
        // returning early because it was already shown.
        setCurrentIndex(-1);
        setText(text);
    });
}

QStringList ComboBox::items() const {
    return m_items->stringList();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    const bool typing = isEditable() && isTypedCharacter(*event);
    const bool erasing =
        isEditable() && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete);
    const QString typed = typedText();
    // With a completion showing, Backspace or Delete takes away only the completed letters: "Cash"
    // goes back to "ca". The next Backspace is Qt's and deletes the "a".
    if (!typing && !(erasing && typed != text()))
        return QComboBox::keyPressEvent(event);
    change([&] {
        // A name that completed the beginning must not lend its letters to a text that it no longer fits.
        if (typed != text())
            lineEdit()->setText(typed);
        // A key put into the middle of the text completes nothing.
        if (typing && type(*lineEdit(), event->text(), m_typing) &&
            lineEdit()->cursorPosition() == text().size())
            complete();
    });
}

void ComboBox::complete() {
    const QString typed = text();
    const QStringList all = items();
    // An item that is typed in full wins over a longer one that stands before it: "1" over "10".
    auto match = std::ranges::find_if(
        all, [&](const QString& item) { return item.compare(typed, Qt::CaseInsensitive) == 0; });
    if (match == all.end())
        match = std::ranges::find_if(
            all, [&](const QString& item) { return item.startsWith(typed, Qt::CaseInsensitive); });
    if (match == all.end())
        return;
    // Must be kept before the item's spelling replaces what was typed.
    m_typed = typed;
    setCurrentIndex(static_cast<int>(match - all.begin()));
    setEditText(*match);
    // The negative length selects backwards and leaves the cursor after the typed part: for "ca"
    // and "Cash", from 4 by -2, so the next key replaces "sh". An item typed in full gets no
    // selection.
    lineEdit()->setSelection(static_cast<int>(match->size()), static_cast<int>(typed.size() - match->size()));
}

void ComboBox::showFocus(bool focused) {
    if (focused)
        return SelectComboOnFocus(*this);
    RestoreColourOnBlur(*this);
    // The line edit has a palette of its own and must be painted too; moving its cursor also drops
    // the selected completion.
    if (lineEdit()) {
        lineEdit()->setCursorPosition(0);
        RestoreColourOnBlur(*lineEdit());
    }
}

DropDownList::DropDownList(const QString& name, const QStringList& items) : ComboBox(name, ListOnly()) {
    setItemsShowingFirst(items);
}

} // namespace qorb
