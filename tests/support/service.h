#pragma once

// handpad-headless as a test runs it, the way its unit does: the program started (under the
// emulator of a cross-built suite), what it logs kept, a signal for what systemd would do.
// The including test defines HEADLESS_BINARY, the program's path.
#include "support/program.h"
#include "support/wait.h"

#include <QFile>
#include <QProcess>

#include <csignal>

// A file only its owner may read and write, as the service's code file must be.
inline bool writeOwnerOnly(const QString &path, const QByteArray &content,
                           QFile::Permissions more = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        return false;
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | more);
}

class ServiceProcess
{
public:
    QProcess process;
    QString log; // standard error since the last start

    ~ServiceProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Started; serving once it says where.
    bool start(const QStringList &arguments)
    {
        log.clear();
        program::start(process, QStringLiteral(HEADLESS_BINARY), arguments);
        return process.waitForStarted() && logSays(QStringLiteral("web handpad at"));
    }

    bool logSays(const QString &text)
    {
        return waitUntil([&] {
            log += QString::fromUtf8(process.readAllStandardError());
            return log.contains(text);
        }, 60000);
    }

    void signal(int number) { ::kill(pid_t(process.processId()), number); }

    // Ended by SIGTERM, cleanly.
    bool stop()
    {
        signal(SIGTERM);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }
};
