// Any bytes as the messages of web pages, through the web handpad's own handler with a core
// behind it, as its sockets hand them on: two pages admitted with the code and one stranger that
// has given nothing yet, with the mount showing one of its screens and sending more between the
// messages. Nothing may crash, leak or read out of bounds, and the stranger is admitted only by a
// hello that holds the code.
//
// Input: one byte of setup, then records apart by 0x1e. A record's first byte says where its
// rest goes: 'a', 'b' a text message from an admitted page, 's' from the stranger; 'A', 'B', 'S'
// the same as a binary message; 'm' bytes from the mount. Any other byte picks one of the six
// page messages by its value.
#include "core/handpad.h"
#include "core/phrasebook.h"
#include "link/framereceiver.h"
#include "support/frames.h"
#include "web/connectionguard.h"
#include "web/pageactions.h"
#include "web/webhandpad.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QWebSocket>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const QString Code = QStringLiteral("482913");
constexpr char RecordSeparator = '\x1e';

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The screens the mount may be showing when the pages come.
QByteArray firstScreen(int which)
{
    using namespace testframes;
    switch (which) {
    case 1:
        return menu({QStringLiteral("Setup"), QStringLiteral("Objects"), QStringLiteral("Align"),
                     QStringLiteral("Utilities")},
                    1);
    case 2:
        return entry('3');
    case 3:
        return entry('4');
    case 4:
        return entry('9');
    case 5:
        return entry('7');
    case 6:
        return entry('8');
    case 7:
        return yesNo(QStringLiteral("Park the mount?"), QStringLiteral("Yes / No"));
    case 8:
        return status(QStringLiteral("RA 05h35m17s"), QStringLiteral("DEC -05d23m28s"),
                      QStringLiteral("Tracking"), 2, 1, 0, 1, 0);
    default:
        return {};
    }
}

// What a socket does with a whole message it read: a frame, then the message.
void deliver(QWebSocket *socket, const QByteArray &bytes, bool binary)
{
    // A larger one closes the socket and never reaches the handler.
    if (quint64(bytes.size()) > socket->maxAllowedIncomingMessageSize())
        return;
    if (binary) {
        emit socket->binaryFrameReceived(bytes, true);
        emit socket->binaryMessageReceived(bytes);
    } else {
        const QString text = QString::fromUtf8(bytes);
        emit socket->textFrameReceived(text, true);
        emit socket->textMessageReceived(text);
    }
}

bool isCodeHello(const QByteArray &bytes)
{
    // As the socket read it: bytes that are not UTF-8 stand for themselves as U+FFFD.
    const QJsonObject message = QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8()).object();
    return message.value(QLatin1String("type")).toString() == QLatin1String("hello")
           && message.value(QLatin1String("code")).toString() == Code;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static hp::Phrasebook words;
    words.install(QString::fromLatin1(hp::Phrasebook::English));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const int setup = std::uint8_t(input.at(0));

    hp::Handpad handpad;
    hp::FrameReceiver mount([&](const hp::ReceivedFrame &frame) { handpad.receiveFrame(frame); });
    mount.feed(firstScreen(setup % 9));
    {
        hp::WebHandpad web(Code);
        // No time passes while the messages come: the stranger's wait for its hello runs out
        // only when all is over, so that its timer goes with the rest.
        web.setTimeouts(hp::ConnectionGuard::RequestTimeoutMs, 0);
        web.attach(handpad);
        // Never a real device: one the list offers that is not there.
        web.actions()->offeredPorts = [] { return QStringList{QStringLiteral("/nonexistent/ttyHP0")}; };
        // As the service has it (no window), or the window.
        web.actions()->setShowsComputerReports(setup & 0x10);

        QPointer<QWebSocket> pages[3];
        for (QPointer<QWebSocket> &page : pages) {
            auto socket = std::make_unique<QWebSocket>();
            page = socket.get();
            web.takeSocket(std::move(socket));
        }
        deliver(pages[0], QByteArrayLiteral("{\"type\":\"hello\",\"code\":\"482913\",\"languages\":[\"de-AT\",\"de\"]}"), false);
        deliver(pages[1], QByteArrayLiteral("{\"type\":\"hello\",\"code\":\"482913\"}"), false);
        check(web.pageCount() == 2);

        bool strangerGaveCode = false;
        for (const QByteArray &record : input.mid(1).split(RecordSeparator)) {
            if (record.isEmpty())
                continue;
            const char to = record.at(0);
            const QByteArray bytes = record.mid(1);
            if (to == 'm') {
                mount.feed(bytes);
            } else {
                static const char Kinds[] = "absABS";
                const char *kind = std::strchr(Kinds, to);
                const int k = kind && to ? int(kind - Kinds) : std::uint8_t(to) % 6;
                QWebSocket *socket = pages[k % 3];
                if (!socket)
                    continue;
                if (k == 2 && isCodeHello(bytes))
                    strangerGaveCode = true;
                deliver(socket, bytes, k >= 3);
            }
            // What the event loop does between two messages.
            QCoreApplication::sendPostedEvents();
        }
        // Messages alone never send an admitted page away; only the code admits a stranger.
        check(web.pageCount() == 2 || (web.pageCount() == 3 && strangerGaveCode));
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
