#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QStringList>

#include <optional>

namespace hp {

struct ServeAddress;

// Which requests come from this machine's own page. A request must name this machine in its
// Host (so a page of another site that a DNS trick points at us is refused), and a browser's
// request must come from the page's own origin: exactly "http://" and the Host it was served
// under. A request without an Origin is a program, not a browser, and goes on to the code check.
class HostPolicy
{
public:
    enum class Verdict { Allowed, ForeignHost, ForeignOrigin };

    // Allows nothing.
    HostPolicy() = default;
    // names: compared without regard to case; addresses: as written in a Host ("[::1]" for IPv6).
    HostPolicy(const QStringList &names, const QList<QHostAddress> &addresses);
    // The names of this machine for a server listening on address: localhost, the host name and
    // the host name + ".local", the address listened on (every interface address for an
    // any-address) and the name the user gave for it.
    static HostPolicy forServer(const ServeAddress &address);

    // host: the Host header; origin: the Origin header, nothing when the request had none.
    Verdict check(const QByteArray &host, const std::optional<QByteArray> &origin) const;
    bool allowsHost(const QByteArray &host) const;

private:
    QStringList m_names;
    QList<QHostAddress> m_addresses;
};

} // namespace hp
