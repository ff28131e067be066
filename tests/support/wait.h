#pragma once

#include <QCoreApplication>
#include <QTimer>

// Runs the event loop until done() holds or the time-out passes. No sleeping between checks:
// a simulated line sends its pieces on a millisecond tick, which a sleeping wait would hold back.
// The time-out only ends a wait that has failed: it is long enough for the slowest stage (every
// program under user emulation, beside other work).
template <typename Predicate>
bool waitUntil(Predicate done, int timeoutMs = 30000)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    bool expired = false;
    QObject::connect(&deadline, &QTimer::timeout, [&] { expired = true; });
    deadline.start(timeoutMs);
    while (!done() && !expired)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}
