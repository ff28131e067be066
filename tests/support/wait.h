#pragma once

#include <QCoreApplication>
#include <QTimer>

// Runs the event loop until done() holds or the time-out passes. No sleeping between checks:
// a simulated line sends its pieces on a millisecond tick, which a sleeping wait would hold back.
template <typename Predicate>
bool waitUntil(Predicate done, int timeoutMs = 10000)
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
