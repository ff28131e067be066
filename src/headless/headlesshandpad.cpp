/*
 * Runs the handpad and its web page without a window and writes what happens as log lines. start()
 * serves the page first, then settles on a port name and calls lookForPort(), at once and again on
 * the ticks of m_watch, until the port opens. The outcome comes back through the connection's
 * signals, which wire() turns into log lines and, on opened or closed, into the end of the watch.
 * stop() does its work once, in a fixed order: watch, pages, port, trace.
 */
#include "headless/headlesshandpad.h"

#include "core/connectionmemory.h"
#include "link/portlist.h"
#include "qr/qrcode.h"
#include "web/pageactions.h"
#include "web/webhandpad.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace hp {

namespace {

// Whether opening the port is worth a try: its device node is there (a bridge or the
// simulated mount cannot be looked at, only tried).
bool portThere(const QString &name)
{
    if (name.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive)
        || name == Connection::simulatedPortName())
        return true;
    // A bare name is looked up under /dev, so "ttyUSB0" becomes "/dev/ttyUSB0"; a name with a
    // leading slash is checked as it stands.
    return QFileInfo::exists(name.startsWith(QLatin1Char('/')) ? name
                                                               : QStringLiteral("/dev/") + name);
}

} // namespace

// m_face comes from m_handpad, so m_handpad must stay declared before it; that order also destroys
// m_web before the handpad it is attached to.
HeadlessHandpad::HeadlessHandpad(const Options &options, ConnectionMemory *memory, QObject *parent)
    : QObject(parent), m_options(options), m_memory(memory), m_handpad(memory),
      m_web(std::make_unique<WebHandpad>(options.serveCode)), m_face(m_handpad.newFace())
{
    log = [](const QString &line) {
        std::fputs(qPrintable(QStringLiteral("handpad-headless: %1\n").arg(line)), stderr);
        std::fflush(stderr);
    };
    m_web->attach(m_handpad);
    // No window here: the code is in its file on the computer at the mount.
    m_web->setCodeWhere([file = options.serveCodeFile] {
        return file.isEmpty()
                   ? tr("it is printed by handpad-headless --show-code on the computer at the mount")
                   : tr("on the computer at the mount: sudo cat %1").arg(file);
    });
    // Nobody sits at this computer: what the line tells goes to every page.
    m_web->actions()->setShowsComputerReports(true);
    m_watch.setInterval(WatchMs);
    connect(&m_watch, &QTimer::timeout, this, &HeadlessHandpad::lookForPort);
    wire();
}

HeadlessHandpad::~HeadlessHandpad()
{
    stop();
}

void HeadlessHandpad::say(const QString &line) const
{
    // log is public and can be set empty; calling an empty std::function would throw.
    if (log)
        log(line);
}

// A failed opening leaves m_watch running, so a later tick tries again.
void HeadlessHandpad::wire()
{
    Connection &c = m_handpad.connection();
    connect(&c, &Connection::opened, this, [this](const QString &name) {
        m_watch.stop();
        say(QStringLiteral("port %1 open").arg(name));
    });
    connect(&c, &Connection::openFailed, this,
            [this](const QString &reason) { say(QStringLiteral("port not opened: %1").arg(reason)); });
    connect(&c, &Connection::lost, this, [this](const QString &text) { say(text); });
    connect(&c, &Connection::reconnected, this,
            [this](const QString &name) { say(QStringLiteral("reconnected to %1").arg(name)); });
    connect(&c, &Connection::closed, this, [this] {
        // Closed from a page: the user's choice, not to be undone by the wait for the port.
        m_watch.stop();
        say(QStringLiteral("port closed"));
    });
    connect(&m_handpad, &Handpad::reported, this,
            [this](const QString &text, quint64 id, Handpad::FaceId face) {
                // The service's own tries are only logged (the pages see the port list).
                if (face == m_face)
                    m_handpad.acknowledgeReport(id);
                else if (face == Handpad::ComputerFace)
                    say(text);
            });
    connect(m_web.get(), &WebHandpad::pagesChanged, this,
            [this] { say(QStringLiteral("pages connected: %1").arg(m_web->pageCount())); });
    connect(m_web.get(), &WebHandpad::wrongCode, this, [this](const QString &from) {
        const QString text = QStringLiteral("wrong access code from %1").arg(from);
        say(text);
        m_handpad.connection().trace().event(QStringLiteral("web handpad: ") + text);
    });
}

bool HeadlessHandpad::start(QString *error)
{
    if (!m_web->startAt(m_options.serve, error))
        return false;
    say(QStringLiteral("web handpad at %1").arg(m_web->pageUrls().join(QLatin1Char(' '))));
    // Begun before the first look for the port, so that the first try falls within the trace.
    if (!m_options.trace.isEmpty())
        m_handpad.connection().startTrace(m_options.trace);
    m_waitingFor = m_options.port;
    if (m_waitingFor.isEmpty() && m_memory)
        m_waitingFor = portlist::currentName(m_memory->lastPort(), m_memory->lastStablePort());
    // Still a success: the page is up, and the watch stays off because there is no name to look
    // for.
    if (m_waitingFor.isEmpty()) {
        say(QStringLiteral("no port given or remembered: open one from the page's setup view"));
        return true;
    }
    // Makes a device that is already present count as just appeared, so the first look tries it at
    // once.
    m_wasThere = false;
    lookForPort();
    if (!m_handpad.connection().isOpen() && !m_handpad.connection().isOpening())
        say(QStringLiteral("waiting for %1").arg(m_waitingFor));
    m_watch.start();
    return true;
}

void HeadlessHandpad::lookForPort()
{
    Connection &c = m_handpad.connection();
    if (c.isOpen() || c.isOpening())
        return;
    const bool there = portThere(m_waitingFor);
    const bool appeared = there && !m_wasThere;
    m_wasThere = there;
    if (!there || (!appeared && m_sinceTry.isValid() && m_sinceTry.elapsed() < RetryMs))
        return;
    m_sinceTry.start();
    Handpad::Acting service(m_handpad, m_face);
    m_handpad.initialize(m_waitingFor);
}

QString HeadlessHandpad::codeText() const
{
    const QStringList urls = m_web->pageUrls();
    const QString url = urls.isEmpty() ? QString() : m_web->urlWithCode(urls.constFirst());
    QString text = QStringLiteral("Access code: %1\nPage: %2\n").arg(m_web->code(), url);
    if (const auto qr = QrCode::encode(url.toUtf8()))
        text += qr->toText();
    return text;
}

void HeadlessHandpad::stop()
{
    if (m_stopped)
        return;
    // Set before the wait below, whose event processing can deliver a second termination signal
    // and call stop() again.
    m_stopped = true;
    // Must come before events are processed, or a tick could open the port during the shutdown.
    m_watch.stop();
    if (m_web->isServing()) {
        m_web->sayGoodbye(tr("Handpad is stopping: the page will connect again when it is back."));
        QElapsedTimer waited;
        waited.start();
        // Ends early once no sockets are left; events have to run here for the goodbye to go out.
        while (m_web->socketCount() > 0 && waited.elapsed() < GoodbyeMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        m_web->stop();
    }
    Connection &c = m_handpad.connection();
    if (c.isOpening())
        c.giveUp();
    if (c.isOpen()) {
        QString problem;
        // A failed close is only logged, so the trace is still ended.
        if (!c.close(&problem))
            say(QStringLiteral("closing the port: %1").arg(problem));
    }
    c.stopTrace();
}

} // namespace hp
