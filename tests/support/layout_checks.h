#pragma once

namespace qorb::report {
class Document;
}

namespace qorb::test {

/// Each line of a text stands whole in its place, such as a code that has no blanks to wrap at.
void expectRoomForEveryWord(const report::Document& document);

} // namespace qorb::test
