/*
 * Turns the text of a listening address into a host and port: the pattern splits it, the port is
 * range-checked, then the host is read as a number or, failing that, looked up by name.
 */
#include "web/serveaddress.h"

#include <QHostInfo>
#include <QRegularExpression>

namespace hp {

// error is written only on failure, and must not be null then.
std::optional<ServeAddress> parseServeAddress(const QString &text, QString *error)
{
    const QString t = text.trimmed();
    // PORT, HOST:PORT or [IPv6]:PORT.
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:\[([0-9A-Fa-f:.]+)\]:|([A-Za-z0-9.\-]+):)?(\d{1,5})$)"));
    const auto match = form.match(t);
    // Five digits at most cannot overflow; text that does not match gives 0, so it fails the range
    // check just as "70000" does.
    const uint port = match.hasMatch() ? match.captured(3).toUInt() : 0;
    if (port < 1 || port > 65535) {
        *error = QStringLiteral("\"%1\" is not [HOST:]PORT with a port from 1 to 65535").arg(t);
        return std::nullopt;
    }
    ServeAddress a;
    a.port = quint16(port);
    const QString host = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    // "8080" keeps the loopback default; a numeric host needs no lookup and leaves name empty.
    if (host.isEmpty() || a.host.setAddress(host))
        return a;
    a.name = host;
    // Blocks the caller until the lookup ends.
    const QList<QHostAddress> found = QHostInfo::fromName(host).addresses();
    // IPv4 first: that is what a phone on the local network reaches.
    for (const QHostAddress &candidate : found)
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
            a.host = candidate;
            return a;
        }
    if (!found.isEmpty()) {
        a.host = found.constFirst();
        return a;
    }
    *error = QStringLiteral("\"%1\" is not a name of this computer").arg(host);
    return std::nullopt;
}

} // namespace hp
