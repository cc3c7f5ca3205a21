/*
 * Describes the printed job card as data: a box each for the customer and the card, ruled blocks
 * for the job and its processes, and a row of signatures at the foot. Names in braces are the
 * columns that fill an entry, and ":date" marks those printed as dates.
 */
#include "orders/job_card_layouts.h"

namespace qorb::orders {

using namespace report;

Layout crJobCard() {
    // Gives an empty subtitle as soon as there is a row, so the message appears only when the
    // number selected no card.
    const auto noCard = [](const Scope& card) {
        return card.rows.empty() ? QString("There is no job card with this number") : QString();
    };
    // The names in braces have to match columns of the source. The two ruled blocks together print
    // every entry of jobCardProcesses, so a process added to that list needs a line here to appear
    // on paper.
    return {
        .name = "crJobCard",
        .title = "JOB CARD",
        .subtitle = noCard,
        .order = {"SrNo"},
        .head = {{boxed("CUSTOMER",
                        {{{}, "{PartyName}", Weight::Bold},
                         {"Party P.O. #", "{PartyPONo}"},
                         {"P.O. date", "{PODate:date}"}},
                        3),
                  boxed("CARD",
                        {{"Job card #", "{JobCardNo}", Weight::Bold},
                         {"Date", "{VDate:date}"},
                         {"Issue date", "{IssueDate:date}"}},
                        2)},
                 {ruled("JOB", {{"Job detail", "{JobDetail}", Weight::Bold},
                                {"Quantity", "{Quantity}", Weight::Bold},
                                {"Paper / board", "{Paper}"},
                                {"Paper size", "{PaperSize}"},
                                {"Cutting size", "{CuttingSize}"}})},
                 {ruled("PROCESSES", {{"Design", "{Design}"},
                                      {"Positive", "{Positive}"},
                                      {"Plate", "{Plate}"},
                                      {"Machine", "{Machine}"},
                                      {"Printing", "{Printing}"},
                                      {"Bleach", "{Bleach}"},
                                      {"Lamination", "{Lamination}"},
                                      {"Die", "{Die}"},
                                      {"Other process", "{Other}"},
                                      {"Status", "{Status}", Weight::Bold}})}},
        .foot = {signatures({"PREPARED BY", "PRESS IN-CHARGE", "APPROVED BY"})},
    };
}

} // namespace qorb::orders
