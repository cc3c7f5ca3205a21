#pragma once

#include "support/database.h"

// A workstation in a process of its own, whose clerk enters documents through the windows. It tells the
// test how it goes on by lines on its standard output:
//   ready                   it waits for a line on its standard input, and then saves or prints
//   saving <index>          it is about to save that document, or one more line of it
//   clash                   the number on screen had been taken meanwhile
//   saved <index> <number>  the window has confirmed the save, under that number
//   printed                 its customer's ledger has been shown, and was right

namespace qorb::test {

struct Shift {
    /// Nothing when the arguments are not a worker's.
    static std::optional<Shift> from(const QStringList& arguments);
    QStringList arguments() const;

    db::Engine engine;
    QString folder;
    QString database;
    int seed = 0;
    int worker = 0;
    int documents = 0;
    /// The process is killed at a moment of a save that the seed picks. It prints no ledgers.
    bool doomed = false;
};

/// Returns the exit status. What went wrong is on the standard error.
int work(const Shift& shift);

} // namespace qorb::test
