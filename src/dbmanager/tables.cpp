/*
 * Declares the tables and indexes that upgrade() gives a database. Small helpers turn a name, a
 * width and a default into a db::Column with the default already in SQL form, so the lists below
 * read like the schema itself. In one transaction upgrade() makes the work tables anew, brings
 * each lasting table up to its list through upgradeTable(), and then builds what indexes() names.
 * The lists are tied to each other by text alone: a column that an index names has to stand in its
 * table's list, or CREATE INDEX fails on a new database and takes the whole upgrade with it.
 */
#include "dbmanager/tables.h"

namespace qorb::dbmanager {
namespace {

using db::Column;
using Type = Column::Type;

// Gives a name to the third argument of db::Table, which would be a bare true in the lists. A list
// that leaves it out takes that type's own default.
constexpr bool allowsNull = true;

// Gives neither width nor default. Views and indexes sort by SrNo to get the order in which rows
// were entered, so a table whose order matters needs one.
Column counter(const QString& name) {
    return {name, Type::Counter};
}

// The width is more than a limit for new databases: raising it makes upgradeTable() widen the
// stored column, while lowering it leaves a wider stored column as it is. A default has to fit its
// width, as the nine characters of "_______-_" just fit PartyNTN.
Column text(const QString& name, int width, const QString& defaultText = {}) {
    // The quotes make an SQL literal: ACTIVE becomes 'ACTIVE', and the empty default becomes ''
    // rather than no default. The text is not escaped, so a default must not contain an
    // apostrophe.
    return {name, Type::Text, width, '\'' + defaultText + '\''};
}

// Nine characters hold a code of the shape that nonZeroOrGroup looks for: two, two and three
// characters with two hyphens between them. Some work tables ask for another width, such as 10 or
// 50.
Column code(const QString& name, int width = 9) {
    return {name, Type::Code, width, "''"};
}

Column whole(const QString& name, int defaultNumber = 0) {
    // Width 0 keeps the column out of the widening test in upgradeTable(), which asks for a width
    // above 0. The number stays unquoted, so DecimalPointsYes gets the default 3.
    return {name, Type::Whole, 0, QString::number(defaultNumber)};
}

Column number(const QString& name) {
    // The same bare 0 as for whole(). With it, a row inserted without an amount adds nothing to a
    // sum, and conditions such as PartyDR = 0 hold for it, which they would not for a null.
    return {name, Type::Number, 0, "0"};
}

// A default matters most for VDate: a null date meets neither inPeriod() nor beforePeriod(), so
// its row would silently drop out of both. The date is written year first and quoted like a text.
Column date(const QString& name, const QString& defaultDate = "2000-01-01") {
    return {name, Type::Date, 0, '\'' + defaultDate + '\''};
}

// For dates that each new row has to supply. Adding such a column to a table with rows still
// works, because upgradeTable() hands addColumn() '2000-01-01' for every date column that is
// missing.
Column dateWithoutDefault(const QString& name) {
    return {name, Type::Date};
}

// Built by a function because its columns are counted out in a loop, which a braced list cannot
// do. The result is one entry of workTables().
db::Table dailyComparisonTable() {
    db::Table table{"tblDailyComparisonReportEmpty", {text("ItemName", 100), date("VDate")}, allowsNull};
    // Adds Day1 to Day31 after the two fixed columns, 33 in all. The numbers have no leading zero,
    // so a statement that builds a name from a day must write Day5, not Day05.
    for (int day = 1; day <= 31; ++day)
        table.columns.push_back(whole("Day" + QString::number(day)));
    return table;
}

} // namespace

// clang-format off
const std::vector<db::Table>& lastingTables() {
    // What an edit here does to a stored table follows from upgradeTable(). It compares names
    // without regard to case, adds columns that are missing and widens narrow ones, but passes
    // over a changed type or default. A renamed column is therefore added as a new one beside the
    // old, which keeps its values, and a column taken off the list stays in the database. The
    // number of entries also sets the steps of the progress report: with 21 tables the first
    // brings it to 100 + 600 * 1 / 21 = 128 and the last to 700.
    static const std::vector<db::Table> tables{
        {"tblCareOf",
         {counter("SrNo"), text("Name", 50), text("Designation", 20), text("UserName", 50)}},

        {"tblClosingDate",
         {date("ClosingDate")}},

        {"tblDBCR",
         {code("PartyCode")}},

        {"tblLogon",
         {text("UserName", 50), text("Password", 128), text("UserType", 13)}},

        {"tblPartyBalance",
         {counter("SrNo"), whole("RecordNo"), text("VoucherType", 5), whole("VoucherNo"),
          text("InvoiceNo", 10), date("VDate"), text("PartyName", 50), code("PartyCode"), number("PartyDR"),
          number("PartyCR"), number("PartyBalance"), text("PartyDesc", 4000), number("EmployeeSalary"),
          whole("OverTime"), whole("Holidays"), number("OverDays"), number("OTAmount"),
          number("TotalSalary"), number("Advance"), text("CareOf", 50), text("UserName", 50),
          date("EntryDate"), text("TitleName", 50)}},

        {"tblPartyInfo",
         {counter("PartySrNo"), text("PartyName", 200), code("PartyCode"), text("PartyAddress", 100),
          text("PartyPhone", 100), text("PartyFax", 100), text("PartyEmail", 100), text("PartyDesc", 500),
          text("PartySaleTaxNo", 20, "__-__-____-___-__"), text("PartyNTN", 9, "_______-_"),
          whole("DueDays"), text("CareOf", 50), text("UserName", 50), date("EntryDate")}},

        {"tblItemCoding",
         {counter("SrNo"), text("ItemName", 100), code("ItemCode"), number("CostRate"), number("SaleRate"),
          text("UnitType", 50), text("UserName", 50), date("EntryDate")}},

        {"tblInvoice",
         {counter("SrNo"), whole("RecordNo"), whole("InvoiceNo"), text("PartyName", 50), code("PartyCode"),
          date("InvoiceDate"), text("Description", 500), text("DescCode", 50), text("PONo", 50),
          number("Quantity"), number("Rate"), whole("Price"), number("RateOfSaleTax"), number("FurtherTax"),
          whole("SaleTaxPayable"), whole("ValueIncludingTax"), number("CED"), whole("Total"),
          text("TermsOfSale", 100), text("ChallanNo", 50), text("GateEntryNo", 50), text("Type", 50),
          text("JobNo", 50), text("TitleName", 50), text("InvoiceDesc", 500), text("DTRE", 50),
          number("Weight"), text("CareOf", 50), text("UserName", 50), text("Status", 50),
          date("EntryDate"), whole("ChallanSrNo")}},

        {"tblDeliveryChallan",
         {counter("SrNo"), whole("RecordNo"), whole("DeliveryChallanNo"), text("PartyName", 50),
          code("PartyCode"), date("VDate"), text("Description", 500), text("PONo", 50), whole("Quantity"),
          text("DemandNo", 50), text("GateEntryNo", 50), text("Type", 10), text("CTN", 10),
          text("TitleName", 50), text("CareOf", 50), text("UserName", 50), date("EntryDate")}},

        {"tblPurchaseStock",
         {counter("SrNo"), whole("RecordNo"), text("VoucherType", 3), whole("VoucherNo"),
          text("BillNo", 10), date("VDate"), text("PartyName", 50), text("ItemDesc", 500),
          text("Weight", 10), number("Quantity"), number("Issue"), number("UnitRate"), text("UnitType", 10),
          whole("Freight"), whole("Amount"), number("SaleTax"), text("PurchaseName", 50),
          text("CareOf", 50), text("UserName", 50), date("EntryDate")}},

        {"tblStock",
         {counter("SrNo"), text("Item", 9), text("BrandName", 35), text("Type", 20), text("PartyName", 50),
          code("PartyCode"), whole("Units"), number("UnitPrice"), whole("Issue"), date("VDate")}},

        {"tblEmployeeStock",
         {counter("SrNo"), text("BrandName", 35), text("Type", 20), text("PartyName", 50),
          code("PartyCode"), whole("Units"), whole("Issue"), dateWithoutDefault("StockDate"),
          text("Item", 9), text("UserName", 50), date("EntryDate")}},

        {"tblEmployeeInfo",
         {counter("SrNo"), code("EmployeeCode"), text("EmployeeName", 50), whole("Salary"), date("InDate"),
          date("IncrementDate"), text("UserName", 50), date("EntryDate"), text("Status", 8, "ACTIVE")}},

        {"tblEmployeeSalary",
         {counter("SrNo"), text("VoucherType", 2), whole("VoucherNo"), date("VDate"), code("EmployeeCode"),
          text("EmployeeName", 50), whole("EmployeeSalary"), number("OverTime"), number("Holidays"),
          number("OverDays"), whole("OTAmount"), whole("TotalSalary"), whole("Advance"), whole("Balance"),
          text("UserName", 50), date("EntryDate", "1900-01-01")}},

        {"tblOtherServices",
         {counter("SrNo"), text("VoucherType", 3), whole("VoucherNo"), date("ServiceDate"),
          text("PartyName", 50), code("PartyCode"), text("Service", 500), whole("ServiceAmount"),
          text("SupplierName", 50), code("SupplierCode"), whole("SupplierAmount"), text("CareOf", 50),
          text("UserName", 50), text("Remarks", 6), text("InvoiceNo", 10), date("EntryDate")}},

        {"tblPostDatedCheque",
         {counter("SrNo"), text("VoucherType", 2), whole("VoucherNo"), date("VDate"), date("ChequeDate"),
          text("PartyName", 50), code("PartyCode"), text("BankName", 50), code("BankCode"),
          number("Amount"), text("Description", 500), text("Status", 50), text("CareOf", 50),
          text("UserName", 50), date("EntryDate")}},

        {"tblUserRights",
         {counter("SrNo"), text("Menu", 4000), text("UserName", 50)}},

        {"tblPurchaseOrder",
         {counter("SrNo"), whole("RecordNo"), whole("PONo"), text("PartyPONo", 30), text("PartyName", 50),
          code("PartyCode"), date("VDate"), date("DemandDate"), text("Description", 500), text("JobNo", 20),
          text("DemandNo", 20), whole("Quantity"), number("UnitPrice"), text("Type", 10),
          text("CareOf", 50), text("UserName", 50), date("EntryDate"), text("TitleName", 50)}},

        {"tblJobCard",
         {counter("SrNo"), whole("JobCardNo"), text("PartyPONo", 50), text("PartyName", 50),
          code("PartyCode"), date("VDate"), date("IssueDate"), date("PODate"), text("JobDetail", 100),
          text("Paper", 100), text("PaperSize", 100), text("Quantity", 100), text("CuttingSize", 100),
          text("Printing", 100), text("Machine", 100), text("Design", 100), text("Positive", 100),
          text("Plate", 100), text("Die", 100), text("Bleach", 100), text("Lamination", 100),
          text("Other", 100), text("Status", 100), text("UserName", 50), date("EntryDate")}},

        {"tblTitleName",
         {counter("SrNo"), text("TitleName", 50)}},

        {"tblConfig",
         {counter("SrNo"), text("ValueInPoints", 5, "NO"), whole("DecimalPointsYes", 3),
          whole("DecimalPointsNo", 2), text("UpdateStatus", 10)}},
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // references to its tables.
    return tables;
}

// Because upgrade() drops and creates each of these, a changed type, width or column order takes
// hold at the next upgrade without any widening, and the rows are lost. Taking an entry off the
// list leaves its stored table behind, since the loop drops only the names it finds here.
const std::vector<db::Table>& workTables() {
    // SrNo is a whole number here and not a counter, so a row shows the number it was given, or 0.
    // In tblQTClientInfo the dates have defaults because the period conditions compare with them,
    // and a comparison with null would select no row. parameter() reads that table as a single
    // value, so it must not hold two rows: PostgreSQL rejects a scalar subquery that returns more
    // than one.
    static const std::vector<db::Table> tables{
        {"tblMonthlyComparisonReportEmpty",
         {code("PartyCode", 50), text("PartyName", 50), whole("January"), whole("February"), whole("March"),
          whole("April"), whole("May"), whole("June"), whole("July"), whole("August"), whole("September"),
          whole("October"), whole("November"), whole("December")}, allowsNull},

        dailyComparisonTable(),

        {"tblPartyBalanceEmpty",
         {text("QTClientName", 50), text("QTClientAddress", 255), whole("SrNo"),
          dateWithoutDefault("VDate"), text("VoucherType", 50), whole("VoucherNo"), text("PartyDesc", 4000),
          text("PartyName", 50), code("PartyCode", 50), number("PartyDR"), number("PartyCR"),
          number("PartyBalance"), text("DBCR", 50), number("TotalDR"), number("TotalCR"),
          number("EmployeeSalary"), whole("OverTime"), whole("Holidays"), number("OverDays"),
          number("OTAmount"), number("TotalSalary"), number("Advance"), text("InvoiceNo", 10)}, allowsNull},

        {"tblInvoiceEmpty",
         {whole("SrNo"), whole("InvoiceNo"), dateWithoutDefault("InvoiceDate"), text("PartyName", 50),
          code("PartyCode"), text("Description", 500), text("DescCode", 50), text("PONo", 50),
          number("Quantity"), number("Rate"), whole("Price"), number("RateOfSaleTax"), number("FurtherTax"),
          whole("SaleTaxPayable"), whole("ValueIncludingTax"), whole("Total"), text("TermsOfSale", 100),
          text("Remarks", 10), text("ChallanNO", 50), text("GateEntryNo", 50), text("Type", 50),
          text("JobNo", 50), text("CED", 50), text("InvoiceDesc", 500), text("DTRE", 50), number("Weight"),
          text("TitleName", 50), whole("ChallanSrNo")}},

        {"tblStockEmpty",
         {whole("SrNo"), text("QTClientName", 50), text("QTClientAddress", 255), text("BrandName", 35),
          text("Type", 20), text("PartyName", 50), code("PartyCode"), whole("Units"), number("UnitPrice"),
          dateWithoutDefault("StockDate"), whole("Issue"), whole("StockInHand"),
          dateWithoutDefault("SDate"), dateWithoutDefault("EDate"), text("StockDesc", 500)}, allowsNull},

        {"tblQTClientInfo",
         {text("QTClientName", 255), text("QTClientAddress", 255), code("PartyCode", 10),
          text("PartyCode1", 50), date("SDate"), date("EDate"), whole("VoucherNo"), text("VoucherType", 2),
          text("PartyName", 100), text("CareOf", 50), text("UserName", 50), whole("InvoiceNo"),
          text("QTClientSaleTaxNo", 50), text("QTClientNTN", 50, "_______-_")}},
    };
    return tables;
}
// clang-format on

const std::vector<Index>& indexes() {
    // Each name must begin with "ix" and occur once. dropOwnIndexes() finds stored indexes by that
    // prefix; under another name an old definition would survive, and CREATE INDEX IF NOT EXISTS
    // would then skip the new one without a word. The table must be spelled exactly as in its
    // list, because widen() compares the two with == to drop the indexes in its way. A fourth text
    // becomes a WHERE clause, so ixLedgerWithoutAmount ends in (PartyBalance) WHERE PartyDR = 0
    // AND PartyCR = 0.
    static const std::vector<Index> all{
        // The balance views read these two instead of the ledger, already in the order of their groups.
        {"ixLedgerByName", "tblPartyBalance", "PartyCode, PartyName, VDate, PartyBalance"},
        {"ixLedgerByDate", "tblPartyBalance", "PartyCode, VDate, PartyBalance, PartyDR, PartyCR"},
        // The ledger of an account reads its rows by this one. Within a day they come in the order of
        // entry, nearly the order in which they lie in the table and the one the report sorts them to.
        {"ixLedgerInOrder", "tblPartyBalance", "PartyCode, VDate, SrNo"},
        // With the code, because the opening rows of all accounts have one type and number.
        // The date spares the cash book the rows of other days.
        {"ixLedgerVoucher", "tblPartyBalance", "VoucherType, VoucherNo, PartyCode, VDate"},
        // Every deletion of a voucher sweeps these rows away.
        {"ixLedgerWithoutAmount", "tblPartyBalance", "PartyBalance", "PartyDR = 0 AND PartyCR = 0"},

        {"ixPartyCode", "tblPartyInfo", "PartyCode"},
        {"ixPartyName", "tblPartyInfo", "PartyName, PartyCode"},
        {"ixListedCode", "tblDBCR", "PartyCode"},

        {"ixChequeNumber", "tblPostDatedCheque", "VoucherNo"},

        {"ixInvoiceNumber", "tblInvoice", "InvoiceNo"},
        {"ixInvoiceTitle", "tblInvoice", "TitleName, InvoiceNo"},
        {"ixInvoiceParty", "tblInvoice", "PartyCode, InvoiceDate"},
        {"ixInvoiceChallan", "tblInvoice", "ChallanNo, TitleName, Description"},
        {"ixInvoicePeriod", "tblInvoice", "TitleName, InvoiceDate, PartyName"},
        // The description code that a kind of sale was given last.
        {"ixInvoiceTerms", "tblInvoice", "TermsOfSale, SrNo"},
        // The lists of different texts are filled from these; see differentTexts().
        {"ixInvoiceTermsFolded", "tblInvoice", "lower(TermsOfSale)"},
        {"ixInvoiceDescriptionFolded", "tblInvoice", "lower(Description)"},
        {"ixOrderCode", "tblPurchaseOrder", "PartyCode, PartyPONo"},
        {"ixChallanCode", "tblDeliveryChallan", "PartyCode, PONo, DeliveryChallanNo"},

        {"ixOrderNumber", "tblPurchaseOrder", "TitleName, PONo"},
        {"ixOrderRecord", "tblPurchaseOrder", "RecordNo"},
        {"ixOrderParty", "tblPurchaseOrder", "PartyName, PartyPONo"},
        {"ixOrderPartyPONo", "tblPurchaseOrder", "PartyPONo, TitleName"},
        {"ixOrderDescriptionFolded", "tblPurchaseOrder", "lower(Description)"},
        // The order window lists every description in the order of entry, without reading the lines.
        {"ixOrderEntry", "tblPurchaseOrder", "SrNo, Description"},
        {"ixChallanNumber", "tblDeliveryChallan", "TitleName, DeliveryChallanNo"},
        {"ixChallanRecord", "tblDeliveryChallan", "RecordNo"},
        {"ixChallanParty", "tblDeliveryChallan", "PartyName, PONo"},
        {"ixChallanPONo", "tblDeliveryChallan", "PONo, TitleName, PartyName"},
        {"ixChallanDate", "tblDeliveryChallan", "VDate, TitleName"},
        {"ixChallanDescriptionFolded", "tblDeliveryChallan", "lower(Description)"},
        {"ixJobCardNumber", "tblJobCard", "JobCardNo"},
        {"ixServiceNumber", "tblOtherServices", "VoucherType, VoucherNo"},

        {"ixPurchaseNumber", "tblPurchaseStock", "VoucherType, VoucherNo"},
        {"ixPurchaseRecord", "tblPurchaseStock", "VoucherType, RecordNo"},
        {"ixPurchaseBill", "tblPurchaseStock", "VoucherType, BillNo, RecordNo"},

        {"ixSalaryNumber", "tblEmployeeSalary", "VoucherNo"},
    };
    // createIndexes() runs through this list after all tables are in their new form, which also
    // restores the indexes that widen() dropped on the way.
    return all;
}

} // namespace qorb::dbmanager
