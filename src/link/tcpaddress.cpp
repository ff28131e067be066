#include "link/tcpaddress.h"

#include <QCoreApplication>

#include <algorithm>

namespace hp {

namespace {

const QLatin1String Scheme("tcp://");

// This file's texts, under one name for the translations.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(hp::TcpAddress)
};

QString usage()
{
    return Words::tr("Write a network bridge as tcp://HOST:PORT, for example tcp://192.168.1.20:4001, "
              "tcp://observatory-pi.local:4001 or tcp://[fe80::1]:4001.");
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// Letters, digits, dots, hyphens and underscores: what a host name is made of.
bool plausibleHostName(const QString &host)
{
    for (const QChar c : host)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-')
            && c != QLatin1Char('_'))
            return false;
    // An empty text passes as well; parseHostPort() refuses an empty host before it asks here.
    return !host.startsWith(QLatin1Char('.')) && !host.startsWith(QLatin1Char('-'));
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Four numbers from 0 to 255, without leading zeros (which some read as octal).
bool isDottedQuad(QStringView text)
{
    const QList<QStringView> parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts) {
        // Three characters at most, so toInt() below cannot overflow. A lone "0" is allowed, "01"
        // is not.
        if (part.isEmpty() || part.size() > 3
            || (part.size() > 1 && part.front() == QLatin1Char('0')))
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

// Adds the groups of "a:b:c" (nothing for an empty text) to groups; false for a field that is
// not one. Only the address's last field may be a dotted IPv4 address, which counts two.
bool countGroups(QStringView text, bool endsTheAddress, int *groups)
{
    // Empty is right for a side of "::" with nothing on it. A stray single colon is different:
    // "1:" splits into "1" and an empty field, which is refused below.
    if (text.isEmpty())
        return true;
    const QList<QStringView> fields = text.split(QLatin1Char(':'));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QStringView field = fields.at(i);
        if (endsTheAddress && i == fields.size() - 1 && field.contains(QLatin1Char('.'))) {
            if (!isDottedQuad(field))
                return false;
            *groups += 2;
        } else if (field.isEmpty() || field.size() > 4
                   || !std::all_of(field.begin(), field.end(), isHexDigit)) {
            return false;
        } else {
            ++*groups;
        }
    }
    return true;
}

} // namespace

bool isIPv6Address(const QString &text)
{
    QStringView address(text);
    // The zone names the interface of a link-local address, by name or number.
    const qsizetype percent = address.indexOf(QLatin1Char('%'));
    // "fe80::1%eth0" is cut into the zone "eth0" and the address "fe80::1", so the zone never
    // reaches the counting of groups.
    if (percent >= 0) {
        const QStringView zone = address.mid(percent + 1);
        if (zone.isEmpty() || std::any_of(zone.begin(), zone.end(), [](QChar c) {
                return c == QLatin1Char('%') || c.isSpace();
            }))
            return false;
        address = address.left(percent);
    }
    const QLatin1String gap("::");
    const qsizetype at = address.indexOf(gap);
    int groups = 0;
    // Without a gap all eight groups must be written out, which also refuses an empty address.
    if (at < 0)
        return countGroups(address, true, &groups) && groups == 8;
    // The search starts one character on, not two, so that ":::" is caught as a second gap too.
    if (address.indexOf(gap, at + 1) >= 0)
        return false;
    // "::" stands for one group of zeros at least.
    return countGroups(address.left(at), false, &groups)
           && countGroups(address.mid(at + gap.size()), true, &groups) && groups <= 7;
}

bool isTcpName(const QString &name)
{
    return name.startsWith(Scheme, Qt::CaseInsensitive);
}

std::optional<TcpAddress> parseHostPort(const QString &text, bool hostOptional, QString *error)
{
    TcpAddress address;
    QString portText;
    // Where the host may be left out, digits alone such as "4001" are a port, and the host stays
    // unset.
    if (hostOptional && !text.isEmpty()
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); })) {
        portText = text;
    } else if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0) {
            fail(error, Words::tr("The IPv6 address has no closing bracket."));
            return std::nullopt;
        }
        address.host = text.mid(1, close - 1);
        if (!isIPv6Address(address.host)) {
            fail(error, Words::tr("\"%1\" is not an IPv6 address.").arg(address.host));
            return std::nullopt;
        }
        // mid() past the end gives an empty text, so "[fe80::1]" with nothing behind the bracket
        // is refused here as well.
        if (text.mid(close + 1, 1) != QLatin1String(":")) {
            fail(error, Words::tr("The port is missing after the address."));
            return std::nullopt;
        }
        portText = text.mid(close + 2);
    } else {
        // Splitting at the last colon leaves any other in the host: "fe80::1:4001" gives the host
        // "fe80::1", which is refused with advice to use brackets.
        const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) {
            fail(error, Words::tr("The port is missing after the host."));
            return std::nullopt;
        }
        address.host = text.left(colon);
        portText = text.mid(colon + 1);
        if (address.host.contains(QLatin1Char(':'))) {
            fail(error, Words::tr("An IPv6 address goes in brackets: [%1]:PORT.").arg(address.host));
            return std::nullopt;
        }
        if (address.host.isEmpty()) {
            fail(error, Words::tr("The host is missing before the port."));
            return std::nullopt;
        }
        if (!plausibleHostName(address.host)) {
            fail(error, Words::tr("\"%1\" is not a host name or address.").arg(address.host));
            return std::nullopt;
        }
    }
    // number first says that the text is all digits, which keeps out the signs and spaces toUInt()
    // would accept, and then whether the value fitted. 70000 fits a uint and fails the range
    // check; 99999999999 does not fit and clears number.
    bool number = !portText.isEmpty()
            && std::all_of(portText.cbegin(), portText.cend(), [](QChar c) { return c.isDigit(); });
    const uint port = number ? portText.toUInt(&number) : 0;
    // Port 0 is accepted only where the host is optional.
    const uint lowest = hostOptional ? 0 : 1;
    if (!number || port < lowest || port > 65535) {
        fail(error, Words::tr("\"%1\" is not a port number (%2 to 65535).")
                        .arg(portText, QString::number(lowest)));
        return std::nullopt;
    }
    address.port = quint16(port);
    return address;
}

std::optional<TcpAddress> parseTcpName(const QString &name, QString *error)
{
    if (!isTcpName(name)) {
        fail(error, usage());
        return std::nullopt;
    }
    // The reason is gathered here first, so that the usage text can follow it on a new line.
    QString reason;
    auto address = parseHostPort(name.mid(Scheme.size()), false, &reason);
    if (!address)
        fail(error, reason + QLatin1Char('\n') + usage());
    return address;
}

QString tcpName(const QString &host, quint16 port)
{
    const bool v6 = host.contains(QLatin1Char(':'));
    // One pass: a host with a scope such as "%1" must not take the port's place.
    return QStringLiteral("tcp://%1%2%3:%4")
        .arg(v6 ? QStringLiteral("[") : QString(), host, v6 ? QStringLiteral("]") : QString(),
             QString::number(port));
}

} // namespace hp
