#pragma once

#include <QObject>
#include <QSerialPort>
#include <QStringList>

namespace hp {

// The one serial port to the mount: 230400 8N1, no flow control, DTR and RTS low.
// Reading is event-driven; bytes are handed on as they arrive.
class SerialLink : public QObject
{
    Q_OBJECT

public:
    static constexpr int WriteTimeoutMs = 2000;
    static constexpr qint32 BaudRate = 230400;

    explicit SerialLink(QObject *parent = nullptr);
    ~SerialLink() override;

    // Port names in the order the system reports them.
    static QStringList portNames();

    // The name is used as given: a listed name or a device path.
    bool open(const QString &name, QString *error);
    bool close(QString *error);
    bool isOpen() const { return m_port.isOpen(); }
    QString portName() const { return m_port.portName(); }

    // Hands the bytes to the driver within the write time-out or reports why not.
    bool write(const QByteArray &bytes, QString *error);

    // For tests: the line settings as applied.
    const QSerialPort &port() const { return m_port; }

signals:
    void bytesReceived(const QByteArray &bytes);
    // The device went away while open; the port is already closed.
    void deviceLost(const QString &description);

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    QString describe(QSerialPort::SerialPortError error) const;

    QSerialPort m_port;
};

} // namespace hp
