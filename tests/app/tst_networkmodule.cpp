// The real window program with its network parts in a module: a start that serves loads it and
// serves the page; a program that finds no module runs on and says why.
#include "support/freeport.h"
#include "support/program.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The page's first answer line, or what went wrong.
QByteArray pageAnswer(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(1000))
        return socket.errorString().toUtf8();
    socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
    if (!socket.waitForReadyRead(5000))
        return "no answer";
    return socket.readLine().trimmed();
}

void stop(QProcess &handpad)
{
    handpad.terminate();
    if (!handpad.waitForFinished(5000))
        handpad.kill();
}

} // namespace

class TestNetworkModule : public QObject
{
    Q_OBJECT

private slots:
    void servesThroughItsModule()
    {
        const quint16 port = freePort();
        QProcess handpad;
        program::start(handpad, QStringLiteral(HANDPAD_BINARY),
                       {QStringLiteral("--serve"), QStringLiteral("127.0.0.1:%1").arg(port)});
        QVERIFY(handpad.waitForStarted());
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer = pageAnswer(port)).startsWith("HTTP/1.1 200"), 20000);
        QVERIFY2(handpad.state() == QProcess::Running, handpad.readAllStandardError().constData());
        stop(handpad);
    }

    // The program copied where its module is not: it starts and runs, and says why it serves not.
    void withoutItsModuleItSaysWhy()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("handpad"));
        QVERIFY(QFile::copy(QStringLiteral(HANDPAD_BINARY), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        const quint16 port = freePort();
        QProcess handpad;
        program::start(handpad, copy, {QStringLiteral("--serve"), QStringLiteral("127.0.0.1:%1").arg(port)});
        QVERIFY(handpad.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += handpad.readAllStandardError()).contains("network parts"), 20000);
        QVERIFY2(said.contains("handpad: Handpad's network parts could not be loaded: "), said.constData());
        QVERIFY2(said.contains("handpad-network.so is missing"), said.constData());
        QTest::qWait(300);
        QCOMPARE(handpad.state(), QProcess::Running);
        QVERIFY(!pageAnswer(port).startsWith("HTTP"));
        stop(handpad);
    }
};

QTEST_GUILESS_MAIN(TestNetworkModule)
#include "tst_networkmodule.moc"
