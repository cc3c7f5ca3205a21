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
    onFunctionKey(form, frame, key, [&button] { button.click(); });
}

} // namespace qorb
