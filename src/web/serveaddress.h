#pragma once

#include <QHostAddress>
#include <QString>

#include <optional>

namespace hp {

// Where the web handpad listens: "PORT" (loopback), "HOST:PORT" or "[IPv6]:PORT".
struct ServeAddress {
    QHostAddress host = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 0;
    // The name given for host, when one was: a browser sends it as the page's Host.
    QString name{};
};

// Nothing, with the reason in words, when the text is no such address. A host name is looked
// up (the hosts file answers for names such as "localhost").
std::optional<ServeAddress> parseServeAddress(const QString &text, QString *error);

} // namespace hp
