/*
 * Lists the serial ports and translates between the names they go by: the short port name, its
 * path under /dev and the stable link that follows the adapter. stableNameFor() goes from a port
 * to its link, and currentName() goes from a remembered link back to the node it points at now.
 * Builds without Qt's serial port module leave listing and presence to Win32SerialLink.
 */
#include "link/portlist.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#ifdef HANDPAD_QT_SERIALPORT
#include <QSerialPortInfo>
#else
#include "link/win32seriallink.h"
#endif

namespace hp::portlist {

QList<PortEntry> ports()
{
#ifndef HANDPAD_QT_SERIALPORT
    return Win32SerialLink::ports();
#else
    QList<PortEntry> out;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        PortEntry e;
        e.name = info.portName();
        e.description = info.description();
        e.manufacturer = info.manufacturer();
        e.serialNumber = info.serialNumber();
        e.stablePath = stableNameFor(info.systemLocation());
        out << e;
    }
    return out;
#endif
}

QString details(const PortEntry &port)
{
    QStringList parts;
    if (!port.description.isEmpty())
        parts << port.description;
    // Drivers often repeat the maker inside the description.
    if (!port.manufacturer.isEmpty() && !port.description.contains(port.manufacturer))
        parts << port.manufacturer;
    if (!port.serialNumber.isEmpty())
        parts << QStringLiteral("serial %1").arg(port.serialNumber);
    return parts.join(QStringLiteral(", "));
}

bool isPresent(const QString &name)
{
#ifndef HANDPAD_QT_SERIALPORT
    return Win32SerialLink::isPresent(name);
#else
    return QFileInfo::exists(devicePath(name));
#endif
}

QString devicePath(const QString &name)
{
#ifdef Q_OS_UNIX
    if (!name.isEmpty() && !name.startsWith(QLatin1Char('/')) && !name.contains(QLatin1Char(':')))
        return QStringLiteral("/dev/") + name;
#endif
    return name;
}

QString stableNameFor(const QString &name, const QString &stableDir)
{
#ifdef Q_OS_UNIX
    const QString path = devicePath(name);
    const QFileInfo given(path);
    if (!given.exists())
        return {};
    if (given.isSymLink())
        return path;
    const QString device = given.canonicalFilePath();
    const QDir dir(stableDir);
    // QDir counts device nodes as system files, hence the System filter. Sorting by name keeps the
    // choice steady when two links reach the same device.
    const auto links = dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot,
                                         QDir::Name);
    for (const QFileInfo &link : links)
        if (link.isSymLink() && link.canonicalFilePath() == device)
            return link.absoluteFilePath();
#else
    Q_UNUSED(name);
    Q_UNUSED(stableDir);
#endif
    return {};
}

QString currentName(const QString &lastPort, const QString &lastStablePort)
{
#ifdef Q_OS_UNIX
    // A stable path equal to the port's own path adds nothing to follow, so the name is then
    // returned as it was remembered.
    if (!lastStablePort.isEmpty() && lastStablePort != devicePath(lastPort)) {
        const QFileInfo link(lastStablePort);
        if (link.exists()) {
            // Shown as the list shows it: the node's name under /dev.
            const QString device = link.canonicalFilePath();
            // Two slashes mean a node directly under /dev: "/dev/ttyUSB1" becomes "ttyUSB1", while
            // "/dev/pts/3" stays whole. A port remembered as a path also gets a full path back.
            if (device.startsWith(QLatin1String("/dev/")) && device.count(QLatin1Char('/')) == 2
                && !lastPort.startsWith(QLatin1Char('/')))
                return device.mid(5);
            return device;
        }
    }
#else
    Q_UNUSED(lastStablePort);
#endif
    return lastPort;
}

} // namespace hp::portlist
