#pragma once

#include <QList>
#include <QString>

namespace hp {

// A serial port as the system knows it: its name for opening, what the adapter says of itself,
// and the stable name of the device where the system keeps one (on Linux a link under
// /dev/serial/by-id that follows the adapter whatever ttyUSB number it gets).
struct PortEntry
{
    QString name;
    QString description;
    QString manufacturer;
    QString serialNumber;
    QString stablePath;
};

namespace portlist {

// Where Linux keeps the stable names of serial devices.
inline constexpr const char *StableDir = "/dev/serial/by-id";

// The ports present now, in the order the system reports them.
QList<PortEntry> ports();

// "FT232R USB UART, FTDI, serial A12345": what tells one adapter from another; empty when the
// system knows nothing more than the name.
QString details(const PortEntry &port);

// Whether the system has the port now: its device node, or on Windows a COM port it lists.
bool isPresent(const QString &name);

// The device path a port name stands for: "ttyUSB0" -> "/dev/ttyUSB0", paths unchanged.
QString devicePath(const QString &name);

// The stable name of the device behind name (a port name or any path), or empty when it has
// none. A name that is itself a link to a device counts as stable: it was chosen to be.
QString stableNameFor(const QString &name, const QString &stableDir = QLatin1String(StableDir));

// The port to show for what was remembered: the name the stable link points at now, when it
// exists, so a replugged adapter under another number is still found; else the remembered name.
QString currentName(const QString &lastPort, const QString &lastStablePort);

} // namespace portlist
} // namespace hp
