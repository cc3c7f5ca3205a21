#pragma once

#include "orders/document_form.h"
#include "orders/job_card_book.h"

namespace qorb::orders {

/// Enters, modifies, deletes and shows the instruction that goes to the press with a job.
class frmJobCard : public DocumentForm {
public:
    explicit frmJobCard(Session& session);

    void openTo(Task task);

private:
    void arrange();
    void setUpButtons();
    /// The box cmbPaper holds the process "Paper".
    ComboBox& addProcessBox(const QString& name, int maxLength = 100);

    JobCard typedCard();
    void showJob(const JobCard& card);
    void lookUpParty();
    void lookUpOrderDate();
    void save();
    /// Proposes the next number, with every box but the dates empty.
    void beginNext();
    /// Of a modification or deletion.
    void finish(bool written);
    void done(const QString& success);
    void print();

    void NextJobCardNo();
    void FillJobCardLists();
    void LoadJobCard();

    NumberBox& txtJobCardNo = m_number;
    DateBox mskIssueDate{"mskIssueDate"};
    ComboBox cmbPartyPONo{"cmbPartyPONo", 50, UpperNoQuoteKey};
    DateBox mskPODate{"mskPODate"};
    TextBox txtQuantity{"txtQuantity", Typing().maxLength, UpperNoQuoteKey};
    std::map<QString, ComboBox> m_processBoxes;

    /// What Print prints: after a save the window has moved on to the next card, and this has not.
    qint64 LoadedJobCardNo = 0;
    /// Save has asked for another number, and typing a free one must not wipe the card that waits for it.
    bool m_awaitsFreeNumber = false;
    /// The number of the card that the fields show, stored or new; none after a deletion.
    std::optional<qint64> m_shownCardNo;
    /// The card shown, as loaded or as last modified here.
    HeldDocument m_held;
    /// The party's code and order number for which the order's date was last shown.
    std::pair<QString, QString> m_orderDateShownFor;
};

} // namespace qorb::orders
