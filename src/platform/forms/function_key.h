#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace qorb {

// Tab cannot pass a button whose checks fail, as those of a line button do after every line. A function key
// reaches what lies beyond it from any control of the frame.

void onFunctionKey(Form& form, QWidget& frame, Qt::Key key, Reaction reaction);

/// The key clicks the button, and is named in its caption.
void giveFunctionKey(Form& form, QWidget& frame, Qt::Key key, Button& button);
/// The same for buttons of which a window offers one at a time, such as Modify and Save: the key clicks the
/// first that is shown and enabled, and only that one names it in its caption.
void giveFunctionKey(Form& form, QWidget& frame, Qt::Key key, std::initializer_list<Button*> buttons);

/// For the lines of a document: F8 goes to the list, and a single click picks a line, so that Modify and
/// Delete never act on another line than the one just clicked.
void offerLines(Form& form, QWidget& frame, Grid& lines);

} // namespace qorb
