#pragma once

#include "link/link.h"
#include "link/portlist.h"

#include <QStringList>
#include <QWinEventNotifier>

#include <qt_windows.h>

namespace hp {

// The serial port to the mount on Windows, on the Win32 API (Qt's serial port module is not
// built there): 230400 8N1, no flow control, DTR and RTS low. Reads are overlapped and handed on
// as they arrive; a write waits at most the write time-out. A line that fails while open (an
// adapter pulled out) is closed and reported once.
class Win32SerialLink : public Link
{
    Q_OBJECT

public:
    static constexpr DWORD BaudRate = 230400;

    explicit Win32SerialLink(QObject *parent = nullptr);
    ~Win32SerialLink() override;

    // The COM ports Windows knows, as it names them ("COM3"), in its order, with what the
    // device manager says of the adapter.
    static QList<PortEntry> ports();
    // Whether Windows has the port now (an adapter plugged in again), by name, in any case.
    static bool isPresent(const QString &name);
    // "COM3" as CreateFile needs it ("\\.\COM3", which COM10 and above require).
    static QString devicePath(const QString &name);

    bool open(const QString &name, QString *error) override;
    bool close(QString *error) override;
    bool isOpen() const override { return m_handle != INVALID_HANDLE_VALUE; }
    QString portName() const override { return m_name; }
    bool write(const QByteArray &bytes, QString *error) override;

    // For tests: the line settings as the driver holds them.
    DCB lineSettings() const;

private:
    void startRead();
    void readDone();
    // Closes the line and reports it lost; the words it reported.
    QString lose(DWORD code);
    void release();
    static QString describe(DWORD code);

    HANDLE m_handle = INVALID_HANDLE_VALUE;
    QString m_name;
    OVERLAPPED m_read{};
    QWinEventNotifier m_readNotifier;
    char m_buffer[4096];
};

} // namespace hp
