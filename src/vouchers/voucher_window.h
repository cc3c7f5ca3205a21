#pragma once

#include "vouchers/voucher_editor.h"
#include "vouchers/voucher_key_boxes.h"

namespace qorb::vouchers {

/// Enters journal, cash and bank vouchers, and modifies and deletes posted ones.
class frmJournalVoucher : public VoucherEditor {
public:
    explicit frmJournalVoucher(Session& session);

    /// For new vouchers of the first type. The user may switch to the others.
    void OpenVoucherEntry(const QStringList& types);
    void openForModification();

private:
    QString writingItem() const override;
    /// Of a write over the loaded voucher.
    Guard loadedGuard() const;
    void beginNewVoucher();
    void saveNew();

    void askForVoucher();
    void load();
    Outcome<> checkTypedKey();
    void saveLoaded();

    void deleteWholeVoucher();
    bool confirmClosing();

    /// Where the loaded voucher is stored. The editor's boxes say where it is to go.
    std::optional<VoucherKey> m_loaded;
    /// The loaded voucher's rows as they were loaded.
    HeldDocument m_held;

    Frame& frOuterVoucherNo = addFrame("MODIFY VOUCHER", VoucherKeyBoxes::frameNames());
    VoucherKeyBoxes m_wanted{"cmbModifyVoucherType", "mskDateModifyVoucher", Picture::Okay};
};

} // namespace qorb::vouchers
