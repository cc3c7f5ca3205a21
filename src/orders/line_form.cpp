/*
 * Runs a window that writes its document line by line, leaving the line's own storage and display
 * to the derived class. A pick in the grid fills the boxes and holds the line's document, while
 * leaving the number box holds the typed document without showing it. m_heldKey says which
 * document m_held belongs to, and clearing it makes the next leave load again. save, modify and
 * remove pass m_held to the guard of their write, and report the result to written().
 */
#include "orders/line_form.h"

#include "platform/forms/function_key.h"

namespace qorb::orders {
namespace {

// Takes the record column by value because it sets the alignment on its own copy. The names in the
// other four must match the columns that LineBook::linesWith selects.
std::vector<GridColumn> gridColumns(GridColumn record) {
    record.alignment = Qt::AlignHCenter;
    return {record,
            {"Description", "DESCRIPTION", 2050},
            {"PONo", "P.O #", 1050, Format::Text, Qt::AlignHCenter},
            {"DemandNo", "DEMAND #", 1050, Format::Text, Qt::AlignHCenter},
            {"Quantity", "QUANTITY", 1050, Format::Quantity, Qt::AlignHCenter}};
}

} // namespace

LineForm::LineForm(Session& session, const Parts& parts)
    : DocumentForm(session, parts.names), txtRecordNo("txtRecordNo", parts.recordNoLength),
      cmbDesc("cmbDesc", parts.descriptionLength, UpperNoQuoteKey),
      txtType("txtType", parts.unitLength, LettersUpperKey),
      m_grid(parts.grid, gridColumns(parts.recordColumn), parts.gridCaption), m_book(parts.book) {
    txtRecordNo.setWidthInCharacters(10);
    txtQuantity.setWidthInCharacters(10);
    txtType.setWidthInCharacters(10);
    cmbDesc.holds("Description");

    cmbTitleName.onChange([this] { SelectTitleHeader(this->session, cmbTitleName.text()); });
    showCodeOfName(session, cmbPartyName, txtPartyCode);
    dgSearch.serve(cmbPartyName, txtPartyCode, &txtPartyCode);
    FocusOnShiftKey(cmbPartyName, m_number);
    onActivate([this] { cmbPartyName.setItems(postableNamesExceptCash(db())); });

    offerLines(*this, m_frame, m_grid);
    // Only RecordNo is taken from the grid; pick() reads the line itself from the table again, as
    // the grid may be older than the stored row.
    m_grid.onPick([this](const Row& line) { pick(line["RecordNo"].whole()); });

    m_number.onLeave([this] { holdTypedDocument(); });
    // F9 on a picked line would enter it twice unseen; going to SAVE shows that it adds a line.
    cmdSave.onClick(
        {require([this] { return !m_picked || focusWidget() == &cmdSave; },
                 QString("This line is saved already, use %1 to change it, or go to SAVE to add it "
                         "once more")
                     .arg(parts.names.modifyTitle),
                 m_grid)},
        [this] { save(); });
    cmdModify.onClick([this] { modify(); });
    cmdDelete.onClick([this] { remove(); });
}

void LineForm::arrange(const Item& boxes, const Item& buttonRow) {
    m_frame.setContent(
        row({column({panel("frDebitButton", boxes), panel("frSave", buttonRow)}), stretched(m_grid)}));
}

void LineForm::NextRecordNo() {
    // What the boxes show now counts as a new line, so the check on cmdSave lets F9 through. The
    // number set below is for display, since LineBook::add draws its own when it writes.
    m_picked = false;
    txtRecordNo.setValue(m_book.nextRecordNo(db()));
}

LineKey LineForm::newKey() const {
    return {cmbTitleName.text(), m_number.read()};
}

LineKey LineForm::storedKey() const {
    return {cmbTitleName.text(), m_number.read(), txtRecordNo.whole()};
}

Heading LineForm::typedHeading() {
    return {takeDate(), txtPartyCode.text()};
}

void LineForm::holdTypedDocument() {
    // An empty or unreadable number becomes 0, which holds nothing, just as a proposed number
    // does.
    const DocumentNumber number{m_number.tryWhole().value_or(0), m_number.read().proposed};
    if (number.value == 0 || number.proposed) {
        m_held = {};
        m_heldKey.reset();
        return;
    }
    const std::pair key{cmbTitleName.text(), number.value};
    // Leaving the box again with the same title and number keeps the first hold; a new one would
    // take in another workstation's changes without showing them. The title is part of the key
    // because number 12 can exist under each title.
    if (m_heldKey != key) {
        m_held = m_book.hold(db(), key.first, key.second);
        m_heldKey = key;
    }
}

void LineForm::pick(qint64 recordNo) {
    std::optional<LineBook::PickedLine> picked = m_book.pick(db(), [&] { return storedLine(recordNo); });
    // The line may have been deleted since the grid was filled. The boxes and the hold then stay
    // as they were.
    if (!picked)
        return;
    showStoredLine(picked->line);
    m_held = std::move(picked->held);
    // Read from the boxes, so showStoredLine must have filled them first.
    m_heldKey = {cmbTitleName.text(), m_number.whole()};
    m_picked = true;
    // Tab would lead from the grid through the title box, which proposes a new number.
    txtQuantity.focus();
}

void LineForm::showLine(const Row& line, qint64 number) {
    // First, because another title proposes numbers of its own.
    cmbTitleName.setText(line["TitleName"].text());
    m_number.showStored(number);
    txtRecordNo.setValue(line["RecordNo"]);
    mskDate.setDate(line["VDate"].date());
    cmbPartyName.setValue(line["PartyName"]);
    txtPartyCode.setValue(line["PartyCode"]);
    txtQuantity.setValue(line["Quantity"]);
    txtType.setValue(line["Type"]);
}

Check LineForm::descriptionFilled() {
    return filled(cmbDesc, "Description is missing, please enter description");
}

void LineForm::save() {
    // Number and title are copied before the write, because the line may be stored under another
    // number than the one shown, and informOfRenumbering needs both.
    const qint64 shown = m_number.whole();
    const QString title = cmbTitleName.text();
    written(write(
        guardOf(Task::Enter, m_held), [this] { return addLine(); },
        [this, shown, title](qint64 saved) {
            // With 12 proposed and 13 saved, the box changes to 13 as a stored number and the key
            // follows. The next line then joins document 13 instead of starting another, and
            // leaving the box does not load it again.
            m_number.showStored(saved);
            m_heldKey = {title, saved};
            informOfRenumbering(shown, saved);
            inform("Item entry has saved successfully");
            prepareNextLine(Task::Enter);
            // Also clears m_picked, so the next line can be saved with F9 even if this one began
            // as a copy of a picked line.
            NextRecordNo();
        }));
}

void LineForm::modify() {
    written(write(
        guardOf(Task::Modify, m_held), [this] { return modifyLine(); },
        [this] {
            inform("Item has modified successfully");
            prepareNextLine(Task::Modify);
        }));
}

void LineForm::remove() {
    takeDate();
    const LineKey key = storedKey();
    written(write(
        guardOf(Task::Delete, m_held), [this, &key] { return m_book.remove(db(), key, m_held); },
        [this] {
            // The line shown is no longer stored, so saving it now enters it anew rather than
            // twice.
            m_picked = false;
            inform("Item has deleted successfully");
            prepareNextLine(Task::Delete);
        }));
}

// Success leaves the key alone: save has already set it to the number written, and modify and
// remove stay on the same document.
void LineForm::written(bool written) {
    // Refused, perhaps because the document has changed since it was loaded: typing its number again loads it
    // again.
    if (!written)
        m_heldKey.reset();
}

void LineForm::prepareNextLine(Task done) {
    // Only the quantity is emptied here; what else changes after a write is up to the derived
    // window's refresh.
    txtQuantity.clear();
    refresh(done);
    cmbDesc.focus(); // last, so that the next description is typed over this one
}

} // namespace qorb::orders
