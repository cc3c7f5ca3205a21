#pragma once

#include "orders/document_form.h"
#include "orders/line_book.h"

namespace qorb::orders {

/// The window of a document that is saved, modified and deleted one line at a time: an order or a challan.
class LineForm : public DocumentForm {
protected:
    /// What the two windows have of their own.
    struct Parts {
        Names names;
        const LineBook& book;
        int recordNoLength;
        int descriptionLength;
        int unitLength;
        QString grid;
        QString gridCaption;
        GridColumn recordColumn;
    };
    LineForm(Session& session, const Parts& parts);

    /// The boxes over the buttons, and the grid beside both.
    void arrange(const Item& boxes, const Item& buttonRow);

    /// Returns the number of the document that the line went into.
    virtual Outcome<qint64> addLine() = 0;
    virtual Outcome<> modifyLine() = 0;
    /// All columns of the stored line; nothing when there is no such line.
    virtual std::optional<Row> storedLine(qint64 recordNo) = 0;
    /// Shows a line that storedLine() found.
    virtual void showStoredLine(const Row& line) = 0;
    /// Brings what the window shows up to date after a line was written.
    virtual void refresh(Task done) = 0;

    void NextRecordNo();
    /// Of a line that is not stored yet.
    LineKey newKey() const;
    LineKey storedKey() const;
    Heading typedHeading();
    /// Shows the columns that both kinds of line have, but for the description.
    void showLine(const Row& line, qint64 number);

    Check descriptionFilled();

    /// The stored document whose number is shown, as loaded or as this window last wrote it. A line is
    /// written into it only while no other workstation has changed it since. It holds nothing while the
    /// number is a proposed one.
    HeldDocument m_held;
    /// Opened to modify or delete, rather than to enter.
    bool editsStoredLines() const { return !cmdModify.isHidden() || !cmdDelete.isHidden(); }

    DropDownList cmbTitleName{"cmbTitleName"};
    TextBox txtRecordNo;
    ComboBox cmbDesc;
    TextBox txtQuantity{"txtQuantity", Typing().maxLength, DigitsOnlyKey};
    TextBox txtType;
    Grid m_grid;
    PartySearchGrid dgSearch{*this, session, "dgSearch"};

private:
    void save();
    void modify();
    void remove();
    /// Of each write, whether it was written.
    void written(bool written);
    void prepareNextLine(Task done);
    /// Loads the document whose number was typed, unless it is the one held or the number is a proposed one.
    /// After a refusal it loads it even when it is the one held.
    void holdTypedDocument();
    /// A pick shows the line's document as stored, and holds it again even when its number is the one held.
    void pick(qint64 recordNo);
    /// The line shown is a stored one, picked from the list.
    bool m_picked = false;
    /// Of the document held; nothing for none.
    std::optional<std::pair<QString, qint64>> m_heldKey;

    const LineBook& m_book;
};

} // namespace qorb::orders
