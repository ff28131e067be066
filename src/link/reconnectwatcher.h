#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace hp {

class Link;

// Brings a lost line back by itself: after the link reports the device lost, it looks for the
// same device about once a second and reopens it by the name it was opened by (its stable name
// where it has one). Nothing is sent on reopening. It watches only after a loss: never while
// the line is open, and not after the user's own close.
class ReconnectWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 1000;

    explicit ReconnectWatcher(Link *link, QObject *parent = nullptr);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    void setInterval(int ms) { m_timer.setInterval(ms); }

    // The line was opened by name; target is what to reopen after a loss (empty: name).
    void opened(const QString &name, const QString &target = QString());
    // The user closed the line, or asked for another: forget it.
    void forget();

    bool isWatching() const { return m_timer.isActive(); }
    QString target() const { return m_target; }

signals:
    void reconnected(const QString &name);

protected:
    // Whether the device looks present again, so that an opening is worth trying. A serial
    // device is back when its node exists; a network line may answer true every few tries.
    virtual bool deviceBack(const QString &target) const;

private:
    void onLost();
    void tryAgain();

    Link *m_link;
    QTimer m_timer;
    QString m_target;
    bool m_enabled = true;
};

} // namespace hp
