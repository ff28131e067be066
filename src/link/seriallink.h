#pragma once

#include "link/link.h"

#include <QSerialPort>
#include <QStringList>

namespace hp {

// The one serial port to the mount: 230400 8N1, no flow control, DTR and RTS low.
// Reading is event-driven; bytes are handed on as they arrive.
class SerialLink : public Link
{
    Q_OBJECT

public:
    static constexpr qint32 BaudRate = 230400;

    explicit SerialLink(QObject *parent = nullptr);
    ~SerialLink() override;

    // Port names in the order the system reports them.
    static QStringList portNames();

    // The name is used as given: a listed name or a device path.
    bool open(const QString &name, QString *error) override;
    bool close(QString *error) override;
    bool isOpen() const override { return m_port.isOpen(); }
    QString portName() const override { return m_port.portName(); }
    bool write(const QByteArray &bytes, QString *error) override;

    // For tests: the line settings as applied.
    const QSerialPort &port() const { return m_port; }

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    QString describe(QSerialPort::SerialPortError error) const;

    QSerialPort m_port;
};

} // namespace hp
