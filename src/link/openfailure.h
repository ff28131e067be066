#pragma once

#include <QString>
#include <QStringList>

namespace hp {

// What was found out about a device that would not open, for a message in plain words.
struct DeviceFacts
{
    enum Trouble {
        Other,        // none of the below: the system's own words
        Missing,      // no such device
        NotSerial,    // something, but no serial device
        NoPermission, // the user may not open it
        Busy,         // another program holds it
    };
    Trouble trouble = Other;
    QString path;          // the device path as opened
    QString group;         // the group that owns the device (NoPermission)
    QStringList holders;   // programs seen holding it (Busy), "name (pid N)"
    QString systemText;    // the serial port's own description of the failure
};

namespace openfailure {

// Looks at the device after a failed opening. busyHint: the serial port reported a permission
// or lock failure, which on an accessible device means another opener.
DeviceFacts probe(const QString &name, const QString &systemText, bool permissionOrLock);

// The message: what went wrong and what to do next.
QString explain(const DeviceFacts &facts);

} // namespace openfailure
} // namespace hp
