/*
 * Two prompts share one frame, built by arrange(), and differ in the box they put in it and in
 * what OK runs. One writes the typed title through addTitle() and stays open for the next; the
 * other sets the session's title header from the chosen name and hides.
 */
#include "sales/title_windows.h"

#include "sales/print_window.h"
#include "sales/title_book.h"

namespace qorb::sales {

// Called from the derived constructor's body, because `box` is a member of the derived class and
// does not exist while the base is being constructed.
void TitlePrompt::arrange(const QString& title, QWidget& box, Reaction onOkay) {
    addFrame(title).setContent(column({
                                   panel("Frame4", fields({{"TITLE NAME:", box}})),
                                   panel("frButton", buttons({cmdOkay, cmdCancel})),
                               }),
                               480);
    cmdOkay.onClick(std::move(onOkay));
    cmdCancel.onClick([this] { hide(); });
}

frmAddTitleName::frmAddTitleName(Session& session) : TitlePrompt(session, "frmAddTitleName", "ADD TITLE") {
    arrange("ADD TITLE NAME", txtTitleName, [this] { add(); });
}

void frmAddTitleName::add() {
    write(
        {.menuItem = "mnuAddTitleName"}, [this] { return addTitle(db(), txtTitleName.text()); },
        [this] {
            inform("Title Name has been saved successfully.");
            txtTitleName.clear();
            txtTitleName.focus();
        });
}

frmTitleName::frmTitleName(Session& session) : TitlePrompt(session, "frmTitleName", "TITLE NAME") {
    arrange("TITLE NAME", cmbTitleName, [this] { choose(); });
    // Filled on activation rather than once in the constructor, so that titles added meanwhile are
    // listed.
    onActivate([this] {
        FillTitleCombo(this->session, cmbTitleName);
        cmbTitleName.focus();
    });
}

void frmTitleName::choose() {
    // What the print window lists belongs to the title before.
    if (auto* printWindow = session.workspace->loaded<frmInvoiceGenerate>())
        printWindow->unload();
    SelectTitleHeader(session, cmbTitleName.text());
    hide();
}

} // namespace qorb::sales
