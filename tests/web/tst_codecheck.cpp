// The access code's slow check: PBKDF2-HMAC-SHA256 as published, worked out on a thread of
// its own, stopped when its owner goes.
#include "web/codecheck.h"
#include "web/codederiver.h"

#include <QPasswordDigestor>
#include <QSignalSpy>
#include <QTest>

using namespace hp;

class TestCodeCheck : public QObject
{
    Q_OBJECT

private slots:
    void derive_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("expected");
        // The first 32 bytes of the published PBKDF2-HMAC-SHA256 vectors.
        QTest::newRow("one round") << "passwd" << QByteArray("salt") << 1
                                   << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
        QTest::newRow("80,000 rounds") << "Password" << QByteArray("NaCl") << 80000
                                       << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
        // As Qt's own works it out, at the rounds a handpad uses.
        const QByteArray salt = CodeCheck::randomSalt();
        QTest::newRow("a handpad's") << "4829137306" << salt << int(CodeCheck::Iterations)
                                     << QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "4829137306",
                                                                           salt, CodeCheck::Iterations, 32);
    }

    void derive()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, expected);
        QCOMPARE(CodeCheck::derive(code, salt, iterations).toHex(), expected.toHex());
    }

    void stopped()
    {
        const std::atomic<bool> stop{true};
        QVERIFY(CodeCheck::derive("4829137306", CodeCheck::randomSalt(), CodeCheck::Iterations, &stop).isEmpty());
        QCOMPARE(CodeCheck::randomSalt().size(), CodeCheck::SaltBytes);
        QVERIFY(CodeCheck::randomSalt() != CodeCheck::randomSalt());
    }

    // Each check asked for comes back once, in the order asked, with what the same derivation
    // here gives, however often it was asked; one under way when its owner goes is stopped.
    void onItsOwnThread()
    {
        const QByteArray salt = CodeCheck::randomSalt();
        {
            CodeDeriver deriver;
            QSignalSpy spy(&deriver, &CodeDeriver::derived);
            deriver.derive("1111122222", salt, 20000);
            deriver.derive("1111122222", salt, 20000);
            deriver.derive("3333344444", salt, 1000);
            deriver.derive("1111122222", salt, 20000);
            QVERIFY(deriver.busy());
            QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 30000);
            QCOMPARE(spy[0][0].toString(), QString("1111122222"));
            QCOMPARE(spy[0][3].toByteArray(), CodeCheck::derive("1111122222", salt, 20000));
            QCOMPARE(spy[1][0].toString(), QString("3333344444"));
            QCOMPARE(spy[1][2].toInt(), 1000);
            QCOMPARE(spy[1][3].toByteArray(), CodeCheck::derive("3333344444", salt, 1000));
            QVERIFY(!deriver.busy());
        }
        CodeDeriver going;
        QSignalSpy spy(&going, &CodeDeriver::derived);
        going.derive("1111122222", salt, CodeCheck::MaxIterations);
        QVERIFY(going.busy());
        // Its destructor stops it; the test ending is the proof it did not wait it out.
    }
};

QTEST_GUILESS_MAIN(TestCodeCheck)
#include "tst_codecheck.moc"
