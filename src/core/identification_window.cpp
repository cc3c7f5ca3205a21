/*
 * Puts a name and password prompt in front of a risky operation and runs the caller's reaction
 * once they are accepted. ask() stores the operation and the reaction, dresses the window from
 * guardOf() and opens it. check(), which is behind each okay button, asks guardOf() again to learn
 * which right is needed. So ask() has to come first, and guardOf() is where an operation's title,
 * warning, button and right are kept together.
 */
#include "core/identification_window.h"

#include "platform/forms/theme.h"

#include <QApplication>

namespace qorb {
namespace {

constexpr auto balanceWarning =
    "Modification of balance is a risk which may lost some data, so before modification enter user name and "
    "password to modify balance of System";
constexpr auto closingWarning =
    "End year closing is a process in which you define a date that you can not enter anything new but only "
    "view, so before defining date enter user name and password to define date of System";
constexpr auto userWarning =
    "Updation of user is a risk because some users may lost your important data, so before updation enter "
    "user name and password to update user of System";

// One fixed size serves all the warnings, so the layout stays put whichever is shown. The margin
// of 12 on each side leaves 416 by 60 pixels for the wrapped text, and a longer warning has to fit
// in that.
void formatWarning(QLabel& label) {
    QFont font = QApplication::font();
    font.setPixelSize(13);
    label.setFont(font);
    label.setWordWrap(true);
    label.setMargin(12);
    label.setFixedSize(440, 84);
    paintBackground(label, QColor(255, 246, 221), QColor(92, 66, 0));
}

} // namespace

frmIdentification::frmIdentification(Session& session)
    : ChildWindow(session, "frmIdentification", "IDENTIFICATION") {
    setMinimizedCaption("IDENTIFICATION");
    formatWarning(lblWarning);
    frOuterRestore.setContent(column({
        panel("Frame2", lblWarning),
        panel("Frame1",
              column({
                  fields(m_credentials.captioned()),
                  buttons({cmdEndYearClosing, cmdBalanceOkay, cmdClosingOkay, cmdUpdateUserOkay, cmdCancel}),
              })),
    }));

    for (Button* okay : okayButtons())
        okay->onClick([this] { check(); });
    cmdCancel.onClick([this] { unload(); });
}

void frmIdentification::ask(GuardedOperation operation, Reaction openGuardedWindow) {
    m_operation = operation;
    m_openGuardedWindow = std::move(openGuardedWindow);

    const Guard guard = guardOf(operation);
    // The okay buttons all run the same check(), so the stored operation decides what is checked,
    // not the button that was pressed.
    for (Button* okay : okayButtons())
        okay->setVisible(okay == guard.okay);
    frOuterRestore.setTitle(guard.title);
    lblWarning.setText(guard.warning);
    open();
    m_credentials.txtUserName.focus();
}

// This Guard is the window's own struct, not the one in gate.h. EndOfYear shares the closing
// warning but gives no menu item, so its pointer stays null and check() takes the plain identify()
// path.
frmIdentification::Guard frmIdentification::guardOf(GuardedOperation operation) {
    switch (operation) {
    case GuardedOperation::ModifyBalance:
        return {"MODIFY BALANCE", balanceWarning, &cmdBalanceOkay, "mnuPModifyBalance"};
    case GuardedOperation::ClosingDate:
        return {"CLOSING DATE", closingWarning, &cmdClosingOkay, "mnuUClosingDate"};
    case GuardedOperation::EndOfYear:
        return {"CLOSING DATE", closingWarning, &cmdEndYearClosing};
    case GuardedOperation::UpdateUser:
        return {"UPDATE USER", userWarning, &cmdUpdateUserOkay, "mnuUUpdateUser"};
    }
    Q_UNREACHABLE();
}

std::array<Button*, 4> frmIdentification::okayButtons() {
    return {&cmdEndYearClosing, &cmdBalanceOkay, &cmdClosingOkay, &cmdUpdateUserOkay};
}

void frmIdentification::check() {
    const TextBox& nameBox = m_credentials.txtUserName;
    // Only the name for UpdateUser loses its outer spaces; other names, and the password, go on as
    // typed.
    const QString name = m_operation == GuardedOperation::UpdateUser ? nameBox.trimmed() : nameBox.text();
    const QString password = m_credentials.txtPassword.text();
    const char* menuItem = guardOf(m_operation).menuItem;
    if (!m_credentials.accept(menuItem
                                  ? identifyAdministratorFor(db(), name, password, menuItem, session.menu)
                                  : identify(db(), name, password)))
        return;
    // In this order the prompt is still there for another try when the window cannot be opened.
    m_openGuardedWindow();
    unload();
}

} // namespace qorb
