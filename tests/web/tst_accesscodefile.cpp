// The access code read from a file of the user's own.
#include "web/accesscodefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace hp;

// Runs readAccessCodeFile and writeNewAccessCode against real files, links and folders, and checks
// both the outcome and the words of the reason given on refusal. The _data slots hold the rows
// that Qt Test feeds, one at a time, to the slot of the same name. Each run builds its case in a
// temporary folder of its own, so the tests share nothing and may run in any order. Cases that
// need a second owner are skipped unless run as root.
class TestAccessCodeFile : public QObject
{
    Q_OBJECT

private slots:
    // A row with an empty code expects a refusal whose reason contains says; in an accepted row
    // says is not looked at.
    void read_data()
    {
        QTest::addColumn<QByteArray>("content"); // "-" for no file at all
        QTest::addColumn<int>("mode");           // octal permissions
        QTest::addColumn<QString>("code");       // empty: refused
        QTest::addColumn<QString>("says");       // in the reason when refused
        QTest::newRow("ten digits, mine alone") << QByteArray("4829137306\n") << 0600 << "4829137306" << "";
        QTest::newRow("read-only for me") << QByteArray("4829137306\n") << 0400 << "4829137306" << "";
        QTest::newRow("trimmed, no line end") << QByteArray("  123456  ") << 0600 << "123456" << "";
        // The carriage return must go with the line end, and the second line must not count
        // against the code.
        QTest::newRow("first line only, CRLF") << QByteArray("12345678\r\nnotes\n") << 0600 << "12345678" << "";
        // 0644 is 0600 plus 0040 and 0004, so group and others both read it. Here the reason is
        // checked for its remedy, chmod 600.
        QTest::newRow("readable by all") << QByteArray("4829137306\n") << 0644 << "" << "chmod 600";
        QTest::newRow("readable by the group") << QByteArray("4829137306\n") << 0640 << "" << "other users";
        QTest::newRow("readable by others") << QByteArray("4829137306\n") << 0604 << "" << "other users";
        // Whoever may write it may set the code.
        QTest::newRow("writable by others") << QByteArray("4829137306\n") << 0602 << "" << "other users";
        QTest::newRow("writable by the group") << QByteArray("4829137306\n") << 0620 << "" << "chmod 600";
        // Execute alone gives no access to the content, yet the file is still refused.
        QTest::newRow("executable by others") << QByteArray("4829137306\n") << 0601 << "" << "other users";
        // No file is made for this row, so its mode is never applied.
        QTest::newRow("missing") << QByteArray("-") << 0600 << "" << "does not exist";
        QTest::newRow("empty") << QByteArray() << 0600 << "" << "6 to 64 digits";
        // The second line would pass by itself: a blank first line must not make the reader look
        // further.
        QTest::newRow("blank first line") << QByteArray("\n4829137306\n") << 0600 << "" << "6 to 64 digits";
        QTest::newRow("five digits") << QByteArray("12345\n") << 0600 << "" << "6 to 64 digits";
        // Ten good digits follow the letters, and must not be picked out of the line.
        QTest::newRow("letters") << QByteArray("code=4829137306\n") << 0600 << "" << "6 to 64 digits";
        QTest::newRow("no line end for a long way") << QByteArray(5000, '1') << 0600 << "" << "6 to 64 digits";
        // Only its start fits in what is read of a line: the rest of the line counts too.
        QTest::newRow("a code, then a long way on the same line")
            << QByteArray("482913" + QByteArray(1100, ' ') + "junk\n") << 0600 << "" << "6 to 64 digits";
    }

    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QString, code);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("code"));
        if (content != "-") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            // Set after writing and closing: with 0400 in place first, an ordinary user could not
            // open the file to write it. Setting it explicitly also keeps the umask out of the
            // result.
            QVERIFY(QFile::setPermissions(path, permissions(mode)));
        }
        QString error;
        const auto got = readAccessCodeFile(path, &error);
        if (code.isEmpty()) {
            QVERIFY(!got);
            QVERIFY2(error.contains(says), qPrintable(error));
            QVERIFY2(error.contains(path), qPrintable(error));
            // The reason may be shown or logged, so it must not repeat the code, which many
            // refused rows do hold.
            QVERIFY(!error.contains(QStringLiteral("4829137306")));
        } else {
            // Checked before it is dereferenced below, so that an unexpected refusal fails with
            // its reason.
            QVERIFY2(got, qPrintable(error));
            QCOMPARE(*got, code);
        }
    }

    // A file of another user's is refused whatever its mode: that user could set the code.
    void anotherUsersFile()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user here");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("code"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("4829137306\n");
        f.close();
        // Owner-only and with a good code inside, the file leaves its owner as the sole ground for
        // refusal.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        constexpr uid_t Nobody = 65534;
        // A chown that failed would leave the file root's own, and the test would no longer be
        // about another user.
        QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
        QString error;
        QVERIFY(!readAccessCodeFile(path, &error));
        QVERIFY2(error.contains(QStringLiteral("another user")), qPrintable(error));
#else
        QSKIP("owners are a Unix matter here");
#endif
    }

    void directoryRefused()
    {
        QTemporaryDir dir;
        // With nothing granted to group or others, the refusal cannot come from the permission
        // check.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QString error;
        QVERIFY(!readAccessCodeFile(dir.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("not a file")), qPrintable(error));
    }

    // A link at the code file's own path is refused for reading and for a new code: the new
    // code never goes where the link points, nor takes an owner from there.
    void linkRefused_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("read through a link") << false << true;
        QTest::newRow("new code through a link to a file") << true << true;
        // QFile::exists follows links and reports nothing here, so a check for an existing file
        // alone would miss this link.
        QTest::newRow("new code through a link to nothing") << true << false;
    }

    void linkRefused()
    {
#ifdef Q_OS_UNIX
        QFETCH(bool, writing);
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        const QString path = dir.filePath(QStringLiteral("code"));
        if (targetExists) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("4829137306\n");
            f.close();
            // The target would be accepted if read directly, so only the link can cause the
            // refusal.
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        }
        QVERIFY(QFile::link(target, path));
        QString error;
        // Both results are turned into bool so that the two branches have one type.
        const bool done = writing ? bool(writeNewAccessCode(path, &error)) : bool(readAccessCodeFile(path, &error));
        QVERIFY(!done);
        QVERIFY2(error.contains(QStringLiteral("symbolic link")) && error.contains(path), qPrintable(error));
        // For the link to nothing, this shows that no file was created where it points.
        QCOMPARE(QFile::exists(target), targetExists);
        if (targetExists) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("4829137306\n"));
        }
        // The link itself must remain too, rather than be replaced by a new file.
        QVERIFY(QFileInfo(path).isSymLink());
#else
        QSKIP("links are a Unix matter here");
#endif
    }

    // Run as root, a new code is written only in a folder that no other user may change.
    void rootsFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("nobodys");
        QTest::addColumn<bool>("written");
        QTest::newRow("root's, 0755") << 0755 << false << true;
        QTest::newRow("others may write") << 0777 << false << false;
        // The sticky bit stops others from removing files that are not theirs, but they can still
        // create some, so the folder is refused as well.
        QTest::newRow("others may write, sticky") << 01777 << false << false;
        QTest::newRow("the group may write") << 0775 << false << false;
        QTest::newRow("another user's") << 0700 << true << false;
    }

    void rootsFolder()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0)
            QSKIP("the folder's rule is for a new code written as root; this test does not run as root");
        QFETCH(int, mode);
        QFETCH(bool, nobodys);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("handpad"));
        QVERIFY(QDir().mkdir(folder));
        constexpr uid_t Nobody = 65534;
        // mkdir's mode is subject to the umask, while chmod sets exactly these bits, including the
        // sticky 01000, for which QFile has no flag.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
        if (nobodys)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
        const QString path = folder + QStringLiteral("/access-code");
        QString error;
        const auto code = writeNewAccessCode(path, &error);
        QCOMPARE(bool(code), written);
        // A refusal must also leave no file behind, not even an empty one.
        QCOMPARE(QFile::exists(path), written);
        if (!written)
            QVERIFY2(error.contains(folder) && error.contains(QStringLiteral("root")), qPrintable(error));
#else
        QSKIP("owners are a Unix matter here");
#endif
    }

private:
    // Unix permission bits as Qt's flags (Qt gives the owner's bits twice: owner and user).
    static QFile::Permissions permissions(int mode)
    {
        // Collects the flags of each bit set in mode: 0640 matches 0400, 0200 and 0040, giving the
        // owner's read and write and the group's read. A bit missing from the table, such as 0100,
        // is dropped without notice, so a row using one needs an entry here first.
        QFile::Permissions p;
        const std::pair<int, QFile::Permissions> bits[] = {
            {0400, QFile::ReadOwner | QFile::ReadUser}, {0200, QFile::WriteOwner | QFile::WriteUser},
            {0040, QFile::ReadGroup}, {0020, QFile::WriteGroup}, {0010, QFile::ExeGroup},
            {0004, QFile::ReadOther}, {0002, QFile::WriteOther}, {0001, QFile::ExeOther}};
        for (const auto &[bit, flags] : bits)
            if (mode & bit)
                p |= flags;
        return p;
    }
};

// No application object is created, so a test added here cannot rely on one or on its event loop.
QTEST_APPLESS_MAIN(TestAccessCodeFile)
#include "tst_accesscodefile.moc"
