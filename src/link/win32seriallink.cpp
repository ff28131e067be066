/*
 * Runs a serial line with overlapped Win32 calls and lists the COM ports. startRead() leaves one
 * read pending into m_buffer; its event wakes readDone(), which hands the bytes on and starts the
 * next read. write() has an OVERLAPPED of its own and waits for it. m_handle alone tells whether
 * the line is open: a line that fails goes through lose(), and release() ends the pending read
 * before closing the handle. A slot may close the link during a signal, so isOpen() is tested
 * after opened() and bytesReceived() before reading on.
 */
#include "link/win32seriallink.h"

#include <QHash>

#include <devguid.h>
#include <setupapi.h>

namespace hp {

namespace {

// The errors a line gives when its device went away (a USB adapter pulled out).
bool isGone(DWORD code)
{
    switch (code) {
    // On a line already open this counts as gone; in open() the same code is taken to mean that
    // another program holds the port.
    case ERROR_ACCESS_DENIED:
    case ERROR_BAD_COMMAND:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_GEN_FAILURE:
    case ERROR_INVALID_HANDLE:
    case ERROR_NOT_READY:
    case ERROR_OPERATION_ABORTED:
    case ERROR_HANDLE_EOF:
    case ERROR_BROKEN_PIPE:
        return true;
    default:
        return false;
    }
}

} // namespace

Win32SerialLink::Win32SerialLink(QObject *parent) : Link(parent)
{
    // A manual-reset event, kept across opens. With an auto-reset one the notifier's wait could
    // use up the signal that GetOverlappedResult() waits for in release().
    m_read.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_readNotifier.setHandle(m_read.hEvent);
    connect(&m_readNotifier, &QWinEventNotifier::activated, this, &Win32SerialLink::readDone);
}

Win32SerialLink::~Win32SerialLink()
{
    // The line goes first: a pending read still uses the event, m_read and m_buffer, all of which
    // end with this object.
    release();
    CloseHandle(m_read.hEvent);
}

namespace {

// The COM names the serial drivers registered: one value per port ("\Device\Serial0"), its data
// the COM name. (QSettings cannot read these: their names hold backslashes.)
QStringList registeredNames()
{
    QStringList names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return names;
    for (DWORD i = 0;; ++i) {
        wchar_t valueName[256];
        // Both lengths are overwritten by each call with what was used, so they are set anew in
        // every round.
        DWORD nameLength = 256;
        wchar_t data[64] = {};
        // Registry text need not end in a null. The buffer is zeroed and its last element held
        // back (126 of 128 bytes offered), so the text is ended at any length.
        DWORD dataBytes = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG r = RegEnumValueW(key, i, valueName, &nameLength, nullptr, &type,
                                     reinterpret_cast<BYTE *>(data), &dataBytes);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        // A value too long for its buffer, or of another type, is passed over and the list goes
        // on.
        if (r == ERROR_SUCCESS && type == REG_SZ)
            names << QString::fromWCharArray(data).trimmed();
    }
    RegCloseKey(key);
    return names;
}

QString deviceProperty(HDEVINFO set, SP_DEVINFO_DATA *device, DWORD property)
{
    // A property that is missing, of another type or too long gives an empty string, which the
    // caller stores as it is.
    wchar_t text[512] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, device, property, &type,
                                           reinterpret_cast<BYTE *>(text),
                                           sizeof text - sizeof(wchar_t), nullptr)
        || type != REG_SZ)
        return {};
    return QString::fromWCharArray(text).trimmed();
}

// What the device manager knows of each present port, by its COM name.
QHash<QString, PortEntry> presentPorts()
{
    QHash<QString, PortEntry> byName;
    const HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return byName;
    SP_DEVINFO_DATA device{};
    // SetupDiEnumDeviceInfo() refuses the structure unless its size is filled in.
    device.cbSize = sizeof device;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
        // The COM name is kept in the device's own registry key. This device class holds printer
        // ports (LPT) as well, so the map may have names that registeredNames() does not give.
        const HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        wchar_t name[64] = {};
        DWORD bytes = sizeof name - sizeof(wchar_t);
        DWORD type = 0;
        const bool named = RegQueryValueExW(key, L"PortName", nullptr, &type,
                                            reinterpret_cast<BYTE *>(name), &bytes)
                               == ERROR_SUCCESS
                           && type == REG_SZ;
        RegCloseKey(key);
        if (!named)
            continue;
        PortEntry e;
        e.name = QString::fromWCharArray(name).trimmed();
        e.description = deviceProperty(set, &device, SPDRP_DEVICEDESC);
        e.manufacturer = deviceProperty(set, &device, SPDRP_MFG);
        // A USB adapter's instance is "USB\VID_0403&PID_6001\A10K1XYZ": the last part is its
        // serial number unless Windows made one up (those hold an '&').
        wchar_t instance[512] = {};
        if (SetupDiGetDeviceInstanceIdW(set, &device, instance, 511, nullptr)) {
            // The example above splits into "USB", "VID_0403&PID_6001" and "A10K1XYZ", and the
            // last is kept. A last part such as "5&1A2B&0&3" is not, and an instance that does not
            // start with "USB" gives no serial number.
            const QStringList parts = QString::fromWCharArray(instance).split(QLatin1Char('\\'));
            if (parts.size() == 3 && parts.first().compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0
                && !parts.last().contains(QLatin1Char('&')))
                e.serialNumber = parts.last();
        }
        byName.insert(e.name, e);
    }
    SetupDiDestroyDeviceInfoList(set);
    return byName;
}

} // namespace

QList<PortEntry> Win32SerialLink::ports()
{
    // The registry decides which ports are listed and in what order; the device manager only adds
    // details. A port it does not know gets an empty entry, so the name is set again below.
    const QHash<QString, PortEntry> known = presentPorts();
    QList<PortEntry> out;
    for (const QString &name : registeredNames()) {
        PortEntry e = known.value(name);
        e.name = name;
        out << e;
    }
    return out;
}

bool Win32SerialLink::isPresent(const QString &name)
{
    return registeredNames().contains(name.trimmed(), Qt::CaseInsensitive);
}

QString Win32SerialLink::devicePath(const QString &name)
{
    // A name that already starts with two backslashes is taken as a full path and left alone.
    return name.startsWith(QLatin1String("\\\\")) ? name : QStringLiteral("\\\\.\\") + name;
}

QString Win32SerialLink::describe(DWORD code)
{
    wchar_t *text = nullptr;
    // Windows allocates the text and puts its address in the pointer, hence the cast and the
    // LocalFree(). Ignoring inserts keeps a "%1" in a system message from asking for an argument
    // that is not passed.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString words = n ? QString::fromWCharArray(text, int(n)).trimmed() : QString();
    LocalFree(text);
    if (words.isEmpty())
        words = tr("Windows error %1").arg(code);
    return words;
}

bool Win32SerialLink::open(const QString &name, QString *error)
{
    if (isOpen()) {
        if (error)
            *error = tr("The port is already open.");
        return false;
    }
    // Share mode 0, as a serial port cannot be shared. The overlapped flag lets a read stay
    // pending while write() uses the same handle. The temporary path lives until the call returns,
    // so its utf16() pointer holds that long.
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(devicePath(name).utf16()),
                                 GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OVERLAPPED, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (error) {
            if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
                *error = tr("There is no port %1: check that the adapter is plugged in and its driver "
                            "installed (Device Manager, Ports (COM & LPT)).").arg(name);
            else if (code == ERROR_ACCESS_DENIED)
                *error = tr("%1 is in use by another program: close it there first.").arg(name);
            else
                *error = tr("%1 cannot be opened: %2").arg(name, describe(code));
        }
        return false;
    }

    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    COMMTIMEOUTS timeouts{};
    // Start from the driver's own settings, so the fields not set below keep its values.
    bool set = GetCommState(h, &dcb);
    if (set) {
        dcb.BaudRate = BaudRate;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fNull = FALSE;
        dcb.fAbortOnError = FALSE;
        // The mount expects both modem lines low.
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
        dcb.fRtsControl = RTS_CONTROL_DISABLE;
        set = SetCommState(h, &dcb);
    }
    if (set) {
        // A read waits for the first byte however long, then ends at the first pause after it:
        // bytes are handed on as they come, and closing cancels the read. (The "return at once
        // or at the first byte" setting, MAXDWORD/MAXDWORD/n, never completes under Wine.)
        timeouts.ReadIntervalTimeout = 1;
        // With no total limit a quiet line leaves the read pending instead of ending it empty. At
        // 230400 baud a byte of 10 bits takes about 43 microseconds, so the 1 ms pause is some 23
        // byte times. Write limits stay zero, as write() keeps its own time.
        timeouts.ReadTotalTimeoutMultiplier = 0;
        timeouts.ReadTotalTimeoutConstant = 0;
        set = SetCommTimeouts(h, &timeouts);
    }
    if (!set) {
        // Taken before CloseHandle() can change it. It belongs to the first of the three calls
        // that failed, since the later ones are then skipped.
        const DWORD code = GetLastError();
        CloseHandle(h);
        if (error)
            *error = tr("%1 does not take 230400 baud, 8 data bits, no parity, 1 stop bit: %2")
                             .arg(name, describe(code));
        return false;
    }
    // Drop what the driver collected before these settings held.
    PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);
    m_handle = h;
    m_name = name;
    m_readNotifier.setEnabled(true);
    // Sent before the first read, so listeners hear of the open line before any bytes or loss. If
    // that read fails, open() still returns true and deviceLost() has told of it.
    emit opened();
    // A line that fails on its first read is lost like any other.
    if (isOpen())
        startRead();
    return true;
}

DCB Win32SerialLink::lineSettings() const
{
    // A closed line gives a zeroed structure with only its length set.
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (isOpen())
        GetCommState(m_handle, &dcb);
    return dcb;
}

// Starts the next read; what completes at once is handed on. A line that fails is closed and
// reported.
void Win32SerialLink::startRead()
{
    // A loop rather than a call to itself, so a run of reads that complete at once does not deepen
    // the stack.
    for (;;) {
        ResetEvent(m_read.hEvent);
        DWORD got = 0;
        // ERROR_IO_PENDING is the usual outcome: the driver now owns m_buffer and m_read until
        // readDone() or release(). On success the bytes are already there, and are copied out
        // before the next round reuses the buffer.
        if (!ReadFile(m_handle, m_buffer, sizeof m_buffer, &got, &m_read)) {
            const DWORD code = GetLastError();
            if (code != ERROR_IO_PENDING)
                lose(code);
            return;
        }
        if (got > 0)
            emit bytesReceived(QByteArray(m_buffer, int(got)));
        if (!isOpen())
            return; // closed by whoever took the bytes
        // Done at once: the event is set too, but the loop reads on without waiting for it.
    }
}

void Win32SerialLink::readDone()
{
    // The event may still be reported after the line was closed.
    if (!isOpen())
        return;
    DWORD got = 0;
    if (!GetOverlappedResult(m_handle, &m_read, &got, FALSE)) {
        const DWORD code = GetLastError();
        // The wake-up can stem from a read that startRead() finished itself; the present one is
        // still pending and will set the event again.
        if (code == ERROR_IO_INCOMPLETE)
            return;
        lose(code);
        return;
    }
    if (got > 0)
        emit bytesReceived(QByteArray(m_buffer, int(got)));
    if (isOpen())
        startRead();
}

QString Win32SerialLink::lose(DWORD code)
{
    // The words are made and the line released before the signal, so a slot of deviceLost() finds
    // the link closed and may open it again. write() puts the returned words in its own error.
    const QString description = isGone(code) ? tr("the port went away (%1)").arg(describe(code))
                                             : describe(code);
    release();
    emit deviceLost(description);
    return description;
}

void Win32SerialLink::release()
{
    if (!isOpen())
        return;
    // Off before the cancel, because the cancelled read sets the event too.
    m_readNotifier.setEnabled(false);
    // The cancel is only a request. The wait after it lasts until the driver has let go of m_read
    // and m_buffer; closing without it could let a late read write into memory already reused.
    CancelIoEx(m_handle, &m_read);
    DWORD ignored = 0;
    GetOverlappedResult(m_handle, &m_read, &ignored, TRUE);
    CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
}

bool Win32SerialLink::close(QString *)
{
    release();
    return true;
}

bool Win32SerialLink::write(const QByteArray &bytes, QString *error)
{
    if (!isOpen()) {
        if (error)
            *error = tr("The port is closed.");
        return false;
    }
    // The pending read occupies m_read, and each operation under way needs its own structure and
    // event.
    OVERLAPPED ov{};
    ov.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD done = 0;
    DWORD code = ERROR_SUCCESS;
    bool ok = WriteFile(m_handle, bytes.constData(), DWORD(bytes.size()), &done, &ov);
    if (!ok && (code = GetLastError()) == ERROR_IO_PENDING) {
        // This blocks the calling thread, so bytes that arrive meanwhile are handed on only when
        // the event loop runs again.
        if (WaitForSingleObject(ov.hEvent, WriteTimeoutMs) == WAIT_OBJECT_0) {
            ok = GetOverlappedResult(m_handle, &ov, &done, FALSE);
            code = ok ? ERROR_SUCCESS : GetLastError();
        } else {
            // Leave no tail of this frame to run into the next one.
            CancelIoEx(m_handle, &ov);
            // Wait for the cancel to finish: the driver may use ov and the caller's bytes until
            // then, and both may be gone once this method returns.
            GetOverlappedResult(m_handle, &ov, &done, TRUE);
            PurgeComm(m_handle, PURGE_TXABORT | PURGE_TXCLEAR);
            code = WAIT_TIMEOUT;
        }
    }
    CloseHandle(ov.hEvent);
    if (ok && done == DWORD(bytes.size()))
        return true;
    // A time-out leaves the line open, unlike the loss below.
    if (code == WAIT_TIMEOUT) {
        if (error)
            *error = tr("The write timed out.");
        return false;
    }
    if (isGone(code)) {
        const QString description = lose(code);
        if (error)
            *error = tr("The connection to the mount was lost: %1").arg(description);
        return false;
    }
    // Either the write ended short, say 5 of 8 bytes, or it failed with a code that does not mean
    // a lost device. The line stays open in both cases.
    if (error)
        *error = ok ? tr("The line took %1 of %2 bytes.").arg(done).arg(bytes.size()) : describe(code);
    return false;
}

} // namespace hp
