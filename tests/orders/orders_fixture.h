#pragma once

#include "support/workstation.h"

namespace qorb::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two trading titles, two customers and a supplier.
class OrdersTest : public BooksTest {
protected:
    OrdersTest() {
        db.insert("tblTitleName", {{"TitleName", "KORVELS"}});
        db.insert("tblTitleName", {{"TitleName", "ZANT"}});
        addAccount("18-10-001", "ALPHA MILLS");
        addAccount("18-10-002", "O'BETA FOODS");
        addAccount("14-10-001", "DIE WORKS");
    }

    /// A line of ALPHA MILLS under KORVELS, dated 01/07/2026, unless `columns` say otherwise.
    void addLine(const QString& table, const db::Record& columns) {
        std::map<QString, Value> all{{"TitleName", "KORVELS"},
                                     {"PartyCode", "18-10-001"},
                                     {"PartyName", "ALPHA MILLS"},
                                     {"VDate", QDate(2026, 7, 1)},
                                     {"Type", "KG"},
                                     {"Quantity", 10},
                                     {"RecordNo", db.value("SELECT COUNT(*) + 1 FROM " + table)}};
        for (const auto& [column, value] : columns)
            all[column] = value;
        db.insert(table, {all.begin(), all.end()});
    }

    using Entries = std::vector<std::pair<QString, QString>>;

    /// What is typed into a box, and the message and the focus that the button answers with.
    struct Fault {
        QString box, text, message;
        QString focus = box;
    };

    /// Spoils one box at a time of a form that `sound` has filled.
    void expectRefusals(const QString& button, const Entries& sound, const std::vector<Fault>& faults) {
        const QStringList before = contents(db);
        for (const Fault& fault : faults) {
            clerk.fill(sound);
            clerk.fill(fault.box, fault.text);
            const QString typed = clerk.text(fault.box);
            clerk.click(button);
            EXPECT_THAT(messages.take(), ElementsAre(fault.message));
            EXPECT_EQ(clerk.focused(), fault.focus) << fault.message.toStdString();
            EXPECT_EQ(clerk.text(fault.box), typed);
        }
        EXPECT_EQ(contents(db), before);
    }

    /// The texts of the boxes, joined by "|".
    QString shown(const QStringList& boxes) {
        QStringList texts;
        for (const QString& box : boxes)
            texts << clerk.text(box);
        return texts.join('|');
    }

    /// The title of the window, and those of its buttons that depend on the menu item.
    QString mode() {
        QStringList seen{clerk.text("lblTitle")};
        for (const char* button : {"cmdSave", "cmdModify", "cmdDelete", "cmdNew"}) {
            if (clerk.sees(button))
                seen << button;
        }
        return seen.join('|');
    }

    const QString lineSaved = "i: Item entry has saved successfully";
    const QString dateMissing = "Date is missing, please enter proper date";
    const QString dateWrong = "Wrong date, please enter correct date";
    const QString nameUnknown = "Party name not found, please select correct party name";
    const QString codeUnknown = "Party Code not found, please select correct party name";
    const QString oneTaken = "i: Number 1 has been taken meanwhile, so this has been saved as number 2";
};

} // namespace qorb::test
