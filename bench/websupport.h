#pragma once

// What the web benchmarks share: the wall clock both sides of loopback read, and Handpad as it
// runs with its web handpad on: the window (offscreen) on a pseudo-terminal, the web face
// attached to it and serving on 127.0.0.1 with a fixed code.
#include "benchsupport.h"

#include "options/commandline.h"
#include "app/webwiring.h"
#include "core/handpad.h"
#include "link/pty.h"
#include "web/webhandpad.h"

#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <memory>

namespace hp::bench {

// CLOCK_REALTIME in milliseconds: what a browser's performance.timeOrigin + timeStamp and
// another process on the same machine can be compared with.
inline double realtimeMs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

inline double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Settings go to a scratch folder, so that a run neither reads the user's (a remembered
// switch that serves) nor leaves its pseudo-terminal as the remembered port. Before the
// application object.
class ScratchSettings
{
public:
    ScratchSettings() { qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit()); }

private:
    QTemporaryDir m_dir;
};

// Handpad with its web handpad serving, its port open on a pseudo-terminal whose master the
// benchmark writes and reads. With the window (offscreen) as the program runs on a desktop, or
// the core alone with only the web face, as the headless service runs.
class ServedHandpad
{
public:
    PtyPair pty;
    std::unique_ptr<MyForm> form;
    std::unique_ptr<Handpad> core; // without the window
    std::unique_ptr<WebHandpad> web;
    QStringList messages;

    Connection &connection() { return form ? form->connection() : core->connection(); }

    bool start(const QString &code, bool window = true)
    {
        if (!pty.open()) {
            std::fprintf(stderr, "no pseudo-terminal: %s\n", qPrintable(pty.errorString()));
            return false;
        }
        web = std::make_unique<WebHandpad>(code);
        if (window) {
            form = std::make_unique<MyForm>();
            form->showMessage = [this](const QString &m) { messages << m; };
            form->show();
            if (!openPort(*form, pty.slavePath(), messages))
                return false;
            attachWebHandpad(*form, *web, Options{});
        } else {
            core = std::make_unique<Handpad>();
            core->initialize(pty.slavePath());
            QElapsedTimer opening;
            opening.start();
            while (!core->connection().link().isOpen() && opening.elapsed() < 6000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (!core->connection().link().isOpen()) {
                std::fprintf(stderr, "cannot open %s\n", qPrintable(pty.slavePath()));
                return false;
            }
            web->attach(*core);
        }
        QString error;
        if (!web->start({QHostAddress(QHostAddress::LocalHost), 0, {}}, &error)) {
            std::fprintf(stderr, "the web handpad does not serve: %s\n", qPrintable(error));
            return false;
        }
        return true;
    }

    quint16 port() const { return web->address().port; }

    // A screen frame through the pty, as from the mount; waits until it has been decoded.
    bool screen(const QByteArray &frame)
    {
        const auto before = connection().framesReceived();
        if (!pty.writeMaster(frame))
            return false;
        QElapsedTimer t;
        t.start();
        while (connection().framesReceived() == before && t.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return connection().framesReceived() > before;
    }
};

} // namespace hp::bench
