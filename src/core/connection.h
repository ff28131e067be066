#pragma once

#include "core/connectionmemory.h"
#include "core/tracewriter.h"
#include "link/framereceiver.h"
#include "link/link.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace hp {

class ReconnectWatcher;
class SimulatedMount;

// The line to the mount as the window uses it: the link, its return after a loss, the trace,
// the port that last opened, and the simulated mount behind the port list's last entry. The
// window passes on what the user asks for and shows what this reports.
class Connection : public QObject
{
    Q_OBJECT

public:
    using FrameHandler = std::function<void(const ReceivedFrame &)>;

    // Without settings nothing is remembered (tests). Every whole frame goes to onFrame.
    Connection(ConnectionMemory *memory, FrameHandler onFrame, QObject *parent = nullptr);
    ~Connection() override;

    // The port list's entry for the mount inside the program.
    static QString simulatedPortName();
    static QString defaultTraceFile();

    Link &link() { return *m_link; }
    ReconnectWatcher &reconnectWatcher() { return *m_reconnect; }
    TraceWriter &trace() { return m_trace; }
    const TraceWriter &trace() const { return m_trace; }

    bool isOpen() const { return m_link->isOpen(); }
    // The port that opened last, by the name the user chose it by (the simulated mount's
    // entry, not the device behind it); kept after it closes.
    const QString &openedAs() const { return m_openedAs; }
    // An opening asked for by the user and not yet answered.
    bool isOpening() const { return m_opening.has_value(); }

    // Opens the port by the name the user gave (the simulated mount's entry included); tells
    // connecting(), opened() or openFailed(), the first two perhaps from inside this call.
    void open(const QString &asNamed);
    // Pressed again while connecting: gives up without a word.
    void giveUp();
    // The user's own close: nothing reconnects afterwards.
    bool close(QString *error);
    // False with the reason; the reason is empty when the write found a loss, which lost() has
    // told already.
    bool write(const QByteArray &frame, QString *error);

    // A frame from the port in the trace, with what the screen decoder made of it.
    void traceFrameIn(const ReceivedFrame &frame, const QString &displayText)
    {
        if (m_trace.isOpen())
            m_trace.frameIn(frame.bytes(), displayText);
    }

    // Bytes as they come from the port.
    void receiveBytes(const QByteArray &bytes) { m_receiver.feed(bytes); }
    qsizetype framesReceived() const { return m_receiver.framesDelivered(); }

    // The simulated mount behind a loopback TCP port even where pseudo-terminals exist, as it
    // runs where they do not.
    void setSimulatedMountOverTcp(bool on) { m_simOverTcp = on; }

    // Appends a trace of the line to path for this run; a file that cannot be opened is told
    // (message()) and the program runs on without a trace.
    bool startTrace(const QString &path);
    void stopTrace();
    // The setup view's switches, remembered for the next run.
    void setTraceSwitch(bool on, const QString &file);
    void setReconnect(bool on);

signals:
    void connecting();
    // network: a TCP bridge, now among the remembered ones.
    void opened(const QString &asNamed, bool network);
    void openFailed(const QString &reason);
    // The line went away; text says so to the user.
    void lost(const QString &text);
    void reconnected(const QString &name);
    // The user's own close (from any face), and an opening given up.
    void closed();
    void gaveUp();
    void reconnectSwitched(bool on);
    void traceSwitched(bool on, const QString &path);
    // Something the user must read.
    void message(const QString &text);

private:
    void onLinkOpened();
    void onLinkOpenFailed(const QString &reason);
    void onDeviceLost(const QString &description);
    void onReconnected(const QString &name);
    void remember(const QString &asNamed, const QString &stable, bool network);
    bool startSimulatedMount(QString *error);
    void stopSimulatedMount();
    void resumeTrace();

    ConnectionMemory *m_settings; // not owned
    std::unique_ptr<Link> m_link;
    std::unique_ptr<ReconnectWatcher> m_reconnect;
    FrameReceiver m_receiver;
    TraceWriter m_trace;
    std::unique_ptr<SimulatedMount> m_sim;
    bool m_simOverTcp = false;
    // The user's opening while the link connects: what was asked, and by which name.
    struct Opening {
        QString name;    // as opened
        QString asNamed; // as chosen in the port box
        bool simulated = false;
    };
    std::optional<Opening> m_opening;
    QString m_openedAs;
    int m_losses = 0; // losses told so far: a write that fails by one is not told again
};

} // namespace hp
