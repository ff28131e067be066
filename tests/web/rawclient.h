#pragma once

// A client that does what a hostile one does: any bytes, from any loopback address, and reads
// only when told. WebSocket frames are written and read by hand so that the client can stop
// reading at any point.
#include "support/wait.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <memory>

class RawClient
{
public:
    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
    QByteArray received;

    // from: the local address (127.0.0.2 ... are loopback too on Linux). A client that does not
    // read keeps at most one byte and a small window: what is sent to it waits at the server.
    bool connectFrom(quint16 port, const QString &from = QStringLiteral("127.0.0.1"),
                     bool reads = true)
    {
        if (!socket->bind(QHostAddress(from)))
            return false;
        if (!reads) {
            socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
            socket->setReadBufferSize(1);
        }
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        return waitUntil([this] { return socket->state() == QAbstractSocket::ConnectedState; });
    }

    bool connected() const { return socket->state() == QAbstractSocket::ConnectedState; }

    // Everything that arrives until done(received) or the server closes.
    template <typename Done>
    void readUntil(Done done, int timeoutMs = 30000)
    {
        waitUntil(
            [&] {
                received += socket->readAll();
                return done(received) || !connected();
            },
            timeoutMs);
        received += socket->readAll();
    }

    // The status of the first answer; 0 when none came.
    int status(int timeoutMs = 30000)
    {
        readUntil([](const QByteArray &r) { return r.contains("\r\n\r\n"); }, timeoutMs);
        if (!received.startsWith("HTTP/1.1 "))
            return 0;
        return received.mid(9, 3).toInt();
    }

    static QByteArray upgradeRequest(quint16 port, const QByteArray &origin = {})
    {
        QByteArray r = "GET /socket HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
        if (!origin.isNull())
            r += "Origin: " + origin + "\r\n";
        return r + "\r\n";
    }

    // One masked text frame, as a browser sends it.
    void sendText(const QByteArray &text) { sendFrame(char(0x81), text); }

    void sendFrame(char opcode, const QByteArray &text)
    {
        QByteArray frame(1, opcode);
        if (text.size() < 126) {
            frame += char(0x80 | text.size());
        } else if (text.size() < 0x10000) {
            frame += char(0x80 | 126);
            frame += char(text.size() >> 8);
            frame += char(text.size() & 0xff);
        } else {
            frame += char(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8)
                frame += char(quint64(text.size()) >> shift);
        }
        const quint32 mask = QRandomGenerator::global()->generate();
        const char key[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
        frame.append(key, 4);
        for (qsizetype i = 0; i < text.size(); ++i)
            frame += char(text[i] ^ key[i % 4]);
        socket->write(frame);
    }

    // Reads what came, keeping only its end: true when marker has come since the last look.
    bool skimFor(const QByteArray &marker)
    {
        received = received.right(marker.size()) + socket->readAll();
        const bool found = received.contains(marker);
        if (found)
            received.clear();
        return found;
    }

    // A ping, which the server answers with a pong of the same payload.
    void sendPing(int payload = 125) { sendFrame(char(0x89), QByteArray(payload, 'p')); }

    void sendJson(const QJsonObject &o) { sendText(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

    // The text frames in what was received after the upgrade's answer; the server's frames are
    // unmasked and, for us, never fragmented.
    QList<QByteArray> textFrames() const
    {
        QList<QByteArray> frames;
        qsizetype at = received.indexOf("\r\n\r\n");
        if (at < 0)
            return frames;
        at += 4;
        while (at + 2 <= received.size()) {
            const auto byte = [&](qsizetype i) { return quint8(received[at + i]); };
            qsizetype length = byte(1) & 0x7f, header = 2;
            if (length == 126) {
                if (at + 4 > received.size())
                    break;
                length = (byte(2) << 8) | byte(3);
                header = 4;
            } else if (length == 127) {
                break; // not sent by the server
            }
            if (at + header + length > received.size())
                break;
            if ((byte(0) & 0x0f) == 1)
                frames << received.mid(at + header, length);
            at += header + length;
        }
        return frames;
    }
};
