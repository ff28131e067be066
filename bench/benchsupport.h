#pragma once

// Small helpers shared by the benchmarks: process figures from the kernel, percentiles, the
// machine line printed beside every result, the window on a port.
#include "app/myform.h"

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace hp::bench {

constexpr double LineBytesPerSecond = 23040.0; // 230400 baud, 8N1: ten bits a byte

// User plus system CPU seconds of this process (every thread), or of its reaped children.
inline double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
            + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct ContextSwitches {
    long long voluntary = 0;
    long long involuntary = 0;
    int threads = 0;
    long long total() const { return voluntary + involuntary; }
};

inline long long statusField(const QByteArray &status, const QByteArray &name)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().toLongLong();
    return 0;
}

// Summed over the live threads: /proc/self/status alone counts only the main thread.
inline ContextSwitches contextSwitches()
{
    ContextSwitches c;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/status")));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray status = f.readAll();
        c.voluntary += statusField(status, "voluntary_ctxt_switches");
        c.involuntary += statusField(status, "nonvoluntary_ctxt_switches");
        ++c.threads;
    }
    return c;
}

// p in [0, 1], nearest rank.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::max(0.0, p * double(values.size()) - 1e-9));
    return values[std::min(rank, values.size() - 1)];
}

inline QString cpuModel()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown CPU");
}

// Other work on the machine skews the timings; the load average tells how much there was.
inline QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll().split(' ').mid(0, 3).join(' '));
}

inline void printMachine()
{
    std::printf("machine: %s, %d cores; %s; load average %s\n", qPrintable(cpuModel()),
                QThread::idealThreadCount(),
                qPrintable(QDate::currentDate().toString(Qt::ISODate)), qPrintable(loadAverage()));
}

// The windowed benchmarks run headless unless told otherwise.
inline void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Opens port in the window as the user does (the setup view, its name, "Initialize"), waits
// for a bridge to answer, and goes to the handpad view. False, with what the window told the
// user (messages, gathered by the caller's showMessage), when it does not open.
inline bool openPort(MyForm &form, const QString &port, const QStringList &messages)
{
    form.button4_Click();
    form.findChild<QComboBox *>(QStringLiteral("portBox"))->setEditText(port);
    form.btnInit_Click();
    const Link &link = form.connection().link();
    QElapsedTimer opening;
    opening.start();
    while (!link.isOpen() && link.isConnecting() && opening.elapsed() < 6000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!link.isOpen()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(port),
                     qPrintable(messages.join(QLatin1Char(' '))));
        return false;
    }
    form.button5_Click();
    return true;
}

inline const char *verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

} // namespace hp::bench
