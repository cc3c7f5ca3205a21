/*
 * Measures every line of every text block, page by page, in its own style against the width of its
 * place; a line that is too wide is reported and the check goes on.
 */
#include "support/layout_checks.h"

#include "platform/report/document.h"

#include <gtest/gtest.h>

namespace qorb::test {

void expectRoomForEveryWord(const report::Document& document) {
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const report::Block& block : document.blocks(page)) {
            for (const report::Block::Words& words : block.words) {
                for (const QString& line : words.lines)
                    EXPECT_LE(words.style.widthOf(line), words.place.width())
                        << document.layout().name.toStdString() << " has no room for " << line.toStdString();
            }
        }
    }
}

} // namespace qorb::test
