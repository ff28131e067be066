#pragma once

#include <QString>
#include <QStringList>

namespace hp {

// What the line remembers between runs: the port that last opened, the bridges that did, and the
// reconnect and trace switches. The program's settings keep it; the handpad only asks.
class ConnectionMemory
{
public:
    virtual ~ConnectionMemory() = default;

    // The port that last opened, as the user named it, and the stable name of its device
    // (on Linux its /dev/serial/by-id link) when the system has one.
    virtual QString lastPort() const = 0;
    virtual void setLastPort(const QString &name) = 0;
    virtual QString lastStablePort() const = 0;
    virtual void setLastStablePort(const QString &path) = 0;
    // Names typed by hand that opened (network bridges and the like), newest first.
    virtual QStringList recentPorts() const = 0;
    virtual void setRecentPorts(const QStringList &names) = 0;

    virtual bool reconnect() const = 0; // default on
    virtual void setReconnect(bool on) = 0;
    virtual bool traceOn() const = 0;
    virtual void setTraceOn(bool on) = 0;
    virtual QString traceFile() const = 0;
    virtual void setTraceFile(const QString &path) = 0;

    // Writes what is pending; false when the store refuses.
    virtual bool sync() = 0;
};

} // namespace hp
