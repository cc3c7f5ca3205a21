#include "orders/challan_layouts.h"

namespace qorb::orders {

using namespace report;

Layout crDeliveryChallan() {
    return {
        .name = "crDeliveryChallan",
        .title = "DELIVERY CHALLAN",
        .subtitle = "Challan # {DeliveryChallanNo}", // on every page, unlike the head
        .copyWord = "[CopyText]",
        .showsLogo = false,
        .order = {"DeliveryChallanNo", "SrNo"},
        // Nothing keeps a line for another customer from being saved under this number.
        .head = {{boxed("DELIVERED TO",
                        {{{}, distinctOf("PartyName"), Weight::Bold}, {"Account", distinctOf("PartyCode")}},
                        3),
                  boxed("CHALLAN",
                        {{"Challan #", "{DeliveryChallanNo}", Weight::Bold},
                         {"Date", "{VDate:date}"},
                         {"G.E. # / Bilty #", distinctOf("GateEntryNo")},
                         {"No. of cartons", distinctOf("CTN")}},
                        2)}},
        // A code has no blanks to wrap at: the twenty characters of an order's P.O. # and demand #, as wide
        // as twenty digits.
        .columns = {serial(), text("DESCRIPTION", "Description"), text("P.O. #", "PONo", 35),
                    text("DEMAND #", "DemandNo", 35),
                    // The fifteen digits that the quantity box takes.
                    quantity("QUANTITY", "Quantity", 30), text("UNIT", "Type", 16)},
        .ruledTable = true,
        .foot = {{plain({{{}, "Received the above goods in good order and condition."},
                         {{}, "[BlankText1]"},
                         {{}, "[BlankText2]"}})},
                 signatures({"PREPARED BY", "DELIVERED BY", "RECEIVER'S SIGNATURE AND STAMP"})},
    };
}

Layout crDeliveryChallanByDemandNo() {
    Layout layout = crDeliveryChallan();
    layout.name = "crDeliveryChallanByDemandNo";
    layout.order = {"DeliveryChallanNo", "DemandNo", "SrNo"};
    return layout;
}

} // namespace qorb::orders
