/*
 * Drives the payroll windows with typed keys and clicks, then compares what the window shows, what
 * it says, what it prints and what the database holds. Work runs from an account to an employee
 * and from there to lines of a numbered and dated salary sheet. Employees and long sheets are put
 * in through the payroll functions inside a transaction, while the windows under test are worked
 * as a clerk would. Messages are taken after the steps that speak, since one left behind would be
 * counted with a later step. Refusals are proved by comparing the whole contents of the database
 * before and after.
 */
#include "payroll/employee_book.h"
#include "payroll/salary_book.h"
#include "support/workstation.h"

namespace qorb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A fault is reported as bare text. The expected lists below show notices with "i: " in front and
// questions with "?: ", so a changed kind of message fails as well as a changed wording.
constexpr auto closed = "Sorry, you enter wrong date because data has closed at this date";
constexpr auto noSheet = "No voucher # found, please enter correct voucher #";

// The tests declared with TEST_P run on either engine, each with a new fixture, so sheet numbers
// start again at 1 and no employee carries over from one test to the next.
class Payroll : public BooksTest {
protected:
    // The account has to be there first, as an employee is found by its code. The ASSERT ends this
    // helper alone: after a refusal the calling test goes on, with the failure recorded.
    void employ(const QString& code, const QString& name, Amount salary, const QString& status = "ACTIVE") {
        addAccount(code, name);
        ASSERT_FALSE(
            TestWriter::transaction(db, [&] {
                return payroll::addEmployee(db, {code, {}, salary, {2020, 3, 1}, {2025, 7, 1}, status});
            }).refused());
    }

    /// Sheet 1 of 31/07/2026, with ASLAM and BUSHRA, left open in the window.
    void enterSheet() {
        // Salaries divide evenly by 30 days, so the expected overtime can be worked out by hand:
        // 1,000 a day for ASLAM and 1,500 for BUSHRA.
        employ("13-10-001", "ASLAM", 30'000);
        employ("13-10-002", "BUSHRA", 45'000);
        clerk.choose("mnuUEmployeeSalary");
        // Each Enter moves on one box: date, name, salary, hours, leave, days, amount, advance and
        // at last the save button. BUSHRA gets 2 days of leave; ASLAM gets 20 hours, 1 day of
        // leave and an advance of 5000. The date is typed once, as it stays for the second line.
        // BUSHRA goes in first so that the order of entry differs from the order of the list.
        clerk.type("31072026\nbu\n\n\n2\n\n\n\n\n"
                   "as\n\n20\n1\n\n\n5000\n\n");
    }

    // Reads the table itself, not the window, in SrNo order. The balance shows in one figure
    // whether salary, overtime and advance were stored as expected.
    QStringList storedLines() {
        return query("SELECT VoucherNo, VDate, EmployeeName, Balance FROM tblEmployeeSalary ORDER BY SrNo");
    }
};
ON_BOTH_ENGINES(Payroll);

TEST(Pay, OvertimeIsProposedFromTheHoursAndRoundedHalfToEven) {
    // Days are hours divided by the hours in a day, less leave, to five decimals: 20 / 8 - 1 =
    // 1.5, and 12 / 9 gives 1.33333. The amount is salary / days in month * days. The two halves
    // tell the rounding apart: 30,015 / 30 = 1000.5 goes down to 1000, while 30,045 / 30 = 1001.5
    // goes up to 1002, and its negative mirrors it.
    const struct {
        int salary;
        double hours, leave, hoursInDay, daysInMonth, days;
        int amount;
    } cases[] = {
        {30'000, 20, 1, 8, 30, 1.5, 1'500},     {30'015, 8, 0, 8, 30, 1, 1'000},
        {30'045, 8, 0, 8, 30, 1, 1'002},        {30'045, 0, 1, 8, 30, -1, -1'002},
        {48'000, 1.25, 0, 8, 30, 0.15625, 250}, {26'000, 12, 0, 9, 26, 1.33333, 1'333},
    };
    for (const auto& pay : cases) {
        EXPECT_EQ(payroll::proposedOverDays(pay.hours, pay.leave, pay.hoursInDay), pay.days);
        EXPECT_EQ(payroll::proposedOverTimeAmount(pay.salary, pay.days, pay.daysInMonth), pay.amount);
    }
}

TEST_P(Payroll, AnAccountBecomesAnEmployeeOnce) {
    // Adds an account alone, without employ(), because making the employee is what the window is
    // tested for here.
    addAccount("13-10-001", "ASLAM");
    clerk.choose("mnuPEmployeeMonthlySalary");
    EXPECT_FALSE(clerk.sees("cmdModify") || clerk.sees("cmdDelete") || clerk.sees("cmdOkayVoucher"));
    clerk.type("asl\n\n30000\n01032020\n01072025\n\n");
    failEachStatementOf([&] { clerk.click("cmdNew"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Employee salary has saved successfully"));
    EXPECT_THAT(clerk.rows("dgVoucher"), ElementsAre("ASLAM|30,000|01/03/2020|01/07/2025|ACTIVE"));
    clerk.photograph("frmSalary-new");

    // Each case spoils one box of an entry that is otherwise complete. A code can be taken,
    // unknown or cut short, and 31042026 is refused because April has 30 days.
    const struct {
        QString box, text, message;
    } faults[] = {
        {"mskEmployeeCode", "1310001", "Employee salary already saved, so you can not enter again"},
        {"mskEmployeeCode", "1310009", "Employee code not found, please enter correct employee code"},
        {"mskEmployeeCode", "1310000", "Employee code not found, please enter correct employee code"},
        {"mskEmployeeCode", "1310", "Employee code is missing, please enter employee code"},
        {"txtSalary", "", "Salary is missing, please enter salary"},
        {"mskIncrementDate", "31042026", "Wrong date, please enter correct date"},
    };
    const QStringList before = contents(db);
    for (const auto& fault : faults) {
        // The boxes are filled in the order given, so a faulty code replaces the good one put in
        // just before it. Starting from good values in each round keeps one fault from hiding
        // behind the last.
        clerk.fill({{"mskEmployeeCode", "2110001"}, {"txtSalary", "5"}, {fault.box, fault.text}});
        clerk.click("cmdNew");
        EXPECT_THAT(messages.take(), ElementsAre(fault.message));
        EXPECT_EQ(clerk.focused(), fault.box);
    }
    // One comparison after the loop covers all the cases, as a row written by any of them would
    // still be there.
    EXPECT_EQ(contents(db), before);
}

TEST_P(Payroll, AnEmployeeIsModifiedButNeverDeleted) {
    employ("13-10-001", "ASLAM", 30'000);
    employ("13-10-002", "BUSHRA", 45'000);
    clerk.choose("mnuPEmployeeMonthlySalary");
    clerk.fill("cmbEmployeeName", "ASLAM");
    clerk.choose("mnuEModifyMonthlySalary");
    EXPECT_EQ(clerk.text("mskInDate"), "01/03/2020"); // and not today, as proposed for a new employee
    EXPECT_FALSE(clerk.sees("cmdNew") || clerk.sees("cmdCancel"));
    // Picking a row of the list loads that employee, just as picking the name does, so row 1
    // replaces ASLAM by BUSHRA.
    clerk.doubleClickRow("dgVoucher", 1);
    EXPECT_EQ(clerk.text("cmbEmployeeName"), "BUSHRA");
    clerk.click("cmdDelete");
    EXPECT_THAT(messages.take(),
                ElementsAre("Sorry, employee code can not be deleted due to data security."));

    // Going back to ASLAM has to bring his stored figures again. The box shows 30000 without the
    // comma that the list puts in, as it is text to be edited.
    clerk.fill("cmbEmployeeName", "ASLAM");
    EXPECT_EQ(clerk.text("txtSalary"), "30000");
    // Empty Enters keep the name, the code and the first date; the salary, the increment date and
    // the status are typed over, with D enough for DEACTIVE. The list then puts ASLAM below
    // BUSHRA, who is still active.
    clerk.type("\n\n32000\n\n01072026\nD\n");
    clerk.photograph("frmSalary-modify");
    failEachStatementOf([&] { clerk.click("cmdModify"); });
    EXPECT_THAT(messages.take(), ElementsAre("i: Employee salary has modified successfully"));
    EXPECT_THAT(clerk.rows("dgVoucher"), ElementsAre("BUSHRA|45,000|01/03/2020|01/07/2025|ACTIVE",
                                                     "ASLAM|32,000|01/03/2020|01/07/2026|DEACTIVE"));

    // This account exists but was not made an employee, so there is nothing to modify and the
    // window must not add a salary instead.
    clerk.type("office\n\n1\n01012026\n01012026\n\n\n");
    EXPECT_THAT(messages.take(),
                ElementsAre("This employee has no salary to modify, please save the salary first"));
}

TEST_P(Payroll, ASheetIsEnteredModifiedAndPrintedByKeyboard) {
    enterSheet();
    EXPECT_THAT(clerk.rows("dgVoucher"), ElementsAre("ASLAM|30,000|20|1|1.5|1,500|31,500|5,000|26,500",
                                                     "BUSHRA|45,000|0|2|-2|-3,000|42,000|0|42,000"));
    // The totals are sums of the two rows: 31,500 + 42,000 = 73,500 before advances and 26,500 +
    // 42,000 = 68,500 after them.
    EXPECT_EQ(clerk.text("txtTotal"), "73,500");
    EXPECT_EQ(clerk.text("txtBalance"), "68,500");

    // Choosing the entry window again leaves sheet 1 and proposes the next free number with an
    // empty list.
    clerk.choose("mnuUEmployeeSalary");
    EXPECT_EQ(clerk.text("txtVoucherNo"), "2");
    EXPECT_EQ(clerk.text("txtTotal") + clerk.text("txtBalance"), "");
    EXPECT_THAT(clerk.rows("dgVoucher"), IsEmpty());
    // ASLAM may stand on sheet 2 of the same date, as one line per employee is a rule within a
    // sheet, not within a day.
    clerk.type("31072026\nas\n\n\n\n\n\n\n");
    failEachStatementOf([&] { clerk.click("cmdNew"); });

    clerk.choose("mnuPModifyEmployeeSalary");
    clerk.photograph("frmEmployeeSalary-prompt");
    // Number 1 exists, but not on this date. Number and date must both match before a sheet is
    // opened.
    clerk.type("1\n30072026\n\n");
    EXPECT_THAT(messages.take(), ElementsAre(noSheet));
    clerk.type("1\n31072026\n\n");
    clerk.press(Qt::Key_Down);
    clerk.type("\n"); // a picked line is mostly changed for its hours
    EXPECT_EQ(clerk.focused(), "txtOverTime");
    // Typing -1 over the proposed -2 days proposes the amount anew from what was typed: 45,000 /
    // 30 * -1 = -1500. The amount is then typed over as well, so neither stored figure equals its
    // proposal.
    clerk.type("\n\n-1\n");
    EXPECT_EQ(clerk.text("txtOTAmount"), "-1500");
    clerk.type("-1400\n\n\n");

    // What was typed over the proposals comes back as it was stored.
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtOverDays") + '|' + clerk.text("txtOTAmount"), "-1|-1400");
    clerk.photograph("frmEmployeeSalary");
    clerk.type("\t\t\t\t\t\t\t\t\n");

    const Printed sheet = clerk.printed();
    EXPECT_THAT(sheet.lines.front().toStdString(), HasSubstr("Voucher # 1 dated 31/07/2026"));
    // Skips the first two printed lines and takes the two employees and the total. Overtime of
    // 1,500 and -1,400 leaves 100, so 75,000 becomes 75,100, and 70,100 after the advance of
    // 5,000.
    EXPECT_THAT(sheet.lines.mid(2, 3),
                ElementsAre("1|13-10-001|ASLAM|30,000|20|1|1.5|1,500|31,500|5,000|26,500",
                            "2|13-10-002|BUSHRA|45,000|0|2|-1|-1,400|43,600|0|43,600",
                            "TOTAL|75,000|100|75,100|5,000|70,100"));
    // Saving and changing sheets leaves no numbered row in tblPartyBalance. Rows numbered 0 are
    // outside this check.
    EXPECT_THAT(query("SELECT 1 FROM tblPartyBalance WHERE VoucherNo <> 0"), IsEmpty());
}

TEST_P(Payroll, HoursThatProposeAnOvertimeAmountTooLargeAreRefusedWhereTheyAreTyped) {
    employ("13-10-001", "ASLAM", 999'999'999);
    clerk.choose("mnuUEmployeeSalary");
    // 999,999 hours are about 125,000 days at some 33 million a day, which makes thirteen digits
    // where eleven fit. The refusal comes on leaving the hours, before an amount is shown or the
    // save button reached.
    clerk.type("31072026\nas\n\n999999\n");
    EXPECT_THAT(messages.take(),
                ElementsAre("OT.AMOUNT is too large for the ledger, it can hold at most 11 digits"));
    EXPECT_EQ(clerk.focused(), "txtOverTime");
    // Eight hours are one day, 999,999,999 / 30 = 33333333.3, which fits and is rounded to whole
    // units.
    clerk.type("8\n\n");
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(clerk.text("txtOTAmount"), "33333333");
    EXPECT_THAT(storedLines(), IsEmpty());
}

TEST_P(Payroll, AnEmployeeIsOneLineOfASheetUnderAnyNameAndCode) {
    enterSheet();
    clerk.choose("mnuPModifyPartyInfo");
    // Both name and code change while ASLAM has a line on sheet 1. Neither text can therefore
    // serve to recognise him when the sheet is opened again.
    clerk.fill({{"cmbPartyName", "ASLAM"}, {"mskPartyCode", "1310009"}, {"txtPartyName", "ASLAM KHAN"}});
    clerk.click("cmdPartyModify");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has modified successfully"));

    clerk.choose("mnuPModifyEmployeeSalary");
    clerk.type("1\n31072026\n\n");
    clerk.fill("cmbEmployeeName", "ASLAM KHAN");
    clerk.click("cmdNew");
    EXPECT_THAT(messages.take(),
                ElementsAre("Employee is already on this sheet, so you can not enter again"));

    // The code that he gave up now belongs to somebody else.
    clerk.choose("mnuPPartyInfo");
    clerk.fill({{"mskPartyCode", "1310001"}, {"txtPartyName", "ZAFAR"}, {"txtBalance", "0"}});
    clerk.click("cmdPartySave");
    EXPECT_THAT(messages.take(), ElementsAre("i: Party Info. has added successfully"));
    ASSERT_FALSE(
        TestWriter::transaction(db, [&] {
            // ZAFAR now has the code under which ASLAM's line was first entered. Were lines
            // matched by code, he would be taken for ASLAM and refused, or ASLAM's line would turn
            // into his.
            return payroll::addEmployee(db, {"13-10-001", {}, 25'000, {2026, 7, 1}, {2026, 7, 1}, "ACTIVE"});
        }).refused());
    clerk.choose("mnuPModifyEmployeeSalary");
    clerk.type("1\n31072026\n\n");
    clerk.fill("cmbEmployeeName", "ZAFAR");
    clerk.click("cmdNew");
    EXPECT_THAT(clerk.rows("dgVoucher"), ElementsAre("ASLAM KHAN|30,000|20|1|1.5|1,500|31,500|5,000|26,500",
                                                     "BUSHRA|45,000|0|2|-2|-3,000|42,000|0|42,000",
                                                     "ZAFAR|25,000|0|0|0|0|25,000|0|25,000"));
    EXPECT_EQ(clerk.text("txtTotal"), "98,500");
    // By the end the stored lines carry the present code and name of each employee, with ASLAM
    // KHAN under 13-10-009 and ZAFAR under 13-10-001.
    EXPECT_THAT(query("SELECT EmployeeCode, EmployeeName FROM tblEmployeeSalary ORDER BY EmployeeCode"),
                ElementsAre("13-10-001|ZAFAR", "13-10-002|BUSHRA", "13-10-009|ASLAM KHAN"));
}

TEST_P(Payroll, EachChangeOfASheetIsAllOrNothingAndCarriesItsDate) {
    enterSheet();
    employ("13-10-003", "CHAND", 20'000);
    // The date is changed together with adding a line. A sheet has one date, so the lines already
    // on it must move along with the new one.
    clerk.fill({{"mskDate", "01082026"}, {"cmbEmployeeName", "CHAND"}});
    failEachStatementOf([&] { clerk.click("cmdNew"); });

    // A line stays open to correction after its employee has left.
    db.update("tblEmployeeInfo", {{"Status", "DEACTIVE"}});
    clerk.doubleClickRow("dgVoucher", 0);
    // An advance may exceed the pay: 31,500 - 40,000 leaves ASLAM at -8,500.
    clerk.fill({{"mskDate", "02082026"}, {"txtAdvance", "40000"}});
    failEachStatementOf([&] { clerk.click("cmdModify"); });

    clerk.doubleClickRow("dgVoucher", 1);
    // The first click is left without a yes, and the question is all that comes of it. The
    // deletion is made by the clicks further down.
    clerk.click("cmdDelete");
    EXPECT_THAT(messages.take(), ElementsAre("?: Do you really want to delete BUSHRA from this sheet?"));
    failEachStatementOf([&] {
        // The answer is given inside the lambda, so that the question finds a yes however often
        // the lambda runs.
        messages.answerYes();
        clerk.click("cmdDelete");
    });
    EXPECT_THAT(messages.take(), testing::SizeIs(1));
    // Both remaining lines carry 2 August, although only ASLAM's was open when that date was
    // typed. The balance is -8,500 + 20,000 = 11,500.
    EXPECT_THAT(storedLines(), ElementsAre("1|2026-08-02|ASLAM|-8500", "1|2026-08-02|CHAND|20000"));
    EXPECT_EQ(clerk.text("txtBalance"), "11,500");
}

TEST_P(Payroll, ARefusedLineWritesNothingAndPointsAtItsFault) {
    employ("13-10-003", "CHAND", 20'000);
    employ("13-10-004", "GONE", 20'000, "DEACTIVE");
    enterSheet();
    // GONE is not offered because he is inactive. ASLAM and BUSHRA are offered although they are
    // on the sheet already, so the refusal of a second line has to come on saving.
    EXPECT_THAT(clerk.items("cmbEmployeeName"), ElementsAre("ASLAM", "BUSHRA", "CHAND"));
    const struct {
        QString box, text, message;
    } faults[] = {
        {"cmbEmployeeName", "ASLAM", "Employee is already on this sheet, so you can not enter again"},
        {"cmbEmployeeName", "GONE", "Employee name not found, please enter correct employee name"},
        {"mskDate", "01012000", closed},
        {"txtSalary", "", "Salary is missing, please enter salary"},
        {"txtOverDays", "1-", "DAYS is not a proper number, please enter correct number"},
    };
    const QStringList before = contents(db);
    for (const auto& fault : faults) {
        // Naming X first makes CHAND a new choice in each round, which proposes his salary again.
        // Without it the salary emptied by one case would still be empty in the next and bring the
        // wrong message.
        clerk.fill({{"mskDate", "05082026"}, {"cmbEmployeeName", "X"}, {"cmbEmployeeName", "CHAND"}});
        clerk.fill(fault.box, fault.text);
        clerk.click("cmdNew");
        EXPECT_THAT(messages.take(), ElementsAre(fault.message));
        EXPECT_EQ(clerk.focused(), fault.box);
    }
    EXPECT_EQ(contents(db), before);
}

TEST_P(Payroll, AClosedSheetCannotBeChangedByGivingItAnOpenDate) {
    enterSheet();
    employ("13-10-003", "CHAND", 20'000);
    // The closing date is the sheet's own date, which shows that the closing day itself counts as
    // closed.
    db.update("tblClosingDate", {{"ClosingDate", QDate(2026, 7, 31)}});
    const QStringList before = contents(db);

    // 1 August is open, so a check of the typed date alone would let the line through. The stored
    // date of the sheet has to be checked too.
    clerk.fill({{"mskDate", "01082026"}, {"cmbEmployeeName", "CHAND"}});
    clerk.click("cmdNew");
    clerk.doubleClickRow("dgVoucher", 0);
    clerk.fill("txtAdvance", "1");
    clerk.click("cmdModify");
    messages.answerYes();
    clerk.click("cmdDelete");
    // One refusal each for adding, modifying and deleting. The third message is the question
    // before deleting, which is asked before the refusal comes.
    EXPECT_THAT(messages.take(), ElementsAre(closed, closed, testing::_, closed));
    EXPECT_EQ(contents(db), before);
}

TEST_P(Payroll, TwoClerksDoNotShareASheetByAccident) {
    Workstation other{database};
    // The other window must be opened before sheet 1 is saved, so that both windows propose number
    // 1.
    other.choose("mnuUEmployeeSalary");
    enterSheet();
    other.fill({{"mskDate", "31072026"}, {"cmbEmployeeName", "ASLAM"}});
    other.click("cmdNew");
    EXPECT_THAT(messages.take(),
                ElementsAre("i: Number 1 has been taken meanwhile, so this has been saved as number 2"));
    EXPECT_EQ(other.text("txtVoucherNo"), "2");

    clerk.doubleClickRow("dgVoucher", 0);
    // Removes the line behind the window's back while it is open for change, as another
    // workstation could.
    db.execute("DELETE FROM tblEmployeeSalary WHERE VoucherNo = 1 AND EmployeeName = 'ASLAM'");
    clerk.click("cmdModify");
    EXPECT_THAT(
        messages.take(),
        ElementsAre(
            "Salary sheet # 1 of 31/07/2026 has changed since it was loaded, so nothing has been written. Please load it again."));
    // The refused change put no line back: sheet 1 keeps BUSHRA alone, and ASLAM's 30000 belongs
    // to sheet 2.
    EXPECT_THAT(storedLines(), ElementsAre("1|2026-07-31|BUSHRA|42000", "2|2026-07-31|ASLAM|30000"));

    // Picking a line again loads the sheet as it now stands.
    clerk.doubleClickRow("dgVoucher", 0);
    EXPECT_THAT(
        messages.take(),
        ElementsAre("This line is no longer on the sheet, please select the line from the list again"));
    EXPECT_THAT(clerk.rows("dgVoucher"), ElementsAre("BUSHRA|45,000|0|2|-2|-3,000|42,000|0|42,000"));
    // Row 0 is BUSHRA now that the list has been loaded again, and her advance of 2000 brings
    // 42,000 down to 40,000.
    clerk.doubleClickRow("dgVoucher", 0);
    clerk.fill("txtAdvance", "2000");
    clerk.click("cmdModify");
    EXPECT_THAT(storedLines(), ElementsAre("1|2026-07-31|BUSHRA|40000", "2|2026-07-31|ASLAM|30000"));
}

TEST_P(Payroll, TheListAndALongSheetArePrintedFromTheMenu) {
    // An inactive employee is printed last, as number 61, and is left out of TOTAL ACTIVE, which
    // is 60 * 1,250,000 = 75,000,000.
    employ("13-10-999", "ABID", 7'000, "DEACTIVE");
    HeldDocument held;
    for (int number = 1; number <= 60; ++number) {
        const QString name = number == 1 ? "MUHAMMAD ABDUL REHMAN SIDDIQUI (PRINTING OPERATOR)"
                                         : "WORKER " + QString::number(100 + number);
        employ("13-10-" + QString::number(100 + number), name, 1'250'000);
        const payroll::SheetKey sheet{"ES", 7, {2026, 7, 31}};
        // The figures agree with the proposals: 101.25 / 8 - 1 = 11.65625 days, and 1,250,000 / 30
        // * 11.65625 rounds to 485,677. Sixty such lines give the overtime total of 29,140,620.
        const payroll::Pay pay{1'250'000, 101.25, 1, 11.65625, 485'677, 250'000};
        // The first line starts the sheet and the others are added to it, each in a transaction of
        // its own and with the same held document passed along.
        ASSERT_FALSE(
            (number == 1
                 ? TestWriter::transaction(
                       db,
                       [&] {
                           return payroll::startSheet(db, sheet, name, pay, {"A", sheet.date}, held);
                       })
                 : TestWriter::transaction(
                       db,
                       [&] {
                           return payroll::addLine(db, sheet, sheet.date, name, pay, {"A", sheet.date}, held);
                       }))
                .refused());
    }

    clerk.choose("mnuEmployeeList");
    const Printed list = clerk.printed();
    EXPECT_EQ(list.caption, "EMPLOYEE LIST");
    EXPECT_EQ(list.lineWith("ABID"), "61|13-10-999|ABID|01/03/2020|01/07/2025|7,000");
    EXPECT_EQ(list.lineWith("TOTAL ACTIVE"), "TOTAL ACTIVE|75,000,000");

    clerk.choose("mnuUViewEmployeeSalary");
    EXPECT_EQ(clerk.text("mskDate"), dateText(QDate::currentDate()));
    clerk.photograph("frmEmployeeSalaryReport");
    clerk.type("6\n31072026\n\n");
    EXPECT_THAT(messages.take(), ElementsAre(noSheet));
    // Only the number is typed again; the date box still holds 31072026 from the refused try.
    clerk.type("7\n\n\n");
    EXPECT_THAT(clerk.printed().lines,
                testing::Contains("TOTAL|75,000,000|29,140,620|104,140,620|15,000,000|89,140,620"));
}

TEST_P(Payroll, TheListAndASheetHaveRoomForAHundredOfTheLargestLines) {
    // The largest figures that the boxes take: a salary and an advance of nine digits, an overtime amount of
    // ten, hours of six characters, leave of five and days of nine, typed over what is proposed.
    const payroll::Pay largest{999'999'999, 999'999, 0, 999'999'999, Amount::fromWhole(9'999'999'999),
                               999'999'999};
    // Days as proposed for an hour of overtime and the most leave in a seven-hour day.
    const payroll::Pay onLeave{1, 1, 99'999, -99'998.85714, -999'999'999, 999'999'999};
    const payroll::SheetKey sheet{"ES", 1, {2026, 7, 31}};
    HeldDocument held;
    // Numbers from 100 to 199 give a hundred codes of equal length. The last one gets the negative
    // figures, so that the widest minus signs are printed as well.
    for (int number = 100; number < 200; ++number) {
        const QString name = QString("MUHAMMAD ABDUL REHMAN SIDDIQUI PRESS OPERATOR %1").arg(number);
        const payroll::Pay& pay = number == 199 ? onLeave : largest;
        employ("13-10-" + QString::number(number), name, pay.salary);
        ASSERT_FALSE(
            (number == 100
                 ? TestWriter::transaction(
                       db,
                       [&] {
                           return payroll::startSheet(db, sheet, name, pay, {"A", sheet.date}, held);
                       })
                 : TestWriter::transaction(
                       db,
                       [&] {
                           return payroll::addLine(db, sheet, sheet.date, name, pay, {"A", sheet.date}, held);
                       }))
                .refused());
    }

    clerk.choose("mnuEmployeeList");
    EXPECT_EQ(clerk.printed().lineWith("TOTAL ACTIVE"), "TOTAL ACTIVE|98,999,999,902");
    clerk.choose("mnuUViewEmployeeSalary");
    clerk.fill({{"txtVoucherNo", "1"}, {"mskDate", "31072026"}});
    clerk.click("cmdReport");
    // The balance is unique to the last line and so finds it: 1 - 999,999,999 = -999,999,998, less
    // the advance gives -1,999,999,997.
    EXPECT_EQ(clerk.printed().lineWith("-1,999,999,997"),
              "100|13-10-199|MUHAMMAD ABDUL REHMAN SIDDIQUI PRESS OPERATOR 199|1|1|99,999|-99,998.85714|"
              "-999,999,999|-999,999,998|999,999,999|-1,999,999,997");
    // Totals need more room than any line. Salaries make 99 * 999,999,999 + 1 = 98,999,999,902,
    // and salaries with overtime reach thirteen digits.
    EXPECT_THAT(clerk.printed().lines,
                testing::Contains(
                    "TOTAL|98,999,999,902|988,999,999,902|1,087,999,999,804|99,999,999,900|987,999,999,904"));
}

} // namespace
} // namespace qorb::test
