#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"

namespace qorb {

// Tab cannot pass a button whose checks fail, as those of a line button do after every line. A function key
// reaches what lies beyond it from any control of the frame.

void onFunctionKey(Form& form, QWidget& frame, Qt::Key key, Reaction reaction);

/// The key clicks the button, and is named in its caption.
void giveFunctionKey(Form& form, QWidget& frame, Qt::Key key, Button& button);

} // namespace qorb
