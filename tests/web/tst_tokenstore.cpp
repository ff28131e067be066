// Admitted browsers kept across restarts: tokens only as hashes, only for the code they were
// given with, not past their expiry, in a file of the owner's alone.
#include "web/codecheck.h"
#include "web/tokenstore.h"
#include "web/webaccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace hp;

namespace {

const QString Code = QStringLiteral("4829137306");
constexpr qint64 Day = 24 * 3600 * 1000LL;
const QHostAddress Home(QStringLiteral("192.168.1.20"));

// Fewer rounds than a handpad's own: what is kept does not depend on them.
constexpr int Rounds = 1000;

// The checks the access waits on, worked out here and now, as the handpad's thread would.
void settle(WebAccess &access)
{
    for (int i = 0; i < 4; ++i) {
        const auto d = access.needed();
        if (!d)
            return;
        access.takeDerived(d->code, d->salt, d->iterations, CodeCheck::derive(d->code, d->salt, d->iterations));
    }
    QFAIL("the access asks for the same check again and again");
}

QJsonObject fileOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// A handpad's access as it starts: its code, the store, and a wall clock of the test's own.
struct Start {
    WebAccess access;
    qint64 now;
    bool kept = false;
    QString error;
    Start(const QString &path, const QString &code, qint64 at) : access(code), now(at)
    {
        access.setWallClock([this] { return now; });
        access.setCheckIterations(Rounds);
        kept = access.keepTokensIn(TokenStore(path), &error);
        settle(access);
    }
    // A browser from home admitted with the code: its token.
    QString admit() { return access.tryCode(access.code(), Home, 0).token; }
};

} // namespace

class TestTokenStore : public QObject
{
    Q_OBJECT

private slots:
    void acrossRestarts_data()
    {
        QTest::addColumn<QString>("codeAfter");
        QTest::addColumn<qint64>("usedAgain"); // days after its admission; -1: never
        QTest::addColumn<qint64>("restartAt"); // days after its admission
        QTest::addColumn<bool>("admitted");
        QTest::newRow("the same code, the next night") << Code << qint64(-1) << qint64(1) << true;
        QTest::newRow("unused for 29 days") << Code << qint64(-1) << qint64(29) << true;
        QTest::newRow("unused for 30 days") << Code << qint64(-1) << qint64(30) << false;
        QTest::newRow("used on day 20, back on day 45") << Code << qint64(20) << qint64(45) << true;
        QTest::newRow("used on day 20, back on day 51") << Code << qint64(20) << qint64(51) << false;
        QTest::newRow("another code") << QStringLiteral("1111122222") << qint64(-1) << qint64(1) << false;
    }

    // A browser admitted before a restart comes back with its token as long as the code is the
    // same and the token has been used within 30 days.
    void acrossRestarts()
    {
        QFETCH(QString, codeAfter);
        QFETCH(qint64, usedAgain);
        QFETCH(qint64, restartAt);
        QFETCH(bool, admitted);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("state/web-tokens.json"));
        const qint64 t0 = 1'800'000'000'000;
        QString token;
        {
            Start first(path, Code, t0);
            token = first.admit();
            QVERIFY(!token.isEmpty());
            if (usedAgain >= 0) {
                first.now = t0 + usedAgain * Day;
                QVERIFY(first.access.admits(token));
            }
        }
        Start again(path, codeAfter, t0 + restartAt * Day);
        QCOMPARE(again.access.admits(token), admitted);
        QVERIFY(!again.access.admits(token + QLatin1Char('x')));
        // Owner only, and no token in the clear.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(token.toLatin1()));
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                                  | QFile::WriteOther),
                 QFile::Permissions());
    }

    void startWritesOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("codeAfter");
        QTest::addColumn<qint64>("restartAt"); // days after the admission
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("the same code, the next night") << Code << qint64(1) << false;
        QTest::newRow("its token expired") << Code << qint64(30) << true;
        QTest::newRow("another code") << QStringLiteral("1111122222") << qint64(1) << true;
    }

    // A start that keeps every token it finds leaves the file as it was; one that drops any
    // writes it anew once the code's check is known.
    void startWritesOnlyWhatChanged()
    {
        QFETCH(QString, codeAfter);
        QFETCH(qint64, restartAt);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        const qint64 t0 = 1'800'000'000'000;
        QVERIFY(!Start(path, Code, t0).admit().isEmpty());
        const auto bytes = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        QVERIFY(!before.isEmpty());
        Start again(path, codeAfter, t0 + restartAt * Day);
        QCOMPARE(bytes() != before, rewritten);
        QCOMPARE(again.access.tokenCount(), rewritten ? 0 : 1);
    }

    // Send pages away and New code take the tokens out of the store too.
    void withdrawnFromTheStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        const qint64 t0 = 1'800'000'000'000;
        QString token;
        {
            Start first(path, Code, t0);
            token = first.admit();
            first.access.revokeTokens();
        }
        QVERIFY(!Start(path, Code, t0).access.admits(token));
        QString renewed;
        {
            Start first(path, Code, t0);
            token = first.admit();
            first.access.renew();
            renewed = first.access.code();
        }
        QVERIFY(!Start(path, Code, t0).access.admits(token));
        QVERIFY(!Start(path, renewed, t0).access.admits(token));
    }

    void unusableFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("othersMayWrite");
        QTest::newRow("not JSON") << QByteArray("tokens: all") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("another's to write") << QByteArray("KEEP") << 1;
    }

    // A file that is not a store of ours admits nobody, and the handpad starts all the same.
    void unusableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, othersMayWrite);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        QString token;
        {
            Start first(path, Code, 0);
            token = first.admit();
        }
        QFile file(path);
        if (content != "KEEP") {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            file.close();
        }
        if (othersMayWrite)
            QVERIFY(file.setPermissions(file.permissions() | QFile::WriteOther));
        Start again(path, Code, 0);
        QCOMPARE(again.access.tokenCount(), 0);
        QVERIFY(!again.access.admits(token));
        QVERIFY(!again.access.tryCode(Code, Home, 0).token.isEmpty());
    }

    // A store that is a link, another user's, or open to others is not taken (it could admit
    // anyone, or give the code's check value to guess against): it is said why, and a new
    // file of the owner's alone takes its place; a link's target is left as it was.
    void refusedAndReplaced_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("says");
        QTest::newRow("readable by others") << "0644" << "open to other users";
        QTest::newRow("readable by the group") << "0640" << "open to other users";
        QTest::newRow("a link to a store of ours") << "link" << "symbolic link";
        QTest::newRow("another user's") << "nobody" << "another user";
    }

    void refusedAndReplaced()
    {
#ifndef Q_OS_UNIX
        QSKIP("owners, modes and links are a Unix matter here");
#else
        QFETCH(QString, how);
        QFETCH(QString, says);
        if (how == "nobody" && ::geteuid() != 0)
            QSKIP("only root can give a file to another user here");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.json"));
        QString token;
        {
            Start first(how == "link" ? elsewhere : path, Code, 0);
            token = first.admit();
        }
        QByteArray before;
        if (how == "link") {
            QFile f(elsewhere);
            QVERIFY(f.open(QIODevice::ReadOnly));
            before = f.readAll();
            QVERIFY(QFile::link(elsewhere, path));
        } else if (how == "nobody") {
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        } else {
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(how.toInt(nullptr, 8))), 0);
        }
        WebAccess access(Code);
        access.setWallClock([] { return qint64(0); });
        access.setCheckIterations(Rounds);
        QString error, replaced;
        QVERIFY2(access.keepTokensIn(TokenStore(path), &error, &replaced), qPrintable(error));
        QVERIFY2(replaced.contains(says) && replaced.contains(path), qPrintable(replaced));
        settle(access);
        QVERIFY(!access.admits(token));
        const QFileInfo now(path);
        QVERIFY(now.isFile() && !now.isSymLink());
        QCOMPARE(now.ownerId(), ::geteuid());
        QCOMPARE(now.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        if (how == "link") {
            QFile f(elsewhere);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
#endif
    }

    // A use in the future (a clock set wrong, or a file made so) counts as now: the token
    // still expires 30 days after the start that read it.
    void usedInTheFutureCountsAsNow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        QString token;
        {
            Start future(path, Code, 3650 * Day);
            token = future.admit();
        }
        {
            Start today(path, Code, 0);
            QVERIFY(today.access.admits(token));
        }
        Start later(path, Code, 31 * Day);
        QVERIFY(!later.access.admits(token));
    }

    // A handpad's own store keeps the code only as a slow check (PBKDF2-HMAC-SHA256 of at
    // least 200,000 rounds), worked out while nothing waits on it: the file is read at once,
    // its tokens taken back once the check is known.
    void theCodeKeptAsASlowCheck()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        QString token;
        {
            WebAccess first(Code);
            QVERIFY(first.keepTokensIn(TokenStore(path)));
            QVERIFY(!first.loading());
            settle(first);
            token = first.tryCode(Code, Home, 0).token;
        }
        const QJsonObject doc = fileOf(path);
        const int iterations = doc.value("iterations").toInt();
        QVERIFY2(iterations >= 200000, qPrintable(QString::number(iterations)));
        QCOMPARE(doc.value("kdf").toString(), QString("pbkdf2-hmac-sha256"));
        const QByteArray salt = QByteArray::fromBase64(doc.value("salt").toString().toLatin1());
        const QByteArray kept = QByteArray::fromBase64(doc.value("code").toString().toLatin1());
        QCOMPARE(kept, CodeCheck::derive(Code, salt, iterations));
        QVERIFY(kept != TokenStore::olderCheckOf(Code, salt));

        WebAccess again(Code);
        QVERIFY(again.keepTokensIn(TokenStore(path)));
        QVERIFY(again.loading());
        QVERIFY(again.needed());
        QCOMPARE(again.needed()->iterations, iterations);
        // Worked out for a code that has gone since: not taken.
        again.takeDerived(QStringLiteral("1111122222"), salt, iterations, kept);
        QVERIFY(again.loading());
        settle(again);
        QVERIFY(!again.loading());
        QVERIFY(again.admits(token));
    }

    // A store written before the check was slow (an HMAC of the code) keeps its pages, and is
    // written anew with the slow check.
    void olderStoreWrittenAnew()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        const QByteArray salt = CodeCheck::randomSalt();
        const QString token = QStringLiteral("an older token");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            const QJsonObject t{{"hash", QString::fromLatin1(TokenStore::hashOf(token).toBase64())}, {"used", 0}};
            file.write(QJsonDocument(QJsonObject{{"salt", QString::fromLatin1(salt.toBase64())},
                                                 {"code", QString::fromLatin1(TokenStore::olderCheckOf(Code, salt).toBase64())},
                                                 {"tokens", QJsonArray{t}}})
                           .toJson());
        }
        Start start(path, Code, 0);
        QVERIFY(start.access.admits(token));
        const QJsonObject doc = fileOf(path);
        QCOMPARE(doc.value("iterations").toInt(), Rounds);
        QVERIFY(doc.value("salt").toString() != QString::fromLatin1(salt.toBase64()));
        QCOMPARE(doc.value("tokens").toArray().size(), 1);
    }

    // One program at a time keeps the store: a second one is told which holds it and serves
    // without remembered pages, leaving the first one's file as it is.
    void oneProgramAtATime()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        {
            // Left by a program that ended (a crash, a power cut): no one holds it.
            QFile left(path + QStringLiteral(".lock"));
            QVERIFY(left.open(QIODevice::WriteOnly));
            left.write("4194303\nhandpad\n");
        }
        auto first = std::make_unique<Start>(path, Code, 0);
        QVERIFY(first->kept);
        const QString token = first->admit();
        const QByteArray before = QJsonDocument(fileOf(path)).toJson();
        {
            Start second(path, Code, 0);
            QVERIFY(!second.kept);
            const QString holder = QStringLiteral("%1, process %2")
                                       .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                                       .arg(QCoreApplication::applicationPid());
            QVERIFY2(second.error.contains(path) && second.error.contains(holder), qPrintable(second.error));
            QVERIFY(!second.access.admits(token));
            QVERIFY(!second.admit().isEmpty());
            second.access.revokeTokens();
        }
        QCOMPARE(QJsonDocument(fileOf(path)).toJson(), before);
        first.reset();
        Start third(path, Code, 0);
        QVERIFY2(third.kept, qPrintable(third.error));
        QVERIFY(third.access.admits(token));
    }

    // Sent away while the store is read: its tokens do not come back, and the file goes at once.
    void sentAwayWhileLoading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("web-tokens.json"));
        QString token;
        {
            Start first(path, Code, 0);
            token = first.admit();
        }
        WebAccess access(Code);
        access.setWallClock([] { return qint64(0); });
        access.setCheckIterations(Rounds);
        QVERIFY(access.keepTokensIn(TokenStore(path)));
        QVERIFY(access.loading());
        access.revokeTokens();
        QVERIFY(!access.loading());
        QVERIFY(!QFileInfo::exists(path));
        settle(access);
        QVERIFY(!access.admits(token));
        QVERIFY(!Start(path, Code, 0).access.admits(token));
    }
};

QTEST_GUILESS_MAIN(TestTokenStore)
#include "tst_tokenstore.moc"
