#pragma once

#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

// One GET from the web handpad on the loopback address: the body, with the status and the
// content type where asked.
inline QByteArray get(quint16 port, const QString &path, int *status = nullptr,
                      QByteArray *type = nullptr)
{
    QNetworkAccessManager net;
    QNetworkReply *reply = net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path))));
    waitUntil([reply] { return reply->isFinished(); });
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (type)
        *type = reply->rawHeader("Content-Type");
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}
