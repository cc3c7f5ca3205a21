/*
 * Drives Qt windows in tests as a user would: one class answers dialogs as they open, the other
 * sends key and mouse events to controls looked up by object name. An event filter on the
 * application notices each dialog shown and queues its answer. Input methods settle the window
 * before they pick a target, so that each step sees what the last one caused. A control that
 * cannot be used ends the step with a thrown Failure.
 */
#include "support/clerk.h"

#include "platform/forms/boxes.h"
#include "platform/values/outcome.h"

#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace qorb::test {

Messages::Messages() {
    // The filter sits on the application, which therefore has to exist before this object does.
    qApp->installEventFilter(this);
}

Messages::~Messages() {
    if (!m_texts.isEmpty())
        ADD_FAILURE() << "Unexpected messages:\n" << m_texts.join('\n').toStdString();
}

bool Messages::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous show events come from the window system, as when a window is restored, and would
    // answer a dialog twice.
    auto* dialog =
        event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(watched) : nullptr;
    // Queued, because a modal dialog is shown before its own event loop runs. With the dialog as
    // context, the call is dropped if the dialog is destroyed first.
    if (dialog)
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { answer(*dialog); }, Qt::QueuedConnection);
    return false;
}

void Messages::answer(QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) {
        // Without a waiting action the dialog is rejected, so that it cannot block the test, and
        // its title is kept as a message.
        if (m_dialogActions.empty()) {
            m_texts << "dialog: " + dialog.windowTitle();
            return dialog.reject();
        }
        // The action leaves the queue before it runs, so a dialog that it opens in turn gets the
        // next one.
        const auto action = std::move(m_dialogActions.front());
        m_dialogActions.pop_front();
        return action(dialog);
    }

    if (onMessage)
        onMessage();
    // A Yes button makes a question of any box, whatever its icon. A box with neither that button
    // nor the information icon gets no prefix.
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    m_texts << (yes ? "?: " : box->icon() == QMessageBox::Information ? "i: " : "") + box->text();
    // After two calls of answerYes(), three questions get Yes, Yes and the default button. A box
    // without Yes uses up none of them.
    const bool agrees = yes && m_yeses > 0;
    m_yeses -= agrees ? 1 : 0;
    QTest::mouseClick(agrees ? yes : box->defaultButton(), Qt::LeftButton);
}

void Clerk::settle() const {
    QCoreApplication::processEvents();
    // processEvents() does not carry out deleteLater() by itself, and controls waiting for
    // deletion would still be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_window && m_window->isVisible() && !m_window->isActiveWindow()) {
        m_window->activateWindow();
        QCoreApplication::processEvents();
    }
}

QWidget& Clerk::keyReceiver() const {
    settle();
    return m_window->focusWidget() ? *m_window->focusWidget() : *m_window;
}

void Clerk::type(const QString& keys) {
    // The receiver is looked up for each character, because a key can move the focus: "a\tb" puts
    // the b into the next box.
    for (const QChar key : keys) {
        if (key.unicode() < 0x80)
            QTest::keyClick(&keyReceiver(), key == '\n' ? '\r' : key.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &keyReceiver(), Qt::Key_unknown, key, Qt::NoModifier);
    }
    settle();
}

void Clerk::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&keyReceiver(), key, modifiers);
    settle();
}

void Clerk::paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

void Clerk::fill(const QString& name, const QString& text) {
    QWidget& box = usable(name);
    auto* combo = qobject_cast<QComboBox*>(&box);
    if (combo && !combo->isEditable())
        box.setFocus(Qt::MouseFocusReason); // a click would open the list
    else
        QTest::mouseClick(combo ? combo->lineEdit() : &box, Qt::LeftButton);
    // The box that had the focus may refuse to give it up, and the keys would then go to the wrong
    // one.
    if (focused() != name)
        throw Failure(QString("The focus was kept from %1 and is on %2").arg(name, focused()));

    if (combo && !combo->isEditable()) {
        const int wanted = combo->findText(text);
        if (wanted < 0)
            throw Failure(name + " does not list " + text);
        // Moving from item 1 to item 4 takes three Downs. From no item (-1) to the last takes
        // count() steps, which is the limit, so a list that does not move cannot loop for ever.
        for (int steps = combo->count(); steps > 0 && combo->currentIndex() != wanted; --steps)
            press(combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        return;
    }
    // Selecting everything makes the typing replace it. An empty text types nothing, so it needs
    // Delete to clear the box.
    press(Qt::Key_A, Qt::ControlModifier);
    text.isEmpty() ? press(Qt::Key_Delete) : type(text);
    if (combo && combo->lineEdit()->hasSelectedText() && focused() == name) // what completion proposed
        press(Qt::Key_Delete);
}

void Clerk::fill(const std::vector<std::pair<QString, QString>>& entries) {
    for (const auto& [name, text] : entries)
        fill(name, text);
}

void Clerk::click(const QString& name) {
    QWidget& control = usable(name);
    // Near the left edge, where an option button has its mark.
    QTest::mouseClick(&control, Qt::LeftButton, {}, {std::min(8, control.width() / 2), control.height() / 2});
    settle();
}

void Clerk::doubleClickRow(const QString& grid, int row) {
    auto& view = dynamic_cast<QTableView&>(usable(grid));
    if (row >= view.model()->rowCount())
        throw Failure(QString("%1 has no row %2").arg(grid).arg(row));
    view.selectRow(row);
    // Worked out after the row is selected, since selecting can scroll the view.
    const QPoint point(5, view.rowViewportPosition(row) + 5);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    settle();
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
    settle();
}

QString Clerk::text(const QString& name) const {
    QWidget& control = widget(name);
    const auto* box = dynamic_cast<EntryBox*>(&control);
    return box ? box->text() : control.property("text").toString().trimmed();
}

QStringList Clerk::items(const QString& combo) const {
    return find<ComboBox>(combo).items();
}

QStringList Clerk::rows(const QString& grid) const {
    const auto& view = find<QTableView>(grid);
    QStringList result;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            if (!view.isColumnHidden(column))
                cells << view.model()->index(row, column).data().toString();
        }
        result << cells.join('|');
    }
    return result;
}

QString Clerk::focused() const {
    return keyReceiver().objectName();
}

bool Clerk::sees(const QString& name) const {
    settle();
    return std::ranges::any_of(m_window->findChildren<QWidget*>(name), &QWidget::isVisible);
}

QWidget& Clerk::widget(const QString& name) const {
    settle();
    // Several controls can share a name. The first visible one wins; if none is visible the last
    // is returned, which text() may still read but usable() refuses.
    const QList<QWidget*> found = m_window->findChildren<QWidget*>(name);
    if (found.isEmpty())
        throw Failure("There is no control " + name);
    const auto visible = std::ranges::find_if(found, &QWidget::isVisible);
    return visible == found.end() ? *found.back() : **visible;
}

QWidget& Clerk::usable(const QString& name) const {
    QWidget& control = widget(name);
    if (!control.isVisible() || !control.isEnabled())
        throw Failure(name + " is hidden or disabled");
    return control;
}

void Clerk::photograph(const QString& name) const {
    settle();
    if (const QString path = picturePath(name + ".png"); !path.isEmpty())
        m_window->grab().save(path);
}

QString picturePath(const QString& file) {
    const QString folder = qEnvironmentVariable("QORB_PICTURES");
    return !folder.isEmpty() && QDir().mkpath(folder) ? QDir(folder).filePath(file) : QString();
}

} // namespace qorb::test
