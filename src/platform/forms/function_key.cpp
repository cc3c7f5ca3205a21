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
    giveFunctionKey(form, frame, key, {&button});
}

void giveFunctionKey(Form& form, QWidget& frame, Qt::Key key, std::initializer_list<Button*> buttons) {
    const std::vector<Button*> offered(buttons);
    for (Button* button : offered)
        button->setText(button->text() + " (" + QKeySequence(key).toString() + ')');
    onFunctionKey(form, frame, key, [offered] {
        const auto usable = std::ranges::find_if(
            offered, [](const Button* button) { return button->isVisible() && button->isEnabled(); });
        if (usable != offered.end())
            (*usable)->click();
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
