// The trace file: private to its owner, and bounded on disk.
#include "core/tracewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace hp;

class TestTraceWriter : public QObject
{
    Q_OBJECT

private slots:
    void isPrivate_data()
    {
        QTest::addColumn<bool>("existed"); // the trace and its .1, both readable by all
        QTest::newRow("a new file") << false;
        QTest::newRow("an old file and the one kept before it") << true;
    }

    // It holds the observing site: the trace, and the one kept before it, are readable by
    // their owner only once it is open, however they were before.
    void isPrivate()
    {
#ifndef Q_OS_UNIX
        QSKIP("Windows keeps files private by their folder's access list, which these bits do not show");
#endif
        QFETCH(bool, existed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.txt"));
        const QString kept = path + QStringLiteral(".1");
        const auto wide = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther | QFileDevice::WriteOther;
        if (existed)
            for (const QString &p : {path, kept}) {
                QFile f(p);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("earlier lines\n");
                f.close();
                QVERIFY(QFile::setPermissions(p, wide));
            }
        TraceWriter trace;
        QString error;
        QVERIFY2(trace.open(path, &error), qPrintable(error));
        trace.event(QStringLiteral("port opened /dev/ttyUSB0"));
        for (const QString &p : existed ? QStringList{path, kept} : QStringList{path}) {
            const QFileDevice::Permissions perms = QFileInfo(p).permissions();
            QVERIFY(perms & QFileDevice::ReadOwner);
            QVERIFY(perms & QFileDevice::WriteOwner);
            QVERIFY2(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                | QFileDevice::WriteOther)), qPrintable(p));
        }
    }

    // A link at the trace's own path, or at its .1, another user may have left in a shared
    // folder: the trace is not written through it, nor its target's mode changed.
    void linksNotFollowed_data()
    {
        QTest::addColumn<bool>("atKept"); // the link at FILE.1, else at FILE
        QTest::newRow("a link at the trace") << false;
        QTest::newRow("a link at the kept one") << true;
    }

    void linksNotFollowed()
    {
#ifndef Q_OS_UNIX
        QSKIP("links are a Unix matter here");
#endif
        QFETCH(bool, atKept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.txt"));
        const QString victim = dir.filePath(QStringLiteral("victim"));
        const auto wide = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther;
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the owner's own file\n");
        }
        QVERIFY(QFile::setPermissions(victim, wide));
        QVERIFY(QFile::link(victim, atKept ? path + QStringLiteral(".1") : path));
        TraceWriter trace;
        QString error;
        QCOMPARE(trace.open(path, &error), atKept);
        if (atKept)
            trace.event(QStringLiteral("port opened /dev/ttyUSB0"));
        else
            QVERIFY2(error.contains(path) && error.contains(QStringLiteral("symbolic link")), qPrintable(error));
        QFile f(victim);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the owner's own file\n"));
        QCOMPARE(QFileInfo(victim).permissions() & wide, wide);
    }

    // Past the limit the file starts afresh; the one before is kept as FILE.1, replacing an
    // older FILE.1; nothing is written past the limit into either.
    void startsAfreshPastTheLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.txt"));
        const QString kept = path + QStringLiteral(".1");
        {
            QFile old(kept);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older trace\n");
        }
        TraceWriter trace;
        constexpr qint64 limit = 4096;
        trace.setMaxBytes(limit);
        QString error;
        QVERIFY2(trace.open(path, &error), qPrintable(error));
        int lines = 0;
        while (!QFileInfo::exists(kept) || QFileInfo(kept).size() < 100) {
            trace.event(QStringLiteral("line %1").arg(++lines));
            QVERIFY(lines < 1000);
        }
        trace.event(QStringLiteral("after the turn"));
        QVERIFY(trace.isOpen());

        QFile first(kept), second(path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        QVERIFY(second.open(QIODevice::ReadOnly));
        const QByteArray before = first.readAll(), after = second.readAll();
        QVERIFY(!before.contains("an older trace"));
        QVERIFY(before.size() >= limit && before.size() < limit + 200);
        QVERIFY(before.contains(" line 1\n"));
        QVERIFY(after.endsWith(" after the turn\n"));
        QVERIFY(!after.contains(" line 1\n"));
#ifdef Q_OS_UNIX
        QVERIFY(!(QFileInfo(path).permissions() & QFileDevice::ReadOther));
#endif
    }
};

QTEST_GUILESS_MAIN(TestTraceWriter)
#include "tst_tracewriter.moc"
