// src/headless: the handpad as a service without a screen: the core, the web page, and a log.
#pragma once

#include "core/handpad.h"
#include "options/commandline.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace hp {

class ConnectionMemory;
class WebHandpad;

// Handpad on a small computer at the mount: it holds the port, serves the page to phones and
// writes one plain line per event to its log. The port it is to open may not be there yet (an
// adapter plugged in after the boot): it is opened when its device appears.
class HeadlessHandpad : public QObject
{
    Q_OBJECT

public:
    static constexpr int WatchMs = 1000;
    // A device that is there but will not open is tried again after this long.
    static constexpr int RetryMs = 15000;
    // How long the pages get to hear that the service stops.
    static constexpr int GoodbyeMs = 500;

    HeadlessHandpad(const Options &options, ConnectionMemory *memory, QObject *parent = nullptr);
    ~HeadlessHandpad() override;

    // Serves the page and opens (or waits for) the port; false with the reason when the page
    // cannot be served.
    bool start(QString *error);
    // The pages told, the port closed, the trace ended.
    void stop();

    Handpad &handpad() { return m_handpad; }
    WebHandpad &web() { return *m_web; }
    // Where the log lines go (standard error unless a test says otherwise).
    std::function<void(const QString &)> log;
    // For tests: how often the missing port is looked for.
    void setWatchInterval(int ms) { m_watch.setInterval(ms); }
    bool isWaitingForPort() const { return m_watch.isActive(); }

    // The code and a QR code of the page's address with it, for a terminal.
    QString codeText() const;

private:
    void wire();
    void lookForPort();
    void say(const QString &line) const;

    Options m_options;
    ConnectionMemory *m_memory; // not owned; may be null
    Handpad m_handpad;
    std::unique_ptr<WebHandpad> m_web;
    const Handpad::FaceId m_face; // the service's own tries at opening
    QString m_waitingFor;
    bool m_wasThere = false;
    QElapsedTimer m_sinceTry;
    QTimer m_watch;
    bool m_stopped = false;
};

} // namespace hp
