#pragma once

#include "core/period_window.h"

// The reports over the stored invoice lines.

namespace qorb::sales {

/// The base of the two that ask for a party and a period.
class PartyPeriodWindow : public PeriodWindow {
protected:
    PartyPeriodWindow(Session& session, const QString& name, const QString& caption, KeyFilter nameFilter);

    Item partyAndPeriodFields();
    QString partyFormula(const QString& source) const;
    QString periodFormula(const QString& source) const;

    ComboBox cmbPartyName;
    CodeBox mskPartyCode{"mskPartyCode"};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

/// One party's invoice lines, under all titles.
class frmClientDetail : public PartyPeriodWindow {
public:
    explicit frmClientDetail(Session& session);

private:
    void showDetail();

    Button cmdClientDetail{"cmdClientDetail", Picture::View};
};

/// The sales of a period, line by line or invoice by invoice.
class frmSaleRegister : public PartyPeriodWindow {
public:
    explicit frmSaleRegister(Session& session);

private:
    void showRegister();

    OptionButton optSaleRegisterAllTitle{"optSaleRegisterAllTitle", "SALE REGISTER ALL TITLE"};
    OptionButton optSaleRegister{"optSaleRegister", "SALE REGISTER ALL PARTIES", true};
    OptionButton optSaleRegisterSingleParty{"optSaleRegisterSingleParty", "SALE REGISTER SINGLE PARTY"};
    OptionButton optSaleSummary{"optSaleSummary", "SALE SUMMARY ALL PARTIES"};
    OptionButton optSaleSummarySingleParty{"optSaleSummarySingleParty", "SALE SUMMARY SINGLE PARTY"};
    Button cmdSaleRegister{"cmdSaleRegister", Picture::View};
};

/// Each party's sales tax of one month, under all titles.
class frmSummary : public ChildWindow {
public:
    explicit frmSummary(Session& session);

private:
    void showSummary();

    DropDownList cmbMonth{"cmbMonth",
                          {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST",
                           "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"}};
    MaskedBox mskYear{"mskYear", "####"};
    Button cmdSaleSummary{"cmdSaleSummary", Picture::View};
    Button cmdCancel{"cmdCancel", Picture::Cancel};
};

} // namespace qorb::sales
