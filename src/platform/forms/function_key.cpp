#include "platform/forms/function_key.h"

#include <QShortcut>

namespace qorb {

void onFunctionKey(Form& form, QWidget& frame, Qt::Key key, Reaction reaction) {
    auto* shortcut = new QShortcut(
        key, &frame, &form, [&form, reaction = std::move(reaction)] { form.attempt(reaction); },
        Qt::WidgetWithChildrenShortcut);
    shortcut->setAutoRepeat(false);
}

void giveFunctionKey(Form& form, QWidget& frame, Qt::Key key, Button& button) {
    button.setText(button.text() + " (" + QKeySequence(key).toString() + ')');
    onFunctionKey(form, frame, key, [&button] {
        if (button.isVisible() && button.isEnabled())
            button.click();
    });
}

void offerLines(Form& form, QWidget& frame, Grid& lines) {
    lines.pickOnClick();
    lines.setToolTip("F8 comes here, Enter picks a line");
    onFunctionKey(form, frame, Qt::Key_F8, [&lines] {
        if (!lines.rows().empty())
            lines.focus();
    });
}

} // namespace qorb
