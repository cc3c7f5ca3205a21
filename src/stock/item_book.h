#pragma once

#include "core/held_document.h"
#include "core/ledger.h"

namespace qorb::stock {

struct CodedItem {
    /// NN-NN-NNN
    QString code;
    QString name;
    double costRate = 0;
    double saleRate = 0;
    QString unitType;
};

/// An item as it was when it was loaded for modification; empty when none is loaded.
struct LoadedItem {
    QString OldItemCode;
    QString OldItemName;
    CodedItem item;
    /// Its row, which a modification writes over.
    HeldDocument held;
};

QStringList itemNames(db::Connection& db);
std::optional<CodedItem> itemNamed(db::Connection& db, const QString& name);
std::optional<CodedItem> itemWithCode(db::Connection& db, const QString& code);
/// ItemCode, ItemName, CostRate and SaleRate of the items whose names contain the text, by code.
Rows itemsContaining(db::Connection& db, const QString& text);
/// The highest code that fits the first two groups of a partly typed one, whose prompts fit any digit.
std::optional<QString> lastItemCode(db::Connection& db, const QString& typed);

/// Refuses a code or a name that another item has.
Outcome<> checkNewItem(db::Connection& db, const CodedItem& item);
Outcome<> checkChangedItem(db::Connection& db, const LoadedItem& old, const CodedItem& item);

/// The item of that name and its row, as they stand at one moment.
std::optional<LoadedItem> loadItem(db::Connection& db, const QString& name);

Outcome<> addItem(db::Connection& db, const CodedItem& item, const Stamp& stamp);
/// Documents that quote the item's name keep the old one.
Outcome<> modifyItem(db::Connection& db, const LoadedItem& old, const CodedItem& item, const Stamp& stamp);

} // namespace qorb::stock
