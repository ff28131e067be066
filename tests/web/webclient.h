#pragma once

// A page as the server sees it: Qt's own WebSocket client, every message kept.
#include "support/wait.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QWebSocket>

class WebClient
{
public:
    QWebSocket socket;
    QList<QJsonObject> received;

    WebClient()
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &t) {
            received << QJsonDocument::fromJson(t.toUtf8()).object();
        });
    }

    bool open(quint16 port, const QString &path = QStringLiteral("/socket"))
    {
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
        return waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; });
    }

    void sendJson(const QJsonObject &o)
    {
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }

    // A ping after what was sent: its answer comes after the answers to all of that, at any pace.
    bool pingAnswered()
    {
        bool answered = false;
        const auto pong = QObject::connect(&socket, &QWebSocket::pong, [&] { answered = true; });
        socket.ping();
        const bool ok = waitUntil([&] { return answered; });
        QObject::disconnect(pong);
        return ok;
    }

    // The next message of the type, waiting for it; empty after the time-out.
    QJsonObject next(const QString &type, int timeoutMs = 30000)
    {
        QJsonObject found;
        waitUntil(
            [&] {
                for (qsizetype i = 0; i < received.size(); ++i)
                    if (received[i].value(QStringLiteral("type")).toString() == type) {
                        found = received.takeAt(i);
                        return true;
                    }
                return false;
            },
            timeoutMs);
        return found;
    }

    // Admitted with the code, from a phone with these languages: the token it was given, empty
    // when refused.
    QString admit(quint16 port, const QString &code, const QStringList &languages = {})
    {
        if (!open(port))
            return {};
        sendJson({{"type", "hello"}, {"code", code}, {"languages", QJsonArray::fromStringList(languages)}});
        return next(QStringLiteral("welcome")).value(QStringLiteral("token")).toString();
    }

    void key(const QString &id) { sendJson({{"type", "key"}, {"key", id}}); }
};
