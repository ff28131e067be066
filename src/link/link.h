#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace hp {

// The line to the mount, whatever carries it (a serial port, a TCP bridge). Everything above
// the link speaks to this interface only. Bytes are handed on as they arrive.
class Link : public QObject
{
    Q_OBJECT

public:
    // A frame that the line has not taken within this time counts as failed.
    static constexpr int WriteTimeoutMs = 2000;

    using QObject::QObject;

    // The name is used as given. False with the reason in words when it cannot be opened.
    virtual bool open(const QString &name, QString *error) = 0;
    virtual bool close(QString *error) = 0;
    virtual bool isOpen() const = 0;
    // The name the link was opened by.
    virtual QString portName() const = 0;
    // Hands the bytes to the line within the write time-out or reports why not.
    virtual bool write(const QByteArray &bytes, QString *error) = 0;

signals:
    void bytesReceived(const QByteArray &bytes);
    // The line went away while open; the link is already closed.
    void deviceLost(const QString &description);
};

} // namespace hp
