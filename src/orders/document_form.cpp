#include "orders/document_form.h"

#include "platform/forms/function_key.h"

namespace qorb::orders {

DocumentForm::DocumentForm(Session& session, const Names& names)
    : ChildWindow(session, names.window, names.caption), m_frame(addFrame(names.title, {names.outerFrame})),
      m_number(names.numberBox), m_names(names) {
    txtPartyCode.setLocked();
    txtPartyCode.setWidthInCharacters(10);
    giveFunctionKey(*this, m_frame, Qt::Key_F9, {&cmdSave, &cmdModify});
    giveFunctionKey(*this, m_frame, Qt::Key_F2, cmdNew);
    giveFunctionKey(*this, m_frame, Qt::Key_F10, cmdPrint);
    cmdAddParty.serve(*this, m_frame, &cmbPartyName);
}

void DocumentForm::showTask(Task task) {
    m_frame.setTitle(task == Task::Modify   ? m_names.modifyTitle
                     : task == Task::Delete ? m_names.deleteTitle
                                            : m_names.title);
    cmdSave.setVisible(task == Task::Enter);
    cmdModify.setVisible(task == Task::Modify);
    cmdDelete.setVisible(task == Task::Delete);
}

Check DocumentForm::headingFilled(const QString& numberMissing, const QString& partyUnknown) {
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
