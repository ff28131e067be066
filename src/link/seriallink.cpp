#include "link/seriallink.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace hp {

SerialLink::SerialLink(QObject *parent) : Link(parent)
{
    m_port.setBaudRate(BaudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialLink::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialLink::onError);
}

SerialLink::~SerialLink()
{
    if (m_port.isOpen())
        m_port.close();
}

QStringList SerialLink::portNames()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.portName();
    return names;
}

QString SerialLink::describe(QSerialPort::SerialPortError error) const
{
    QString text = m_port.errorString();
    if (error != QSerialPort::PermissionError)
        return text;
#ifdef Q_OS_UNIX
    QString path = m_port.portName();
    if (!path.startsWith(QLatin1Char('/')))
        path = QStringLiteral("/dev/") + path;
    const QFileInfo device(path);
    if (device.exists() && device.isReadable() && device.isWritable())
        return text + tr("\n\nAnother program may be using %1. Close it and try again.").arg(path);
    const QString group = device.exists() ? device.group() : QString();
    if (!group.isEmpty())
        return text + tr("\n\nYou have no access to %1. Add your user to the group \"%2\" "
                         "(sudo usermod -aG %2 $USER), then log out and in again.")
                          .arg(path, group);
#endif
    return text + tr("\n\nYou have no access to this port, or another program is using it.");
}

bool SerialLink::open(const QString &name, QString *error)
{
    if (m_port.isOpen()) {
        if (error)
            *error = tr("The port is already open.");
        return false;
    }
    m_port.setPortName(name);
    if (!m_port.open(QIODevice::ReadWrite)) {
        if (error)
            *error = describe(m_port.error());
        m_port.clearError();
        return false;
    }
    // Linux raises DTR on open; the mount expects both lines low. A pseudo-terminal has no
    // modem lines, so a refusal here is no failure.
    const QSignalBlocker quiet(&m_port);
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    m_port.clearError();
    return true;
}

bool SerialLink::close(QString *error)
{
    if (!m_port.isOpen())
        return true;
    m_port.close();
    if (m_port.error() != QSerialPort::NoError) {
        if (error)
            *error = m_port.errorString();
        m_port.clearError();
        return !m_port.isOpen();
    }
    return true;
}

bool SerialLink::write(const QByteArray &bytes, QString *error)
{
    if (!m_port.isOpen()) {
        if (error)
            *error = tr("The port is closed.");
        return false;
    }
    if (m_port.write(bytes) != bytes.size()) {
        if (error)
            *error = m_port.errorString();
        return false;
    }
    // waitForBytesWritten() is false when the bytes already went out; judge by what is left.
    const QDeadlineTimer deadline(WriteTimeoutMs);
    while (m_port.isOpen() && m_port.bytesToWrite() > 0 && !deadline.hasExpired())
        m_port.waitForBytesWritten(int(deadline.remainingTime()));
    if (!m_port.isOpen() || m_port.bytesToWrite() > 0) {
        // Leave no tail of this frame to run into the next one.
        if (m_port.isOpen())
            m_port.clear(QSerialPort::Output);
        if (error)
            *error = m_port.isOpen() ? tr("The write timed out.") : tr("The port is closed.");
        return false;
    }
    return true;
}

void SerialLink::onReadyRead()
{
    const QByteArray bytes = m_port.readAll();
    if (!bytes.isEmpty())
        emit bytesReceived(bytes);
}

void SerialLink::onError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!m_port.isOpen())
        return;
    // A hung-up line keeps reporting read errors until closed: close once, tell once.
    const QString description = m_port.errorString();
    m_port.close();
    m_port.clearError();
    emit deviceLost(description);
}

} // namespace hp
