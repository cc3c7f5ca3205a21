#pragma once

#include "payroll/salary_book.h"
#include "platform/forms/arrangement.h"
#include "platform/forms/boxes.h"
#include "platform/settings/settings.h"

namespace qorb::payroll {

/// The figures of one line of a salary sheet. The days and the overtime amount are proposed whenever a figure
/// that they come from changes, and may be typed over.
class PayBoxes {
public:
    explicit PayBoxes(const Settings& settings);

    Item arranged();
    Pay read() const;
    void show(const Pay& pay);
    void clear();
    void focusHours() { txtOverTime.focus(); }

    TextBox txtSalary{"txtSalary", 9, DigitsOnlyKey};

private:
    void proposeDays();
    void proposeAmount();
    void showResults();

    const Settings& m_settings;
    TextBox txtOverTime{"txtOverTime", 6, DecimalKey};
    TextBox txtHolidays{"txtHolidays", 5, DecimalKey};
    TextBox txtOverDays;
    TextBox txtOTAmount;
    DisplayBox txtTotalSalary{"txtTotalSalary"};
    TextBox txtAdvance{"txtAdvance", 9, DigitsOnlyKey};
    DisplayBox txtLineBalance{"txtLineBalance"};
};

} // namespace qorb::payroll
