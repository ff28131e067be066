#include "app/displaypacer.h"

namespace hp {

DisplayPacer::DisplayPacer(QObject *parent) : QObject(parent)
{
    m_steady.start();
    m_now = [this] { return m_steady.elapsed(); };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DisplayPacer::flush);
}

void DisplayPacer::setClock(std::function<qint64()> now)
{
    m_now = std::move(now);
}

void DisplayPacer::offer(const ScreenUpdate &update)
{
    const qint64 now = m_now();
    const bool quiet = !m_last || now - m_lastOffered >= QuietMs;
    const bool another = !m_last || !mergeable(*m_last, update);
    m_lastOffered = now;
    m_last = update;
    if (another) {
        // A new screen (an entry panel above all) is what the user waits for: at once, after
        // what was held of the last one.
        flush();
        showNow(update, now);
    } else if (m_held) {
        m_held = merged(*m_held, update);
        if (quiet)
            flush();
    } else if (quiet || now - m_lastShown >= IntervalMs) {
        showNow(update, now);
    } else {
        m_held = update;
        m_timer.start(int(m_lastShown + IntervalMs - now));
    }
}

void DisplayPacer::flush()
{
    m_timer.stop();
    if (!m_held)
        return;
    const ScreenUpdate update = std::move(*m_held);
    m_held.reset();
    showNow(update, m_now());
}

void DisplayPacer::showNow(const ScreenUpdate &update, qint64 now)
{
    m_lastShown = now;
    emit show(update);
}

bool DisplayPacer::mergeable(const ScreenUpdate &earlier, const ScreenUpdate &later)
{
    // The soft keys, the panels and the captions done twice are done once; only then may the
    // earlier screen be left out.
    return earlier.code == later.code && later.panel == EntryPanel::None
        && earlier.panel == EntryPanel::None && earlier.complete == later.complete
        && earlier.captions == later.captions && earlier.select1 == later.select1
        && earlier.showSoftKeysUnlessAbout == later.showSoftKeysUnlessAbout
        && earlier.clearsPanels == later.clearsPanels;
}

ScreenUpdate DisplayPacer::merged(const ScreenUpdate &earlier, const ScreenUpdate &later)
{
    ScreenUpdate m = later;
    if (!later.displayText) {
        m.displayText = earlier.displayText;
        m.formats.insert(m.formats.begin(), earlier.formats.begin(), earlier.formats.end());
    }
    // An indicator the later frame leaves alone keeps what the earlier one set.
    const auto keep = [](auto &into, const auto &from) {
        if (!into)
            into = from;
    };
    keep(m.coordinates, earlier.coordinates);
    keep(m.trackingSpeed, earlier.trackingSpeed);
    keep(m.tracking, earlier.tracking);
    keep(m.slewMode, earlier.slewMode);
    keep(m.slewDirection, earlier.slewDirection);
    return m;
}

} // namespace hp
