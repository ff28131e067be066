// src/link: the line to the mount: frames and their envelope, the receiver, serial and TCP links.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace hp {

// The line to the mount, whatever carries it (a serial port, a TCP bridge). Everything above
// the link speaks to this interface only. Bytes are handed on as they arrive.
//
// Opening may take a while (a network bridge answers when it answers), so it never blocks:
// open() either fails at once, or starts. Once the line is up opened() is emitted, from within
// open() when it is up at once; when it cannot be brought up, openFailed() says why. Closing
// while connecting gives up quietly.
class Link : public QObject
{
    Q_OBJECT

public:
    // A frame that the line has not taken within this time counts as failed.
    static constexpr int WriteTimeoutMs = 2000;

    using QObject::QObject;

    // The name is used as given. False with the reason in words when it cannot even be tried.
    virtual bool open(const QString &name, QString *error) = 0;
    virtual bool close(QString *error) = 0;
    virtual bool isOpen() const = 0;
    // Between an open() that has started and opened() or openFailed().
    virtual bool isConnecting() const { return false; }
    // The name the link was opened by.
    virtual QString portName() const = 0;
    // Hands the bytes to the line within the write time-out or reports why not.
    virtual bool write(const QByteArray &bytes, QString *error) = 0;

signals:
    void opened();
    // The attempt begun by open() failed; the link is closed.
    void openFailed(const QString &reason);
    void bytesReceived(const QByteArray &bytes);
    // The line went away while open; the link is already closed.
    void deviceLost(const QString &description);
};

} // namespace hp
