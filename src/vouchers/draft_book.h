#pragma once

#include "vouchers/cheque_book.h"

#include <map>

namespace qorb::vouchers {

/// The menu item that enters new vouchers of each type.
inline const std::map<QString, QString> newVoucherItems{{"JV", "mnuPJournalVoucher"},
                                                        {"CP", "mnuPCashPaidVoucher"},
                                                        {"CR", "mnuPCashReceivedVoucher"},
                                                        {"BP", "mnuBankPaidVoucher"},
                                                        {"BR", "mnuBankReceivedVoucher"}};

/// Whether the type's ledger rows keep in RecordNo the number of the cheque that the line settles, as the
/// vouchers that this window enters do. Other documents keep their own record numbers there.
inline bool linksCheques(const QString& type) {
    return newVoucherItems.contains(type);
}

inline const QString cashPaid = "CP";
inline const QString cashReceived = "CR";

/// What identifies a voucher.
struct VoucherKey {
    QString type;
    qint64 number = 0;
    QDate date;

    friend bool operator==(const VoucherKey&, const VoucherKey&) = default;
};

struct VoucherLine {
    Account account;
    Amount debit;
    Amount credit;
    QString description;
    QString invoiceNo;
    /// The post-dated cheque that the line settles.
    std::optional<ChequeKey> cheque;
};

struct Totals {
    Amount debit;
    Amount credit;
};

/// The voucher that is being entered. Its lines are staged in this workstation's own copy of
/// tblPartyBalanceEmpty; nothing that others can see changes before it is posted.
///
/// What changes the lines writes the work table as part of the caller's transaction, and the draft takes the
/// new lines only once that has committed: after a commit whose answer was lost, it has them when the
/// connection finds that the commit went through, just as the work table has them again.
class Draft {
public:
    explicit Draft(db::Connection& db) : m_db(db) {}

    /// Starts again with these ledger rows as its lines, and the cheques that they settle.
    void reset(const Rows& ledgerRows = {});

    /// The new line becomes the current one. Like modifyLine(), it puts all lines under `header`.
    Outcome<> addLine(const VoucherKey& header, const VoucherLine& line);
    Outcome<> modifyLine(const VoucherKey& header, const VoucherLine& line);
    /// When the line was posted before, the cheque is to wait again.
    Outcome<> deleteLine(const std::optional<ChequeKey>& cheque);

    /// The SrNo of the line that modifyLine() and deleteLine() act on.
    std::optional<qint64> currentLine;

    /// The lines that are not deleted, in the order of entry.
    const Rows& lines() const { return m_lines; }
    Totals totals() const;
    /// What the totals would be with `line` added, or in the place of the line `replaced`.
    Totals totalsWith(const VoucherLine& line, std::optional<qint64> replaced = {}) const;
    /// The SrNo of the ledger row that one of the lines was loaded from; 0 for an added line.
    static qint64 ledgerRowOf(const Row& line);
    /// The number of the cheque that one of the lines settles.
    std::optional<qint64> chequeSettledBy(const Row& line) const;

    /// The cheques that the lines settle or release, as they stood when a line first named them: saving
    /// writes their status, so none may have been settled, changed or removed meanwhile.
    std::vector<const HeldDocument*> heldCheques() const;
    /// Gives the cheques the status that the lines call for, as part of the caller's transaction.
    void writeChequeStatuses() const;
    /// The voucher is deleted: every cheque that its lines settled waits again.
    void releaseCheques() const;
    /// Empties the work table as part of the transaction that posts or deletes the voucher: once that has
    /// committed, nothing of it is staged that a lost connection could bring back into the next voucher.
    void discardStaged() const;

private:
    /// Once the change has committed, the draft takes the staged lines as they then stand, and `then` runs.
    void takeLinesWhenCommitted(std::function<void()> then);
    void writeHeader(const VoucherKey& header);
    void linkCheque(qint64 line, const VoucherLine& typed);
    /// A line that was posted no longer settles its cheque.
    void unlinkCheque(std::map<qint64, ChequeKey>::iterator link, bool posted);
    void holdCheque(const std::optional<ChequeKey>& cheque);

    db::Connection& m_db;
    Rows m_lines;
    /// No staged line has a higher SrNo.
    qint64 LineSrNo = 0;
    /// By the SrNo of the line that settles them.
    std::map<qint64, ChequeKey> m_settledCheques;
    std::vector<ChequeKey> m_releasedCheques;
    /// By number.
    std::map<qint64, HeldDocument> m_heldCheques;
};

} // namespace qorb::vouchers
