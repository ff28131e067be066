/*
 * Decides whether a request's Host and Origin belong to this machine, using a list of names and a
 * list of addresses set at construction. forServer fills both lists from the address listened on.
 * check passes the Host to allowsHost first and compares an Origin only with a Host that passed. A
 * default-made policy has empty lists and so refuses every Host.
 */
#include "web/hostpolicy.h"

#include "web/serveaddress.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QRegularExpression>

namespace hp {

HostPolicy::HostPolicy(const QStringList &names, const QList<QHostAddress> &addresses)
    : m_addresses(addresses)
{
    for (const QString &n : names)
        if (!n.isEmpty())
            m_names << n.toLower();
}

HostPolicy HostPolicy::forServer(const ServeAddress &address)
{
    const QString host = QHostInfo::localHostName();
    QStringList names{QStringLiteral("localhost"), host, host + QStringLiteral(".local"), address.name};
    QList<QHostAddress> addresses;
    const QHostAddress &h = address.host;
    // An any-address is not one a client can name, so the interfaces' addresses take its place, as
    // they are at this call: one added later is not in the list.
    if (h == QHostAddress::Any || h == QHostAddress::AnyIPv4 || h == QHostAddress::AnyIPv6)
        addresses = QNetworkInterface::allAddresses();
    else
        addresses << h;
    return HostPolicy(names, addresses);
}

bool HostPolicy::allowsHost(const QByteArray &host) const
{
    // NAME, NAME:PORT, [IPv6] or [IPv6]:PORT; nothing else (no user part, no trailing dot).
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:\[([0-9A-Fa-f:.]+)\]|([A-Za-z0-9\-]+(?:\.[A-Za-z0-9\-]+)*))(?::\d{1,5})?$)"));
    const auto match = form.match(QString::fromLatin1(host));
    if (!match.hasMatch())
        return false;
    const bool bracketed = !match.captured(1).isEmpty();
    const QString name = bracketed ? match.captured(1) : match.captured(2);
    QHostAddress address;
    if (address.setAddress(name)) {
        if (bracketed != (address.protocol() == QAbstractSocket::IPv6Protocol))
            return false;
        return m_addresses.contains(address);
    }
    return !bracketed && m_names.contains(name.toLower());
}

HostPolicy::Verdict HostPolicy::check(const QByteArray &host,
                                      const std::optional<QByteArray> &origin) const
{
    if (!allowsHost(host))
        return Verdict::ForeignHost;
    // Not a prefix: "http://127.0.0.1.evil.example" is another site.
    if (origin && origin->compare("http://" + host, Qt::CaseInsensitive) != 0)
        return Verdict::ForeignOrigin;
    return Verdict::Allowed;
}

} // namespace hp
