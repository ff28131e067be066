#include "link/seriallink.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSerialPortInfo>

#include "link/openfailure.h"

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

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
    const bool permissionOrLock = error == QSerialPort::PermissionError;
    return openfailure::explain(
        openfailure::probe(m_port.portName(), m_port.errorString(), permissionOrLock));
}

void SerialLink::askLowLatency()
{
#ifdef Q_OS_LINUX
    // USB-serial drivers hold short reads back (FTDI: 16 ms) unless asked not to. Pseudo-
    // terminals and some drivers refuse; that costs only latency, so say nothing.
    serial_struct serial{};
    const int fd = int(m_port.handle());
    m_lowLatency = false;
    if (fd < 0 || ::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    serial.flags |= ASYNC_LOW_LATENCY;
    m_lowLatency = ::ioctl(fd, TIOCSSERIAL, &serial) == 0;
#endif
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
    askLowLatency();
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
    m_writeError = QSerialPort::NoError;
    m_lostDuringWrite.clear();
    if (m_port.write(bytes) != bytes.size()) {
        if (error)
            *error = m_port.errorString();
        return false;
    }
    // waitForBytesWritten() is false when the bytes already went out; judge by what is left.
    // A failure of the line itself ends the wait at once: only a line that takes nothing
    // waits out the time-out.
    const QDeadlineTimer deadline(WriteTimeoutMs);
    while (m_port.isOpen() && m_port.bytesToWrite() > 0 && !deadline.hasExpired()
           && m_writeError == QSerialPort::NoError)
        m_port.waitForBytesWritten(int(deadline.remainingTime()));
    if (m_port.isOpen() && m_port.bytesToWrite() == 0 && m_writeError == QSerialPort::NoError)
        return true;
    // Leave no tail of this frame to run into the next one.
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Output);
    if (error) {
        if (!m_lostDuringWrite.isEmpty())
            *error = tr("The connection to the mount was lost: %1").arg(m_lostDuringWrite);
        else if (!m_port.isOpen())
            *error = tr("The port is closed.");
        else if (m_writeError != QSerialPort::NoError)
            *error = m_writeErrorText;
        else
            *error = tr("The write timed out.");
    }
    m_port.clearError();
    return false;
}

void SerialLink::onReadyRead()
{
    const QByteArray bytes = m_port.readAll();
    if (!bytes.isEmpty())
        emit bytesReceived(bytes);
}

void SerialLink::onError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::WriteError && m_writeError == QSerialPort::NoError) {
        m_writeError = error;
        m_writeErrorText = m_port.errorString();
    }
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!m_port.isOpen())
        return;
    // A hung-up line keeps reporting read errors until closed: close once, tell once.
    const QString description = m_port.errorString();
    m_port.close();
    m_port.clearError();
    m_lostDuringWrite = description;
    emit deviceLost(description);
}

} // namespace hp
