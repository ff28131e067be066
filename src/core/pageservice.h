#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace hp {

// A face that serves the handpad to other devices (the web page), as the window's setup view
// switches and watches it without knowing how it is served.
class PageService : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 8080;

    using QObject::QObject;

    // Serves on "PORT" (this computer only), "HOST:PORT" or "[IPv6]:PORT"; false with the
    // reason in words.
    virtual bool startAt(const QString &address, QString *error) = 0;
    virtual void stop() = 0;
    virtual bool isServing() const = 0;
    // The address served on as the user would type it ("PORT" on loopback); empty when off.
    virtual QString addressText() const = 0;
    // True when serving on the address the text names.
    virtual bool servesAt(const QString &address) const = 0;
    // Addresses a browser can open: for an any-address, each of this computer's addresses (the
    // ones a phone can reach first) and its host name with ".local".
    virtual QStringList pageUrls() const = 0;
    // A page address that brings the access code along (for a QR code): the page takes the code
    // once and drops it from the address bar.
    QString urlWithCode(const QString &pageUrl) const
    {
        return pageUrl + QStringLiteral("?code=") + code();
    }
    virtual QString code() const = 0;
    // Wrong access codes looked at since the start, from all addresses.
    virtual int wrongCodes() const = 0;
    // A new access code: the old one and everything admitted with it stop working.
    virtual void renewCode() = 0;

    // A page that gave the code (or its token) and is connected now.
    struct ConnectedPage {
        QString address; // as the user reads it: an IPv4 client as IPv4
        QDateTime since; // when it was admitted, local time
    };
    virtual QList<ConnectedPage> pages() const = 0;
    // Sends every connected page away and revokes every token: they need the code again (which
    // stays the same).
    virtual void sendPagesAway() = 0;

signals:
    void servingChanged(bool serving);
    void codeChanged();
    // A wrong access code from this address, in the user's words (never the code itself).
    void wrongCode(const QString &from);
    // A page was admitted or went away.
    void pagesChanged();
};

} // namespace hp
