/*
 * Fills and links the boxes that show accounts, names and titles. Reactions attached to a name and
 * a code box look up one from the other in the chart of accounts, and a search grid fills both
 * from a picked row. The reactions hold references to the session and the boxes, so these must
 * outlive them. The last functions set the session's current title, report header and voucher
 * date.
 */
#include "core/lookups.h"

#include <QScopedValueRollback>

namespace qorb {

// The second box is emptied only when no party is found; a found one leaves it as it was.
void LookupPartyCode(Session& session, const EntryBox& name, EntryBox& code, EntryBox* second) {
    const std::optional<Account> account = accountNamed(session.db(), name.text());
    code.setText(account ? account->code : QString());
    if (!account && second)
        second->clear();
}

void LookupPartyName(Session& session, const EntryBox& code, EntryBox& name) {
    name.setText(accountWithCode(session.db(), code.text()).value_or(Account()).name);
}

void keepInStep(Session& session, EntryBox& name, EntryBox& code, UnknownCode rule) {
    // Both directions share this flag, so when the name rewrites the code, the code's own reaction
    // returns at once instead of writing back into the name. It is on the heap because the
    // reactions live on after this function returns.
    const auto following = std::make_shared<bool>(false);
    const auto oneWay = [following](const Reaction& follow) {
        return [following, follow] {
            if (*following)
                return;
            // Resets the flag even if the lookup throws; otherwise the boxes would stop following
            // each other.
            const QScopedValueRollback guard(*following, true);
            follow();
        };
    };
    const auto nameFollows = [&](bool clearing) {
        return oneWay([&session, &name, &code, clearing] {
            if (clearing || accountWithCode(session.db(), code.text()))
                LookupPartyName(session, code, name);
        });
    };
    const auto codeFollows = oneWay([&session, &name, &code] { LookupPartyCode(session, name, code); });

    name.control().onChange(codeFollows);
    name.control().onLeave(codeFollows);
    // KeepsName clears at neither event, ClearsName at both, and ClearsNameWhenLeft only on
    // leaving, so a half-typed code does not wipe the name.
    code.control().onChange(nameFollows(rule == UnknownCode::ClearsName));
    code.control().onLeave(nameFollows(rule != UnknownCode::KeepsName));
}

void showCodeOfName(Session& session, EntryBox& name, EntryBox& code) {
    const auto follow = [&session, &name, &code] { LookupPartyCode(session, name, code); };
    name.control().onChange(follow);
    name.control().onLeave(follow);
}

PartySearchGrid::PartySearchGrid(Form& form, Session& session, const QString& name)
    : PopupGrid(form, name, {}), m_session(session) {}

void PartySearchGrid::serve(EntryBox& name, EntryBox& code, Control* next) {
    name.control().onKey(Qt::Key_Escape,
                         [this, &name, &code, next] { SearchPartyByWords(name, code, next); });
    name.control().widget().setToolTip("Type some words of the name and press Esc to search");
}

void PartySearchGrid::SearchPartyByWords(EntryBox& name, EntryBox& code, Control* next) {
    // Set for each search, because a window may show other searches in the same grid.
    setColumns({{"PartyCode", "A/C CODE", 2000}, {"PartyName", "A/C NAME", 10900}});
    Rows parties = partiesWithWords(m_session.db(), name.typedText());
    // The window's test sees only the code and name of each row. Without a test, all matches are
    // offered.
    if (m_accepts)
        std::erase_if(parties, [this](const Row& party) {
            return !m_accepts({party["PartyCode"].text(), party["PartyName"].text()});
        });
    popUp(name.control(), std::move(parties), [&name, &code, next](const Row& party) {
        name.setText(party["PartyName"].text());
        // Set after the name, so the picked code replaces whatever a reaction to the name looked
        // up.
        code.setText(party["PartyCode"].text());
        if (next)
            next->focus();
    });
}

void FillPartyCombo(Session& session, ComboBox& combo) {
    combo.setItems(postableAccountNames(session.db(), {.highest = "18-99-999"}));
}

void FillCareOfCombo(Session& session, ComboBox& combo) {
    combo.setItemsShowingFirst(careOfNames(session.db()));
}

void FillTitleCombo(Session& session, ComboBox& combo) {
    combo.setItemsShowingFirst(titleNames(session.db()));
}

void SelectTitleHeader(Session& session, const QString& title) {
    const Settings& settings = session.settings;
    if (title.isEmpty())
        session.setCompanyHeader({.saleTaxNo = "-----------------", .ntn = "---------"});
    else if (settings.letterheads.contains(title.toUpper()))
        session.setCompanyHeader(settings.letterheads[title.toUpper()]);
    else if (titleNames(session.db()).contains(title, Qt::CaseInsensitive))
        session.setCompanyHeader(settings.company);
    else
        return;
    session.gTitleName = title;
}

void NextVoucherNumber(Session& session, const DateBox& date, EntryBox& number, const QString& type) {
    // Without a valid date in the box, gVoucherDate keeps its former value. The date has no effect
    // on the number.
    session.gVoucherDate = date.tryDate().value_or(session.gVoucherDate);
    number.setValue(nextVoucherNumber(session.db(), type));
}

} // namespace qorb
