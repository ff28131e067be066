#pragma once

#include <QObject>

class QSocketNotifier;

namespace hp {

// SIGTERM and SIGINT (stop), and SIGHUP (read the code again: systemctl reload), as a Qt
// signal, delivered from the event loop: the handler only writes a byte to a pipe, so the
// service acts outside it.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace hp
