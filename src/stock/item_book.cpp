/*
 * Looks up, checks and stores the coded items of tblItemCoding, where neither a code nor a name
 * may occur twice. A new item goes through checkNewItem() into an insert. A change starts with
 * loadItem(), whose LoadedItem remembers the old code and name; these let the item keep its own
 * values in the duplicate check and find its row for the update. Both writes run their check again
 * themselves, so callers may also use the checks beforehand just to warn the user.
 */
#include "stock/item_book.h"

namespace qorb::stock {
namespace {

// The column goes into the SQL text, so it must be a fixed name, as in the two callers below. If
// several rows match, the one with the lowest SrNo counts.
std::optional<CodedItem> itemWhere(db::Connection& db, const QString& column, const QString& text) {
    const std::optional<Row> found =
        db.firstRow("SELECT * FROM tblItemCoding WHERE " + column + " = ? ORDER BY SrNo", {text});
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    return CodedItem{row["ItemCode"].text(), row["ItemName"].text(), row["CostRate"].number(),
                     row["SaleRate"].number(), row["UnitType"].text()};
}

// Serves inserts and updates alike, so a modification also replaces the user name and entry date
// of the row.
db::Record recordOf(const CodedItem& item, const Stamp& stamp) {
    return {{"ItemCode", item.code},       {"ItemName", item.name},     {"CostRate", item.costRate},
            {"SaleRate", item.saleRate},   {"UnitType", item.unitType}, {"UserName", stamp.userName},
            {"EntryDate", stamp.entryDate}};
}

/// The oldest item that is in the way decides the message. What `old` has is no duplicate.
Outcome<> checkDuplicates(db::Connection& db, const LoadedItem& old, const CodedItem& item,
                          const QString& codeMessage, const QString& nameMessage) {
    for (const Row& other : db.rows(
             "SELECT ItemCode, ItemName FROM tblItemCoding WHERE ItemCode = ? OR ItemName = ? ORDER BY SrNo",
             {item.code, item.name})) {
        // A row may have been found by its code or by its name, so each is compared again to
        // choose the message. When 01-02-003 "Glue" is renamed "Paper", its own row passes because
        // the code equals OldItemCode, but another item called "Paper" is refused by the name test
        // below.
        if (item.code == other["ItemCode"].text() && item.code != old.OldItemCode)
            return Refusal{codeMessage, "ItemCode"};
        if (item.name == other["ItemName"].text() && item.name != old.OldItemName)
            return Refusal{nameMessage, "ItemName"};
    }
    return {};
}

} // namespace

QStringList itemNames(db::Connection& db) {
    return db.texts("SELECT ItemName FROM tblItemCoding ORDER BY ItemName");
}

std::optional<CodedItem> itemNamed(db::Connection& db, const QString& name) {
    return itemWhere(db, "ItemName", name);
}

std::optional<CodedItem> itemWithCode(db::Connection& db, const QString& code) {
    return itemWhere(db, "ItemCode", code);
}

Rows itemsContaining(db::Connection& db, const QString& text) {
    // The raw string lets the backslash of the ESCAPE clause stand as it is; an ordinary literal
    // would need it doubled.
    return db.rows(R"(SELECT ItemCode, ItemName, CostRate, SaleRate FROM tblItemCoding
                      WHERE ItemName LIKE ? ESCAPE '\' ORDER BY ItemCode)",
                   {db::containing(text)});
}

std::optional<QString> lastItemCode(db::Connection& db, const QString& typed) {
    // Six characters are the first two groups with their hyphens: "01-02-___" becomes "01-02-%". A
    // prompt "_" left in them is itself a LIKE wildcard for one character. The codes have a fixed
    // width, so the highest text is also the highest number.
    const Value code =
        db.value("SELECT MAX(ItemCode) FROM tblItemCoding WHERE ItemCode LIKE ?", {typed.left(6) + '%'});
    // MAX over no rows still yields a row, with null in it, which here means that no code fits.
    return code.isNull() ? std::nullopt : std::optional(code.text());
}

Outcome<> checkNewItem(db::Connection& db, const CodedItem& item) {
    // The empty LoadedItem has no old code or name to exempt, so a match with any stored item
    // counts.
    return checkDuplicates(db, {}, item, "Item Code already exist, Duplication is not allowed",
                           "Item Name already exist, Duplication is not allowed");
}

Outcome<> checkChangedItem(db::Connection& db, const LoadedItem& old, const CodedItem& item) {
    // Another workstation may have given the code to another item since this one was loaded.
    const std::optional<CodedItem> stored = itemWithCode(db, old.OldItemCode);
    // The name is compared as well as the code, since the code alone could now lead to a different
    // item, which the update would overwrite.
    if (!stored || stored->name != old.OldItemName)
        return Refusal{"Item not found, please select old item name", "OldItemName"};
    return checkDuplicates(db, old, item, "Item code already exist, Duplication is not allowed",
                           "Item name already exist, Duplication is not allowed");
}

Outcome<> addItem(db::Connection& db, const CodedItem& item, const Stamp& stamp) {
    // The window has run this check before, but an item may have been added in the meantime.
    Outcome<> outcome = checkNewItem(db, item);
    if (!outcome.refused())
        db.insert("tblItemCoding", recordOf(item, stamp));
    return outcome;
}

std::optional<LoadedItem> loadItem(db::Connection& db, const QString& name) {
    // The item and its held row are read in one snapshot, so no change by others can fall between
    // the two.
    return db.snapshot([&]() -> std::optional<LoadedItem> {
        std::optional<CodedItem> item = itemNamed(db, name);
        if (!item)
            return std::nullopt;
        HeldDocument held{db, "Item " + item->name, {{"tblItemCoding", "ItemCode = ?", {item->code}}}};
        // Braces evaluate from left to right, so the code and name are copied before the item is
        // moved from. Moving it further forward would leave them empty.
        return LoadedItem{item->code, item->name, std::move(*item), std::move(held)};
    });
}

Outcome<> modifyItem(db::Connection& db, const LoadedItem& old, const CodedItem& item, const Stamp& stamp) {
    Outcome<> outcome = checkChangedItem(db, old, item);
    // The row is found by the old code because the new record may bring another: going from
    // 01-02-003 to 01-02-004, only the old one is stored yet.
    if (!outcome.refused())
        db.update("tblItemCoding", recordOf(item, stamp), "ItemCode = ?", {old.OldItemCode});
    return outcome;
}

} // namespace qorb::stock
