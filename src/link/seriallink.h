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

    // Whether the driver took the request for low-latency reads at the last opening.
    bool lowLatency() const { return m_lowLatency; }

    // For tests: the line settings as applied.
    const QSerialPort &port() const { return m_port; }

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    QString describe(QSerialPort::SerialPortError error) const;
    void askLowLatency();

    QSerialPort m_port;
    bool m_lowLatency = false;
    // What went wrong during the write in progress.
    QSerialPort::SerialPortError m_writeError = QSerialPort::NoError;
    QString m_writeErrorText;
    QString m_lostDuringWrite;
};

} // namespace hp
