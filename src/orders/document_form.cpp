/*
 * Supplies what the document windows share: the function keys, the choice of buttons for a task,
 * the guard for a write and the check of the heading. A derived window passes its names once to
 * the constructor, and showTask() and guardOf() later draw the titles and the menu item from them.
 */
#include "orders/document_form.h"

#include "platform/forms/function_key.h"

namespace qorb::orders {

DocumentForm::DocumentForm(Session& session, const Names& names)
    : ChildWindow(session, names.window, names.caption), m_frame(addFrame(names.title, {names.outerFrame})),
      m_number(names.numberBox), m_names(names) {
    txtPartyCode.setLocked();
    txtPartyCode.setWidthInCharacters(10);
    // Where both show, as when an order gets further lines, F9 modifies the picked line.
    giveFunctionKey(*this, m_frame, Qt::Key_F9, {&cmdModify, &cmdSave});
    giveFunctionKey(*this, m_frame, Qt::Key_F2, cmdNew);
    giveFunctionKey(*this, m_frame, Qt::Key_F10, cmdPrint);
    cmdAddParty.serve(*this, m_frame, &cmbPartyName);
}

void DocumentForm::showTask(Task task) {
    m_frame.setTitle(task == Task::Modify   ? m_names.modifyTitle
                     : task == Task::Delete ? m_names.deleteTitle
                                            : m_names.title);
    // Task::View matches none of the three, so it shows no button that writes and keeps the plain
    // title.
    cmdSave.setVisible(task == Task::Enter);
    cmdModify.setVisible(task == Task::Modify);
    cmdDelete.setVisible(task == Task::Delete);
}

Guard DocumentForm::guardOf(Task task, const HeldDocument& held) const {
    Q_ASSERT(task != Task::View);
    // With "JobCard" as menuItems, Task::Modify gives "mnuModifyJobCard". The last branch stands
    // for Delete, so View has to be ruled out beforehand.
    const char* verb = task == Task::Enter ? "Enter" : task == Task::Modify ? "Modify" : "Delete";
    Guard guard{.menuItem = "mnu" + QString(verb) + m_names.menuItems};
    // A proposed number is no stored document of this window's: the save takes the next free one.
    if (!m_number.read().proposed)
        guard.held.push_back(&held);
    return guard;
}

Check DocumentForm::headingFilled(const QString& numberMissing, const QString& partyUnknown) {
    // The texts are captured by copy because the check runs long after this call has returned.
    return [=, this] {
        return allPass({filled(m_number, numberMissing), validDate(mskDate),
                        filled(cmbPartyName, "Party name is missing, please select party name"),
                        require([this] { return !txtPartyCode.isEmpty(); }, partyUnknown, cmbPartyName)});
    };
}

QDate DocumentForm::takeDate() {
    return session.gVoucherDate = mskDate.date();
}

} // namespace qorb::orders
