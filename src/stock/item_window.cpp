/*
 * Lets the user add items and modify them in two windows that share one form of code, name, rates
 * and unit type. The form lists items with similar names while a name is typed, and puts the
 * checks on the action button, ending with a rule that each window supplies. Adding stores the
 * typed item and clears the boxes for the next. Modifying keeps the loaded item in m_old, which
 * the check, the write and the held row all depend on, so it is replaced whenever another name is
 * loaded.
 */
#include "stock/item_window.h"

#include "core/report_run.h"
#include "stock/stock_layouts.h"

namespace qorb::stock {

ItemForm::ItemForm(Session& session, const QString& name, const QString& title)
    : ChildWindow(session, name, title) {
    for (TextBox* rate : {&txtCostRate, &txtSaleRate}) {
        rate->setText("0");
        rate->zeroWhenLeftEmpty();
        rate->setFixedWidth(mskItemCode.width());
    }
    cmbUnitType.setFixedWidth(mskItemCode.width());
    txtItemName.onChange([this] { dg.setRows(itemsContaining(db(), txtItemName.text())); });
    cmdCancel.onClick([this] { unload(); });
}

// Called from the derived constructors, because the extra fields and the button are members of the
// derived windows. The rule is kept and run at each check, so it must read the boxes then and not
// capture their contents.
void ItemForm::arrange(std::vector<Field> firstFields, Button& action, std::function<Outcome<>()> rule) {
    std::vector<Field> all = std::move(firstFields);
    all.insert(all.end(), {{"ITEM CODE:", mskItemCode},
                           {"ITEM NAME:", txtItemName},
                           {"COST RATE:", txtCostRate},
                           {"SALE RATE:", txtSaleRate},
                           {"UNIT TYPE:", cmbUnitType}});
    addFrame(windowTitle())
        .setContent(column({row({column({fields(all), spring()}), dg}),
                            panel("frButton", buttons({action, cmdAddCompany, cmdCancel}))}));
    cmdAddCompany.serve(*this, *this);

    // A code can be filled but incomplete, such as 01-02-___, hence two checks for it. The rule
    // that asks the database stands after the checks of the boxes alone.
    action.checks({filled(txtItemName, "Item name is missing, please enter item name."),
                   filled(mskItemCode, "Item code is missing, please enter item code."),
                   complete(mskItemCode, "Item code is missing, Enter proper item code"),
                   passes(std::move(rule))});
}

CodedItem ItemForm::typedItem() const {
    return {mskItemCode.text(), txtItemName.text(), txtCostRate.number(), txtSaleRate.number(),
            cmbUnitType.text()};
}

// Leaves the unit type alone. An empty item therefore clears code and name and sets the rates to
// 0, while the unit type stays for the next entry.
void ItemForm::showItem(const CodedItem& item) {
    mskItemCode.setText(item.code);
    txtItemName.setText(item.name);
    txtCostRate.setValue(item.costRate);
    txtSaleRate.setValue(item.saleRate);
}

// frmItemCoding

frmItemCoding::frmItemCoding(Session& session) : ItemForm(session, "frmItemCoding", "ITEM CODING") {
    arrange({{"LAST CODE:", txtLastCode}}, cmdOk, [this] { return checkNewItem(db(), typedItem()); });
    txtLastCode.setLocked();
    txtLastCode.setFixedWidth(mskItemCode.width());

    // With 01-02 typed, this shows the highest code in that group, from which the next free one
    // can be told. If no code fits, the one found before stays.
    mskItemCode.onChange([this] {
        if (const std::optional<QString> code = lastItemCode(db(), mskItemCode.text()))
            txtLastCode.setText(*code);
    });
    cmdOk.onClick([this] { save(); });
}

void frmItemCoding::save() {
    // Taken before the write, so that the stored values are those the boxes had at the click.
    const CodedItem item = typedItem();
    write(
        {.menuItem = "mnuEnterItemCoding"}, [&] { return addItem(db(), item, session.stamp()); },
        [this] {
            inform("Item name has been added successfully.");
            showItem({});
            // Back to the code box, where the next item starts.
            mskItemCode.focus();
        });
}

// frmModifyItemCoding

frmModifyItemCoding::frmModifyItemCoding(Session& session)
    : ItemForm(session, "frmModifyItemCoding", "MODIFY ITEM CODING") {
    arrange({{"OLD ITEM NAME:", cmbOldItemName}, {"OLD ITEM CODE:", mskOldItemCode}}, cmdModify,
            [this] { return checkChangedItem(db(), m_old, typedItem()); });

    onActivate([this] { FillOldItemNames(); });
    // Leaving the box loads the item again even if the name is unchanged, which picks up what has
    // been stored since.
    cmbOldItemName.onChange([this] { loadByName(); });
    cmbOldItemName.onLeave([this] { loadByName(); });
    // Only the name box is set; its change then loads the item, so both ways of choosing end in
    // loadByName(). An unknown code changes nothing.
    mskOldItemCode.onLeave([this] {
        if (const std::optional<CodedItem> item = itemWithCode(db(), mskOldItemCode.text()))
            cmbOldItemName.setText(item->name);
    });
    cmdModify.onClick([this] { modify(); });
}

void frmModifyItemCoding::FillOldItemNames() {
    cmbOldItemName.setItemsShowingFirst(itemNames(db()));
    if (!cmbOldItemName.isEmpty())
        loadByName(); // also when the first name is the one that was showing
}

// A name that no item has empties m_old and the boxes, so an item loaded earlier cannot be
// modified under the wrong name.
void frmModifyItemCoding::loadByName() {
    std::optional<LoadedItem> loaded = loadItem(db(), cmbOldItemName.text());
    // The old code, old name and held row belong together and are replaced as one.
    m_old = loaded ? std::move(*loaded) : LoadedItem();
    mskOldItemCode.setText(m_old.item.code);
    // showItem() does not touch the unit type, so it is set here, and only when an item was found.
    if (loaded)
        cmbUnitType.setText(m_old.item.unitType);
    showItem(m_old.item);
}

void frmModifyItemCoding::modify() {
    const CodedItem item = typedItem();
    // The write gets a pointer to the held row inside m_old, so m_old must not be loaded anew
    // before the write is done.
    write(
        {.menuItem = "mnuModifyItemCoding", .held = {&m_old.held}},
        [&] { return modifyItem(db(), m_old, item, session.stamp()); },
        [this] {
            inform("Item name has been modified successfully.");
            showItem({});
            mskItemCode.focus();
            // The name may have changed, so the list is out of date. Filling it also loads an item
            // afresh, which replaces the m_old that still describes the row before the write.
            FillOldItemNames();
        });
}

AddItemButton::AddItemButton(Session& session) : Button("cmdAddItem", Picture::Add, "ADD ITEM") {
    // A click must get through even while a box of the window would hold the user back.
    setFocusPolicy(Qt::TabFocus);
    // The right is the one that frmItemCoding names when it saves. It is looked up once, when the
    // button is made.
    setEnabled(mayUse(session, "mnuEnterItemCoding"));
    onClick([&session] { session.window<frmItemCoding>().open(); });
}

void showItemList(Session& session) {
    runReport(session, {.layout = crItemCoding(), .source = "tblItemCoding", .caption = "ITEM CODING"});
}

} // namespace qorb::stock
