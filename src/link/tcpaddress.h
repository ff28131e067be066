#pragma once

#include <QString>

#include <optional>

namespace hp {

// A host and port as written by the user: a name, an IPv4 address or a bracketed IPv6 address.
struct TcpAddress {
    QString host; // without brackets
    quint16 port = 0;
};

// "tcp://HOST:PORT" names a network bridge; anything else names a serial port.
bool isTcpName(const QString &name);

// The host and port of a tcp:// name, or nothing with the reason and the right form in words.
std::optional<TcpAddress> parseTcpName(const QString &name, QString *error);

// "HOST:PORT" or "[IPv6]:PORT"; with hostOptional a bare "PORT" too (host left empty), and
// port 0 (any free port) is allowed.
std::optional<TcpAddress> parseHostPort(const QString &text, bool hostOptional, QString *error);

// An IPv6 address as written: groups of 1 to 4 hex digits, at most one "::" for one or more
// groups of zeros, a dotted IPv4 address as the last two groups, and a zone ("fe80::1%eth0").
bool isIPv6Address(const QString &text);

// The tcp:// name that leads to host and port, IPv6 addresses in brackets.
QString tcpName(const QString &host, quint16 port);

} // namespace hp
