#include "core/connection.h"

#include "link/anylink.h"
#include "link/linkfactory.h"
#include "link/portlist.h"
#include "link/pty.h"
#include "link/reconnectwatcher.h"
#include "sim/simulatedmount.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace hp {

namespace {

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

} // namespace

Connection::Connection(ConnectionMemory *settings, FrameHandler onFrame, QObject *parent)
    : QObject(parent), m_settings(settings), m_link(std::make_unique<AnyLink>()),
      m_receiver(std::move(onFrame))
{
    // The watcher hears of a loss before the user is told, so that it is already watching
    // while the message is on screen.
    m_reconnect = std::make_unique<ReconnectWatcher>(m_link.get());
    connect(m_reconnect.get(), &ReconnectWatcher::reconnected, this, &Connection::onReconnected);
    connect(m_link.get(), &Link::bytesReceived, this, &Connection::receiveBytes);
    connect(m_link.get(), &Link::deviceLost, this, &Connection::onDeviceLost);
    connect(m_link.get(), &Link::opened, this, &Connection::onLinkOpened);
    connect(m_link.get(), &Link::openFailed, this, &Connection::onLinkOpenFailed);

    m_reconnect->setEnabled(!m_settings || m_settings->reconnect());
    // A trace left on in the setup view stays on for the next run, once the window can tell
    // of a file that cannot be opened.
    if (m_settings && m_settings->traceOn() && !m_settings->traceFile().isEmpty())
        QTimer::singleShot(0, this, &Connection::resumeTrace);
}

Connection::~Connection()
{
    m_reconnect->forget();
    QString ignored;
    if (m_link->isOpen() && m_link->close(&ignored))
        m_trace.event(QStringLiteral("port closed"));
    stopSimulatedMount();
}

QString Connection::simulatedPortName()
{
    // A port's name, typed on the command line and remembered: the same in every language.
    return QStringLiteral("Simulated mount");
}

QString Connection::defaultTraceFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("handpad-trace.txt"));
}

void Connection::open(const QString &asNamed)
{
    // A reconnection under way gives way to the user's choice.
    m_reconnect->forget();
    if (m_link->isConnecting()) {
        QString ignored;
        m_link->close(&ignored);
    }
    QString error;
    QString name = asNamed;
    const bool simulated = asNamed == simulatedPortName();
    if (simulated) {
        if (!startSimulatedMount(&error)) {
            emit openFailed(error);
            return;
        }
        name = m_sim->devicePath();
    }
    // The link tells opened() (onLinkOpened) at once or once its far side answers.
    m_opening = Opening{name, asNamed, simulated};
    if (!m_link->open(name, &error)) {
        m_opening.reset();
        stopSimulatedMount();
        m_trace.event(QStringLiteral("port %1 did not open: %2").arg(name, firstLine(error)));
        emit openFailed(error);
        return;
    }
    if (m_opening) {
        m_trace.event(QStringLiteral("connecting to %1").arg(name));
        emit connecting();
    }
}

void Connection::giveUp()
{
    if (!m_opening)
        return;
    QString ignored;
    m_link->close(&ignored);
    m_trace.event(QStringLiteral("gave up connecting to %1").arg(m_opening->name));
    m_opening.reset();
    stopSimulatedMount();
    emit gaveUp();
}

bool Connection::close(QString *error)
{
    if (!m_link->close(error))
        return false;
    m_reconnect->forget();
    m_trace.event(QStringLiteral("port closed"));
    stopSimulatedMount();
    emit closed();
    return true;
}

bool Connection::write(const QByteArray &frame, QString *error)
{
    m_trace.frameOut(frame);
    const int losses = m_losses;
    if (m_link->write(frame, error))
        return true;
    m_trace.event(QStringLiteral("write failed: %1").arg(*error));
    // A loss found by this very write has been told already.
    if (m_losses != losses)
        error->clear();
    return false;
}

void Connection::onLinkOpened()
{
    if (!m_opening)
        return; // the reconnect watcher's: onReconnected tells
    const Opening o = *m_opening;
    m_opening.reset();
    // Half a frame from the last connection must not take the first bytes of this one as its end.
    m_receiver.reset();
    // The simulated mount goes with its port: nothing to wait for after a loss.
    // The simulated mount may run over loopback TCP, but it is no bridge of the user's.
    const bool network = !o.simulated && linkKindFor(o.name) == LinkKind::Tcp;
    const QString stable = o.simulated || network ? QString() : portlist::stableNameFor(o.name);
    if (o.simulated)
        m_reconnect->forget();
    else
        m_reconnect->opened(o.name, stable);
    m_trace.event(stable.isEmpty() || stable == portlist::devicePath(o.name)
                      ? QStringLiteral("port opened %1").arg(o.name)
                      : QStringLiteral("port opened %1 (%2)").arg(o.name, stable));
    m_openedAs = o.asNamed;
    remember(o.asNamed, stable, network);
    emit opened(o.asNamed, network);
}

void Connection::remember(const QString &asNamed, const QString &stable, bool network)
{
    if (!m_settings)
        return;
    m_settings->setLastPort(asNamed);
    m_settings->setLastStablePort(stable);
    if (network) {
        // Network bridges that opened, newest first.
        QStringList recent = m_settings->recentPorts();
        recent.removeAll(asNamed);
        recent.prepend(asNamed);
        m_settings->setRecentPorts(recent);
    }
    m_settings->sync();
}

void Connection::onLinkOpenFailed(const QString &reason)
{
    if (!m_opening)
        return; // a reconnection attempt: the watcher tries again by itself
    m_trace.event(
        QStringLiteral("port %1 did not open: %2").arg(m_opening->name, firstLine(reason)));
    m_opening.reset();
    stopSimulatedMount();
    emit openFailed(reason);
}

void Connection::onDeviceLost(const QString &description)
{
    ++m_losses;
    // A frame cut off by the loss is gone; a reconnect must not finish it with new bytes.
    m_receiver.reset();
    stopSimulatedMount();
    m_trace.event(QStringLiteral("port lost: %1").arg(description));
    QString text;
    if (linkKindFor(m_link->portName()) == LinkKind::Tcp) {
        // The network link says in full what happened.
        text = tr("The connection to the mount was lost: %1\nThe connection has been closed.")
                   .arg(description);
        text += m_reconnect->isWatching()
            ? tr("\n\nHandpad tries to connect again every few seconds.")
            : tr("\n\nCheck the bridge and the network, then press \"Initialize\" in the setup "
                 "view.");
    } else {
        // The system's words for a hang-up ("No such file or directory") mislead: say what it
        // means, and keep them in brackets for whoever troubleshoots.
        text = tr("The connection to the mount was lost: the cable was pulled or the "
                  "adapter reset (%1).\nThe port has been closed.")
                   .arg(description);
        text += m_reconnect->isWatching()
            ? tr("\n\nHandpad reconnects by itself when the device comes back.")
            : tr("\n\nCheck the cable, then press \"Initialize\" in the setup view.");
    }
    emit lost(text);
}

void Connection::onReconnected(const QString &name)
{
    m_trace.event(QStringLiteral("port reopened %1").arg(name));
    emit reconnected(name);
}

bool Connection::startTrace(const QString &path)
{
    QString error;
    if (!m_trace.open(path, &error)) {
        emit traceSwitched(false, path);
        emit message(error);
        return false;
    }
    emit traceSwitched(true, path);
    m_trace.event(QStringLiteral("trace started, Handpad %1").arg(QStringLiteral(HANDPAD_VERSION)));
    if (m_link->isOpen())
        m_trace.event(QStringLiteral("port open %1").arg(m_link->portName()));
    return true;
}

void Connection::stopTrace()
{
    const QString path = m_trace.path();
    m_trace.event(QStringLiteral("trace stopped"));
    m_trace.close();
    emit traceSwitched(false, path);
}

void Connection::resumeTrace()
{
    if (!m_trace.isOpen())
        startTrace(m_settings->traceFile());
}

void Connection::setTraceSwitch(bool on, const QString &file)
{
    const QString path = file.isEmpty() ? defaultTraceFile() : file;
    // A home without a documents folder yet must not refuse the file the row offers.
    if (on && file.isEmpty())
        QDir().mkpath(QFileInfo(path).absolutePath());
    const bool running = on && startTrace(path);
    if (!on)
        stopTrace();
    if (m_settings) {
        m_settings->setTraceOn(running);
        m_settings->setTraceFile(path);
        m_settings->sync();
    }
}

void Connection::setReconnect(bool on)
{
    const bool changed = m_reconnect->isEnabled() != on;
    m_reconnect->setEnabled(on);
    if (changed)
        emit reconnectSwitched(on);
    // Written only when it changes: a page may send the same setting many times.
    if (m_settings && m_settings->reconnect() != on) {
        m_settings->setReconnect(on);
        m_settings->sync();
    }
}

bool Connection::startSimulatedMount(QString *error)
{
    stopSimulatedMount();
    m_sim = std::make_unique<SimulatedMount>();
    if (m_simOverTcp || !PtyPair::supported())
        m_sim->setListenAddress(QStringLiteral("127.0.0.1"), 0);
    // Frames reach the window in pieces, as from a cable.
    m_sim->setPaced(true);
    if (!m_sim->start(error)) {
        m_sim.reset();
        return false;
    }
    return true;
}

void Connection::stopSimulatedMount()
{
    if (m_sim)
        m_sim->stop();
    m_sim.reset();
}

} // namespace hp
