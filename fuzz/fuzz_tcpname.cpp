// Network bridge names as typed into the port box or given to --port and handpad-sim --listen:
// every text either parses or is refused with words, and a parsed address written back as a
// name parses to the same host and port.
#include "link/tcpaddress.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &name : {text, QStringLiteral("tcp://") + text}) {
        QString error;
        const auto address = hp::parseTcpName(name, &error);
        check(address.has_value() == error.isEmpty());
        if (address) {
            check(address->port >= 1 && !address->host.isEmpty());
            const auto again = hp::parseTcpName(hp::tcpName(address->host, address->port), nullptr);
            check(again && again->host == address->host && again->port == address->port);
        }
    }
    QString error;
    const auto listen = hp::parseHostPort(text, true, &error);
    check(listen.has_value() == error.isEmpty());
    return 0;
}
