/*
 * Links the boxes of one salary line so that each figure proposes those that follow from it. Hours
 * and leave propose the days, salary and days propose the overtime amount, and salary, amount and
 * advance give the total and the balance. The chain runs through the change handlers, so show()
 * sets it off as typing does. While figures are being typed, a box without a usable number counts
 * as zero.
 */
#include "payroll/pay_boxes.h"

namespace qorb::payroll {
namespace {

/// Leave makes the days and their amount negative.
template <KeyFilter unsignedKey>
QChar SignedKey(QChar key, const QString& text) {
    return key == '-' ? key : unsignedKey(key, text);
}

} // namespace

// The settings are kept by reference, so they must outlive the boxes; their hours and days are
// read anew for each proposal.
PayBoxes::PayBoxes(const Settings& settings)
    : m_settings(settings), txtOverDays("txtOverDays", 9, SignedKey<DecimalKey>),
      txtOTAmount("txtOTAmount", 10, SignedKey<DigitsOnlyKey>) {
    txtOverTime.onChange([this] { proposeDays(); });
    txtHolidays.onChange([this] { proposeDays(); });
    txtSalary.onChange([this] { proposeAmount(); });
    txtOverDays.onChange([this] { proposeAmount(); });
    // The days need no handler here, for they reach the total through the overtime amount that
    // they propose.
    for (TextBox* box : {&txtSalary, &txtOTAmount, &txtAdvance}) {
        box->onChange([this] { showResults(); });
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    txtOverDays.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A figure that proposes an overtime amount too large for the sheet is refused where it was typed, and
    // not only once the line is added.
    for (TextBox* box : {&txtSalary, &txtOverTime, &txtHolidays, &txtOverDays})
        box->onLeave([this, box] { txtOTAmount.checkLedgerAmount(txtOTAmount.tryAmount(), box); });
}

Item PayBoxes::arranged() {
    return strip({{"SALARY", txtSalary},
                  {"TIME (HOURS)", txtOverTime},
                  {"H.DAYS", txtHolidays},
                  {"DAYS", txtOverDays},
                  {"OT.AMOUNT", txtOTAmount},
                  {"TOTAL", txtTotalSalary},
                  {"ADVANCE", txtAdvance},
                  {"BALANCE", txtLineBalance}});
}

Pay PayBoxes::read() const {
    return {.salary = txtSalary.amount(),
            .overTime = txtOverTime.number(),
            .holidays = txtHolidays.number(),
            .overDays = txtOverDays.number(),
            .overTimeAmount = txtOTAmount.amount(),
            .advance = txtAdvance.amount()};
}

void PayBoxes::show(const Pay& pay) {
    // In this order what was typed over a proposal replaces it again.
    txtSalary.setValue(pay.salary);
    txtOverTime.setValue(pay.overTime);
    txtHolidays.setValue(pay.holidays);
    // With an eight-hour day, 16 hours and 1 day of leave have just proposed 1 day. If 1.5 was
    // stored, this line puts it back, and the next does the same for the amount.
    txtOverDays.setValue(pay.overDays);
    txtOTAmount.setValue(pay.overTimeAmount);
    txtAdvance.setValue(pay.advance);
}

void PayBoxes::clear() {
    // Typed figures come before the ones derived from them, and the results last, so that zeros
    // proposed during the clearing are cleared too.
    clearAll({&txtSalary, &txtOverTime, &txtHolidays, &txtOverDays, &txtOTAmount, &txtAdvance,
              &txtTotalSalary, &txtLineBalance});
}

void PayBoxes::proposeDays() {
    txtOverDays.setValue(proposedOverDays(txtOverTime.tryNumber().value_or(0),
                                          txtHolidays.tryNumber().value_or(0), m_settings.hoursInDay));
}

void PayBoxes::proposeAmount() {
    txtOTAmount.setValue(proposedOverTimeAmount(txtSalary.tryAmount().value_or(0),
                                                txtOverDays.tryNumber().value_or(0), m_settings.daysInMonth));
}

void PayBoxes::showResults() {
    // Hours and days stay at zero, since total() and balance() do not use them. A salary of 30000,
    // an amount of -2000 and an advance of 5000 show 28000 and 23000.
    const Pay pay{.salary = txtSalary.tryAmount().value_or(0),
                  .overTimeAmount = txtOTAmount.tryAmount().value_or(0),
                  .advance = txtAdvance.tryAmount().value_or(0)};
    txtTotalSalary.setValue(pay.total());
    txtLineBalance.setValue(pay.balance());
}

} // namespace qorb::payroll
