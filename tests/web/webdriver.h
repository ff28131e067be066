#pragma once

// A real browser under WebDriver: chromedriver started on a free loopback port, spoken to in
// its JSON over HTTP. The event loop runs while waiting, so a server in the same process
// answers the browser meanwhile.
#include "support/wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QRect>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <unistd.h>

class WebDriver
{
public:
    static constexpr int StartTimeoutMs = 40000;
    static constexpr int CallTimeoutMs = 30000;

    QString error; // why the browser could not be started or a call failed

    ~WebDriver()
    {
        if (!m_session.isEmpty())
            call("DELETE", QString(), {}, 10000);
        if (m_driver.state() != QProcess::NotRunning) {
            m_driver.terminate();
            if (!m_driver.waitForFinished(5000))
                m_driver.kill();
            m_driver.waitForFinished(2000);
        }
    }

    static QString findBrowser()
    {
        for (const char *name : {"chromium", "chromium-browser"})
            if (const QString p = QStandardPaths::findExecutable(QLatin1String(name)); !p.isEmpty())
                return p;
        return {};
    }

    // A headless browser with a fresh profile and a phone-sized window; with touch, the page
    // sees a phone's touch screen and viewport (taps are touches). languages: the browser's
    // list ("de-DE,de"), else the browser's own.
    bool start(int width, int height, bool touch = false, const QString &languages = {})
    {
        const QString driver = QStandardPaths::findExecutable(QStringLiteral("chromedriver"));
        const QString browser = findBrowser();
        if (driver.isEmpty() || browser.isEmpty()) {
            error = QStringLiteral("chromium and chromedriver are not installed");
            return false;
        }
        // The driver takes a free port itself and says which: one found free here could be
        // taken by another test's server before the driver binds it, and the driver's calls
        // then go to that server.
        m_driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_driver.start(driver, {QStringLiteral("--port=0"), QStringLiteral("--allowed-ips=127.0.0.1")});
        if (!m_driver.waitForStarted(10000)) {
            error = QStringLiteral("chromedriver did not start: %1").arg(m_driver.errorString());
            return false;
        }
        static const QRegularExpression started(QStringLiteral("started successfully on port (\\d+)"));
        QByteArray said;
        quint16 port = 0;
        waitUntil([&] {
            said += m_driver.readAllStandardOutput();
            port = started.match(QString::fromLatin1(said)).captured(1).toUShort();
            return port != 0 || m_driver.state() == QProcess::NotRunning;
        }, StartTimeoutMs);
        if (port == 0) {
            error = QStringLiteral("chromedriver did not say its port: %1").arg(QString::fromLatin1(said).simplified());
            return false;
        }
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        if (!waitUntil([this] { return call("GET", QStringLiteral("/status"), {}, 1000, true)
                                           .toObject().value("ready").toBool(); },
                       StartTimeoutMs)) {
            error = QStringLiteral("chromedriver did not answer");
            return false;
        }
        QJsonArray args{"--headless", "--disable-gpu", "--disable-background-networking",
                        "--disable-component-update", "--disable-sync", "--no-first-run",
                        "--no-default-browser-check", "--disable-dev-shm-usage",
                        "--disable-extensions",
                        QStringLiteral("--window-size=%1,%2").arg(width).arg(height),
                        QStringLiteral("--user-data-dir=%1").arg(m_profile.path())};
        if (geteuid() == 0)
            args.append("--no-sandbox"); // the browser refuses to run sandboxed as root
        if (!languages.isEmpty())
            args.append(QStringLiteral("--accept-lang=%1").arg(languages));
        QJsonObject options{{"binary", browser}, {"args", args}};
        if (touch)
            options["mobileEmulation"] = QJsonObject{
                {"deviceMetrics", QJsonObject{{"width", width}, {"height", height},
                                              {"pixelRatio", 1}, {"touch", true}}}};
        const QJsonObject caps{
            {"capabilities",
             QJsonObject{{"alwaysMatch",
                          QJsonObject{{"browserName", "chrome"}, {"goog:chromeOptions", options}}}}}};
        const QJsonObject session =
            call("POST", QStringLiteral("/session"), caps, StartTimeoutMs, true).toObject();
        m_session = session.value("sessionId").toString();
        if (m_session.isEmpty()) {
            error = QStringLiteral("the browser did not start: %1").arg(error);
            return false;
        }
        return true;
    }

    bool open(const QString &url) { return !call("POST", "/url", {{"url", url}}).isUndefined(); }

    QString element(const QString &css)
    {
        const QJsonObject found =
            call("POST", "/element", {{"using", "css selector"}, {"value", css}}).toObject();
        return found.isEmpty() ? QString() : found.constBegin().value().toString();
    }

    QString text(const QString &id)
    {
        return call("GET", QStringLiteral("/element/%1/text").arg(id), {}).toString();
    }
    bool displayed(const QString &id)
    {
        return call("GET", QStringLiteral("/element/%1/displayed").arg(id), {}).toBool();
    }
    QRect rect(const QString &id)
    {
        const QJsonObject r = call("GET", QStringLiteral("/element/%1/rect").arg(id), {}).toObject();
        return QRect(r.value("x").toInt(), r.value("y").toInt(), r.value("width").toInt(),
                     r.value("height").toInt());
    }
    bool click(const QString &id)
    {
        return !call("POST", QStringLiteral("/element/%1/click").arg(id), QJsonObject{}).isUndefined();
    }
    bool type(const QString &id, const QString &text)
    {
        return !call("POST", QStringLiteral("/element/%1/value").arg(id), {{"text", text}})
                    .isUndefined();
    }
    // An element's DOM property ("value" of a text box), as text.
    QString property(const QString &id, const QString &name)
    {
        return call("GET", QStringLiteral("/element/%1/property/%2").arg(id, name), {})
            .toVariant().toString();
    }
    // The value the script returns, run in the page as a function body.
    QJsonValue execute(const QString &script)
    {
        return call("POST", "/execute/sync", {{"script", script}, {"args", QJsonArray()}});
    }
    // Another top-level window of the same browser (same profile), or a tab in front of the
    // current one, which the page there sees as hidden: its handle.
    QString newWindow(const QString &type = QStringLiteral("window"))
    {
        return call("POST", "/window/new", {{"type", type}}).toObject().value("handle").toString();
    }
    QString currentWindow() { return call("GET", "/window", {}).toString(); }
    bool switchTo(const QString &handle)
    {
        return !call("POST", "/window", {{"handle", handle}}).isUndefined();
    }
    bool closeWindow() { return !call("DELETE", "/window", {}).isUndefined(); }

    // A script run in every document the current window opens from now on, before the page's
    // own scripts (Chromium's DevTools, through the driver); its id, empty when it failed.
    QString addStartScript(const QString &source)
    {
        return devTools("Page.addScriptToEvaluateOnNewDocument", {{"source", source}})
            .toObject().value("identifier").toString();
    }
    bool removeStartScript(const QString &id)
    {
        return !devTools("Page.removeScriptToEvaluateOnNewDocument", {{"identifier", id}})
                    .isUndefined();
    }

    // The current page as on a phone's screen of this size, upright or on its side.
    bool setScreen(int width, int height)
    {
        const bool upright = width <= height;
        return !devTools("Emulation.setDeviceMetricsOverride",
                         {{"width", width}, {"height", height}, {"deviceScaleFactor", 1},
                          {"mobile", true},
                          {"screenOrientation",
                           QJsonObject{{"type", upright ? "portraitPrimary" : "landscapePrimary"},
                                       {"angle", upright ? 0 : 90}}}})
                    .isUndefined();
    }

    // A command of Chromium's DevTools for the current window, through the driver.
    QJsonValue devTools(const QString &command, const QJsonObject &params)
    {
        return call("POST", "/goog/cdp/execute", {{"cmd", command}, {"params", params}});
    }

    QByteArray screenshot()
    {
        return QByteArray::fromBase64(call("GET", "/screenshot", {}).toString().toLatin1());
    }

    // The value of a WebDriver command, undefined (with error set) when it failed.
    QJsonValue call(const QByteArray &verb, const QString &path, const QJsonObject &body,
                    int timeoutMs = CallTimeoutMs, bool absolute = false)
    {
        const QString url = absolute ? m_base + path
                                     : QStringLiteral("%1/session/%2%3").arg(m_base, m_session, path);
        QNetworkRequest request{QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setTransferTimeout(timeoutMs);
        const QByteArray payload =
            verb == "GET" || verb == "DELETE" ? QByteArray() : QJsonDocument(body).toJson();
        QNetworkReply *reply = m_net.sendCustomRequest(request, verb, payload);
        waitUntil([reply] { return reply->isFinished(); }, timeoutMs + 1000);
        const QJsonValue value =
            QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("value"));
        const bool failed = !reply->isFinished() || reply->error() != QNetworkReply::NoError;
        reply->deleteLater();
        if (failed) {
            error = value.toObject().value("message").toString();
            if (error.isEmpty())
                error = reply->errorString();
            return QJsonValue(QJsonValue::Undefined);
        }
        return value;
    }

private:
    QProcess m_driver;
    QTemporaryDir m_profile;
    QNetworkAccessManager m_net;
    QString m_base;
    QString m_session;
};
