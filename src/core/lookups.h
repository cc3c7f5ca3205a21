#pragma once

#include "core/accounts.h"
#include "core/session.h"
#include "platform/forms/boxes.h"
#include "platform/forms/grid.h"

// Boxes and lists that are filled from the chart of accounts.

namespace qorb {

/// An account or item code, NN-NN-NNN.
class CodeBox : public MaskedBox {
public:
    explicit CodeBox(const QString& name) : MaskedBox(name, "##-##-###") {}
};

/// Shows the code of the party with the typed name; with no such party, empties it and the second box.
void LookupPartyCode(Session& session, const EntryBox& name, EntryBox& code, EntryBox* second = nullptr);
/// Shows the name of the party with the typed code, or none.
void LookupPartyName(Session& session, const EntryBox& code, EntryBox& name);

/// What a typed code that no party has does to the name.
enum class UnknownCode { KeepsName, ClearsName, ClearsNameWhenLeft };

/// Whenever either box changes or is left, the other follows. The box being typed into is never rewritten.
/// Reactions that are added afterwards see both boxes in step.
void keepInStep(Session& session, EntryBox& name, EntryBox& code, UnknownCode rule = UnknownCode::KeepsName);
/// For a code box that only displays.
void showCodeOfName(Session& session, EntryBox& name, EntryBox& code);

/// The parties whose names contain every word typed in a name box.
class PartySearchGrid : public PopupGrid {
public:
    PartySearchGrid(Form& form, Session& session, const QString& name);

    /// Esc in the name box starts the search. One grid can serve several boxes.
    void serve(EntryBox& name, EntryBox& code, Control* next = nullptr);
    /// Offers only the parties that the window accepts.
    void offerOnly(std::function<bool(const Account&)> accepts) { m_accepts = std::move(accepts); }
    /// A picked party goes into the two boxes, and the focus to `next` or else back to the name.
    void SearchPartyByWords(EntryBox& name, EntryBox& code, Control* next = nullptr);

private:
    Session& m_session;
    std::function<bool(const Account&)> m_accepts;
};

/// Lists the accounts up to the customers and shows none.
void FillPartyCombo(Session& session, ComboBox& combo);
/// Lists the care-of names and shows the first.
void FillCareOfCombo(Session& session, ComboBox& combo);
/// Lists the trading titles and shows the first.
void FillTitleCombo(Session& session, ComboBox& combo);

/// Makes `title` the current trading title, and its letterhead the header of every later report. A stored
/// title without a letterhead gets the company's header; any other text changes nothing.
void SelectTitleHeader(Session& session, const QString& title);

/// Proposes the next number of the voucher type, and takes gVoucherDate from the date box.
void NextVoucherNumber(Session& session, const DateBox& date, EntryBox& number, const QString& type);

} // namespace qorb
