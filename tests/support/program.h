#pragma once

// Starts one of the project's own programs from a test. A cross-built suite runs under an
// emulator (ctest sets HANDPAD_TEST_EMULATOR, e.g. "/usr/bin/qemu-aarch64 -L /"), and nothing
// else would run a foreign binary that a test starts, so the emulator goes in front of it too.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace program {

// The emulator's command words, or none when the tests run natively.
inline QStringList emulator()
{
    return QString::fromLocal8Bit(qgetenv("HANDPAD_TEST_EMULATOR"))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

inline void start(QProcess &process, const QString &path, const QStringList &arguments)
{
    QStringList command = emulator();
    if (command.isEmpty()) {
        process.start(path, arguments);
        return;
    }
    const QString runner = command.takeFirst();
    process.start(runner, command + QStringList{path} + arguments);
}

} // namespace program
