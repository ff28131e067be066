#pragma once

// Reads QR codes in a picture with zbarimg (zbar-tools), as a phone's camera would.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace qrreader {

// Why the reader cannot run here, or empty when it can.
inline QString missing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        return QStringLiteral("zbarimg is not installed (scripts/setup installs zbar-tools)");
    return {};
}

// True when a test must fail rather than skip for want of the reader.
inline bool required() { return qEnvironmentVariableIntValue("HANDPAD_REQUIRE_BROWSER") != 0; }

// Every code zbarimg finds in the picture, saved as PNG first; empty when it finds none.
inline QStringList read(const QImage &picture, QString *why = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    if (!picture.save(path, "PNG")) {
        if (why)
            *why = QStringLiteral("cannot save %1").arg(path);
        return {};
    }
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    if (!zbar.waitForFinished(20000)) {
        if (why)
            *why = QStringLiteral("zbarimg did not finish: %1").arg(zbar.errorString());
        zbar.kill();
        zbar.waitForFinished();
        return {};
    }
    // One line per code found; the bytes as they were encoded.
    QString out = QString::fromUtf8(zbar.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    if (out.isEmpty()) {
        if (why)
            *why = QStringLiteral("zbarimg found no code (exit %1)").arg(zbar.exitCode());
        return {};
    }
    return out.split(QLatin1Char('\n'));
}

} // namespace qrreader

// In a test function: skips it, with the reason, where zbarimg is missing, or fails it when
// HANDPAD_REQUIRE_BROWSER asks for every outside tool.
#define QRREADER_OR_SKIP()                                                                        \
    do {                                                                                          \
        const QString whyNoReader = qrreader::missing();                                          \
        if (!whyNoReader.isEmpty()) {                                                             \
            if (qrreader::required())                                                             \
                QFAIL(qPrintable(whyNoReader));                                                   \
            QSKIP(qPrintable(whyNoReader));                                                       \
        }                                                                                         \
    } while (false)
