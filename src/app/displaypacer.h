#pragma once

// The window's display at a reader's pace: a screen that comes after a quiet spell, or that is
// another screen than the last, is shown at once; the same screen again sooner (a status screen
// at the line rate) is merged with the ones after it and shown at most 30 times a second. The trace and the pages see every frame; this paces only what is drawn.
#include "screen/screenupdate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace hp {

class DisplayPacer : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 33; // at most 30 updates a second, as the pages get
    static constexpr int QuietMs = 20;    // a screen this long after the last is shown at once

    explicit DisplayPacer(QObject *parent = nullptr);

    // Milliseconds from any fixed start; the steady clock unless a test sets its own.
    void setClock(std::function<qint64()> now);

    void offer(const ScreenUpdate &update);
    // What is held, shown now.
    void flush();
    bool holding() const { return m_held.has_value(); }

    // Whether LATER may take the place of EARLIER, the same screen again: what one would do to
    // the soft keys, captions and panels the other does too.
    static bool mergeable(const ScreenUpdate &earlier, const ScreenUpdate &later);
    // One update that leaves the window as EARLIER then LATER would, for mergeable ones.
    static ScreenUpdate merged(const ScreenUpdate &earlier, const ScreenUpdate &later);

signals:
    void show(const hp::ScreenUpdate &update);

private:
    void showNow(const ScreenUpdate &update, qint64 now);

    QElapsedTimer m_steady;
    std::function<qint64()> m_now;
    QTimer m_timer;
    std::optional<ScreenUpdate> m_held;
    std::optional<ScreenUpdate> m_last; // the last one offered
    qint64 m_lastOffered = 0;
    qint64 m_lastShown = 0;
};

} // namespace hp
