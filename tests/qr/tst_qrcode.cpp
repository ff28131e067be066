// QR codes from libqrencode, read back by a real reader (zbarimg), drawn and as terminal text.
#include "qr/qrcode.h"
#include "support/qrreader.h"

#include <QImage>
#include <QtTest>

using hp::QrCode;

namespace {

// The code as a reader sees it: light quiet zone, dark modules, `scale` pixels each.
QImage draw(const std::function<bool(int, int)> &dark, int modules, int scale = 4)
{
    QImage image(modules * scale, modules * scale, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (dark(x, y))
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image.setPixel(x * scale + dx, y * scale + dy, qRgb(0, 0, 0));
    return image;
}

QImage draw(const QrCode &code)
{
    const int q = QrCode::QuietZone;
    return draw([&](int x, int y) { return code.dark(x - q, y - q); }, code.size() + 2 * q);
}

} // namespace

class TestQrCode : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("page with code") << QByteArray("http://192.168.1.20:8080/?code=4829130567");
        QTest::newRow("IPv6 with scope")
            << QByteArray("http://[fe80::1c2b:3dff:fe4a:5b6c%25wlp2s0]:8080/?code=0012345678");
        QTest::newRow("host name") << QByteArray("http://observatory-pi.local:8080/?code=9999999999");
        QByteArray path;
        for (int i = 0; path.size() < 900; ++i)
            path += "/segment-" + QByteArray::number(i);
        QTest::newRow("long") << QByteArray("http://[2001:db8:85a3::8a2e:370:7334]:65535" + path);
    }

    // Drawn as the window draws it, a reader gets the text back exactly.
    void texts()
    {
        QRREADER_OR_SKIP();
        QFETCH(QByteArray, text);
        const std::optional<QrCode> code = QrCode::encode(text);
        QVERIFY(code);
        QString why;
        const QStringList read = qrreader::read(draw(*code), &why);
        QVERIFY2(!read.isEmpty(), qPrintable(why));
        QCOMPARE(read, QStringList{QString::fromLatin1(text)});
    }

    // The terminal's text: two rows of modules per line, the quiet zone all round, light drawn
    // and dark left as space; read back from the characters it scans to the same text.
    void terminalText_data() { texts_data(); }
    void terminalText()
    {
        QFETCH(QByteArray, text);
        const std::optional<QrCode> code = QrCode::encode(text);
        QVERIFY(code);
        const int side = code->size() + 2 * QrCode::QuietZone;
        QStringList lines = code->toText().split(QLatin1Char('\n'));
        QCOMPARE(lines.takeLast(), QString()); // ends with a line break
        QCOMPARE(lines.size(), (side + 1) / 2);

        // Each character back to its two modules: light where the block is drawn.
        const QChar full(0x2588), upper(0x2580), lower(0x2584), space(QLatin1Char(' '));
        QVector<QVector<bool>> dark(lines.size() * 2, QVector<bool>(side));
        for (int line = 0; line < lines.size(); ++line) {
            QCOMPARE(lines[line].size(), side);
            for (int x = 0; x < side; ++x) {
                const QChar c = lines[line][x];
                QVERIFY2(c == full || c == upper || c == lower || c == space,
                         qPrintable(QString::number(c.unicode(), 16)));
                dark[2 * line][x] = c == lower || c == space;
                dark[2 * line + 1][x] = c == upper || c == space;
            }
        }
        const int q = QrCode::QuietZone;
        for (int y = 0; y < dark.size(); ++y)
            for (int x = 0; x < side; ++x)
                QVERIFY2(dark[y][x] == code->dark(x - q, y - q),
                         qPrintable(QStringLiteral("module %1,%2").arg(x - q).arg(y - q)));

        QRREADER_OR_SKIP();
        QString why;
        const QStringList read = qrreader::read(
            draw([&](int x, int y) { return bool(dark[y][x]); }, side), &why);
        QCOMPARE(read, QStringList{QString::fromLatin1(text)});
    }

    // Nothing to encode, or more than the largest code at this level holds: no code. The
    // largest that fits is the largest code (version 40, 177 modules).
    void limits_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("size"); // 0: refused
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one byte") << 1 << 21;
        QTest::newRow("largest") << 2331 << 177;
        QTest::newRow("one too many") << 2332 << 0;
        QTest::newRow("far too many") << 100000 << 0;
    }
    void limits()
    {
        QFETCH(int, length);
        QFETCH(int, size);
        const std::optional<QrCode> code = QrCode::encode(QByteArray(length, 'a'));
        QCOMPARE(code ? code->size() : 0, size);
    }
};

QTEST_GUILESS_MAIN(TestQrCode)
#include "tst_qrcode.moc"
