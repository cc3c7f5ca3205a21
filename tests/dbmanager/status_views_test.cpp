#include "support/workstation.h"

#include <QRandomGenerator>

#include <map>

namespace qorb::test {
namespace {

/// A line of an earlier or a later document as the status reports pair them: lines meet by `key`, and `tell`
/// (a demand or order number) picks among equal lines.
struct Line {
    qint64 srNo = 0;
    QStringList key;
    QString tell;
    qint64 quantity = 0;
};

/// The later lines each given to the earlier line that they fill, worked out one line at a time: a line whose
/// tell one of its equal earlier lines carries goes among those, and before the rest; each goes to the first
/// of its candidates that is not yet filled in full, in the order they were entered, or to the last.
std::map<qint64, qint64> fill(const std::vector<Line>& earlier, const std::vector<Line>& later) {
    std::map<qint64, qint64> filled;
    std::map<qint64, qint64> filler;
    for (const bool toldPass : {true, false}) {
        for (const Line& claim : later) {
            std::vector<const Line*> equal;
            std::vector<const Line*> told;
            for (const Line& line : earlier) {
                if (line.key != claim.key)
                    continue;
                equal.push_back(&line);
                if (line.tell == claim.tell)
                    told.push_back(&line);
            }
            if (equal.empty() || told.empty() != !toldPass)
                continue;
            const std::vector<const Line*>& candidates = toldPass ? told : equal;
            const auto open = std::ranges::find_if(
                candidates, [&](const Line* line) { return filled[line->srNo] < line->quantity; });
            const Line* chosen = open == candidates.end() ? candidates.back() : *open;
            filled[chosen->srNo] += claim.quantity;
            filler[claim.srNo] = chosen->srNo;
        }
    }
    return filler;
}

class StatusViews : public BooksTest {
protected:
    /// Inserts a row and gives back its SrNo.
    qint64 add(const QString& table, db::Record record) {
        record.push_back({"PartyCode", "18-10-001"});
        db.insert(table, record);
        return db.value(QString("SELECT MAX(SrNo) FROM %1").arg(table)).whole();
    }

    qint64 addOrderLine(const QString& partyPONo, const QString& party, const QString& description,
                        const QString& demand, qint64 quantity) {
        const qint64 srNo = add("tblPurchaseOrder", {{"PartyPONo", partyPONo},
                                                     {"PartyName", party},
                                                     {"TitleName", "ONE"},
                                                     {"VDate", QDate(2026, 3, 1)},
                                                     {"Description", description},
                                                     {"DemandNo", demand},
                                                     {"Quantity", quantity}});
        orderLines.push_back({srNo, {partyPONo, party, description}, demand, quantity});
        return srNo;
    }

    qint64 addChallanLine(qint64 challan, const QString& party, const QString& poNo,
                          const QString& description, const QString& demand, qint64 quantity,
                          const QDate& date = {2026, 3, 2}) {
        const qint64 srNo = add("tblDeliveryChallan", {{"DeliveryChallanNo", challan},
                                                       {"PartyName", party},
                                                       {"TitleName", "ONE"},
                                                       {"VDate", date},
                                                       {"PONo", poNo},
                                                       {"Description", description},
                                                       {"DemandNo", demand},
                                                       {"Quantity", quantity}});
        deliveries.push_back({srNo, {poNo, party, description}, demand, quantity});
        challanLines.push_back(
            {srNo, {QString::number(challan), party, description, demand}, poNo, quantity});
        challanNumbers[srNo] = challan;
        challanDates[srNo] = date;
        return srNo;
    }

    qint64 addInvoiceLine(qint64 invoice, const QString& challan, const QString& party, const QString& poNo,
                          const QString& description, const QString& jobNo, qint64 quantity) {
        const qint64 srNo = add("tblInvoice", {{"InvoiceNo", invoice},
                                               {"InvoiceDate", QDate(2026, 3, 3)},
                                               {"ChallanNo", challan},
                                               {"PartyName", party},
                                               {"TitleName", "ONE"},
                                               {"PONo", poNo},
                                               {"Description", description},
                                               {"JobNo", jobNo},
                                               {"Quantity", quantity}});
        invoiceLines.push_back({srNo, {challan, party, description, jobNo}, poNo, quantity});
        invoiceNumbers[srNo] = invoice;
        return srNo;
    }

    /// Each earlier line with each later line that fills it, as `row` writes them, or alone.
    static QStringList pairs(const std::vector<Line>& earlier, const std::vector<Line>& later,
                             const std::function<QString(const Line&, const Line*)>& row) {
        const std::map<qint64, qint64> filler = fill(earlier, later);
        QStringList rows;
        for (const Line& filled : earlier) {
            QStringList mine;
            for (const Line& claim : later) {
                if (filler.contains(claim.srNo) && filler.at(claim.srNo) == filled.srNo)
                    mine << row(filled, &claim);
            }
            rows << (mine.isEmpty() ? QStringList{row(filled, nullptr)} : mine);
        }
        return rows;
    }

    /// What PoDcStatus must hold: each order line with each challan line that delivers it.
    QStringList expectedOrderStatus() const {
        return pairs(orderLines, deliveries, [this](const Line& order, const Line* delivery) {
            if (!delivery)
                return QString("%1|NULL|NULL|NULL").arg(order.srNo);
            return QString("%1|%2|%3|%4")
                .arg(order.srNo)
                .arg(challanNumbers.at(delivery->srNo))
                .arg(delivery->tell)
                .arg(delivery->quantity);
        });
    }

    /// What DcInvoiceStatus must hold: each challan line with each invoice line that bills it.
    QStringList expectedInvoiceStatus() const {
        return pairs(challanLines, invoiceLines, [this](const Line& challan, const Line* invoice) {
            if (!invoice)
                return QString("%1|NULL|NULL").arg(challan.srNo);
            return QString("%1|%2|%3")
                .arg(challan.srNo)
                .arg(invoiceNumbers.at(invoice->srNo))
                .arg(invoice->quantity);
        });
    }

    QStringList orderStatus() {
        return query("SELECT POSrNo, DeliveryChallanNo, DemandNo, DCQuantity FROM PoDcStatus");
    }
    QStringList invoiceStatus() {
        return query("SELECT DCSrNo, InvoiceNo, InvQuantity FROM DcInvoiceStatus");
    }

    std::vector<Line> orderLines;
    std::vector<Line> deliveries;
    std::vector<Line> challanLines;
    std::vector<Line> invoiceLines;
    std::map<qint64, qint64> challanNumbers;
    std::map<qint64, QDate> challanDates;
    std::map<qint64, qint64> invoiceNumbers;
};
ON_BOTH_ENGINES(StatusViews);

using testing::UnorderedElementsAreArray;

TEST_P(StatusViews, EqualLinesAreEachFilledOnce) {
    // Two equal challan lines, billed by an invoice that picked each of them.
    const qint64 first = addChallanLine(1, "ALPHA", "PO-1", "CARTON 10%", "D-1", 2000);
    const qint64 second = addChallanLine(1, "ALPHA", "PO-1", "CARTON 10%", "D-1", 2000);
    for (int line = 0; line < 2; ++line)
        addInvoiceLine(1, "1", "ALPHA", "PO-1", "CARTON 10%", "D-1", 2000);
    // One challan with CARTON under two orders; the invoice that names PO-2 bills the second.
    const qint64 underPO1 = addChallanLine(2, "ALPHA", "PO-1", "CARTON", "", 400);
    const qint64 underPO2 = addChallanLine(2, "ALPHA", "PO-2", "CARTON", "", 400);
    addInvoiceLine(9, "2", "ALPHA", "PO-2", "CARTON", "", 400);
    addInvoiceLine(10, "2", "ALPHA", "PO-1", "CARTON", "", 400);
    // An order of 5,000 on DM-24 and 1,000 on DM-85, delivered on both demands.
    const qint64 dm24 = addOrderLine("PPO/26/5736", "ALPHA", "BOX", "DM-24", 5000);
    const qint64 dm85 = addOrderLine("PPO/26/5736", "ALPHA", "BOX", "DM-85", 1000);
    addChallanLine(3, "ALPHA", "PPO/26/5736", "BOX", "DM-24", 2500);
    addChallanLine(4, "ALPHA", "PPO/26/5736", "BOX", "DM-85", 500);
    addChallanLine(5, "ALPHA", "PPO/26/5736", "BOX", "DM-24", 2500);

    EXPECT_THAT(
        query("SELECT DCSrNo, InvoiceNo, InvQuantity FROM DcInvoiceStatus WHERE DeliveryChallanNo < 3"),
        UnorderedElementsAreArray({QString("%1|1|2000").arg(first), QString("%1|1|2000").arg(second),
                                   QString("%1|10|400").arg(underPO1), QString("%1|9|400").arg(underPO2)}));
    EXPECT_THAT(query("SELECT POSrNo, SUM(DCQuantity) FROM PoDcStatus GROUP BY POSrNo"),
                UnorderedElementsAreArray({QString("%1|5000").arg(dm24), QString("%1|500").arg(dm85)}));
}

TEST_P(StatusViews, AgreeWithTheModelOverRandomDocuments) {
    QRandomGenerator random(25);
    const auto any = [&](const QStringList& texts) { return texts[random.bounded(int(texts.size()))]; };
    const QStringList parties{"ALPHA", "BETA"};
    const QStringList orders{"PO-1", "PO-2", "PO-3"};
    const QStringList items{"CARTON", "LABEL", "BOX"};
    const QStringList demands{"D-1", "D-2", "D-3", ""};
    const auto quantity = [&] { return 100 * random.bounded(1, 21); };
    for (int order = 0; order < 12; ++order) {
        const QString party = any(parties);
        const QString number = any(orders);
        for (int line = random.bounded(1, 6); line > 0; --line)
            addOrderLine(number, party, any(items), any(demands), quantity());
    }
    std::map<qint64, QString> partyOfChallan;
    for (qint64 challan = 1; challan <= 20; ++challan) {
        partyOfChallan[challan] = any(parties);
        for (int line = random.bounded(1, 7); line > 0; --line)
            addChallanLine(challan, partyOfChallan[challan], any(orders), any(items), any(demands),
                           quantity(), QDate(2026, 3, random.bounded(1, 5)));
    }
    for (qint64 invoice = 1; invoice <= 30; ++invoice) {
        const qint64 challan = random.bounded(1, 21);
        for (int line = random.bounded(1, 6); line > 0; --line)
            addInvoiceLine(invoice, QString::number(challan), partyOfChallan[challan], any(orders),
                           any(items), any(demands), quantity());
    }

    EXPECT_THAT(orderStatus(), UnorderedElementsAreArray(expectedOrderStatus()));
    EXPECT_THAT(invoiceStatus(), UnorderedElementsAreArray(expectedInvoiceStatus()));

    // A period that parts the lines of some challans, as the report selects it: equal lines are still filled
    // as over the whole year.
    QStringList inPeriod;
    for (const QString& row : expectedInvoiceStatus()) {
        const QDate date = challanDates.at(row.section('|', 0, 0).toLongLong());
        if (date >= QDate(2026, 3, 2) && date <= QDate(2026, 3, 3))
            inPeriod << row;
    }
    EXPECT_THAT(query("SELECT DCSrNo, InvoiceNo, InvQuantity FROM DcInvoiceStatus "
                      "WHERE DCDate >= ? AND DCDate <= ? AND TitleName = ?",
                      {QDate(2026, 3, 2), QDate(2026, 3, 3), "ONE"}),
                UnorderedElementsAreArray(inPeriod));
}

} // namespace
} // namespace qorb::test
