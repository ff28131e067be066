// The setup view's web handpad row while serving: the QR code a phone's camera reads (checked
// with a real reader on a picture of the window), the address it carries, and the pages
// connected, which can be sent away.
#include "options/commandline.h"
#include "app/qrcodeview.h"
#include "app/webwiring.h"
#include "support/formfixture.h"
#include "support/qrreader.h"
#include "support/wait.h"
#include "web/webclient.h"
#include "web/webhandpad.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace hp;

namespace {

const QString Code = QStringLiteral("4829130567");

// The window with the web handpad joined as main() joins it, serving, its setup view shown.
struct RowFixture : FormFixture {
    std::unique_ptr<WebHandpad> web;

    bool serve(const QString &host)
    {
        if (!start(false))
            return false;
        web = std::make_unique<WebHandpad>(Code);
        attachWebHandpad(*form, *web, Options{});
        QString error;
        if (!web->start({QHostAddress(host), 0}, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        click("button4");
        return true;
    }
    quint16 port() const { return web->address().port; }

    // What a phone's camera reads off the window as it is drawn now.
    QStringList scanned()
    {
        QCoreApplication::processEvents();
        QString why;
        const QStringList found = qrreader::read(form->grab().toImage(), &why);
        if (found.isEmpty())
            qWarning("%s", qPrintable(why));
        return found;
    }

    QStringList listed() const
    {
        QStringList rows;
        auto *list = child<QListWidget>("lstPages");
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
};

} // namespace

class TestWebRow : public QObject
{
    Q_OBJECT

private slots:
    // Every address offered reads back from the window's picture as exactly that address with
    // the access code; a new code is in the picture at once; off, there is no code to read.
    void qrCodeCarriesAddressAndCode_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("this computer") << QStringLiteral("127.0.0.1");
        QTest::newRow("any address") << QStringLiteral("0.0.0.0");
    }
    void qrCodeCarriesAddressAndCode()
    {
        QRREADER_OR_SKIP();
        QFETCH(QString, host);
        RowFixture fx;
        QVERIFY(fx.serve(host));
        auto *urls = fx.child<QComboBox>("cmbPageUrl");
        auto *qr = fx.child<QrCodeView>("qrCode");
        QVERIFY(urls && urls->isVisible() && qr && qr->isVisible());
        const QStringList offered = fx.web->pageUrls();
        QVERIFY(!offered.isEmpty());
        QStringList inBox;
        for (int i = 0; i < urls->count(); ++i)
            inBox << urls->itemText(i);
        QCOMPARE(inBox, offered);

        // The code stays inside the window, at two pixels a module or more.
        QVERIFY(qr->modules() > 0);
        QVERIFY(fx.form->rect().contains(QRect(qr->mapTo(fx.form.get(), QPoint()), qr->size())));
        QVERIFY(qr->width() >= 2 * (qr->modules() + 2 * QrCode::QuietZone));

        for (int i = offered.size() - 1; i >= 0; --i) {
            urls->setCurrentIndex(i);
            QCOMPARE(fx.scanned(), QStringList{offered[i] + "?code=" + Code});
        }

        fx.web->renewCode();
        QVERIFY(fx.web->code() != Code);
        QCOMPARE(fx.scanned(), QStringList{offered[0] + "?code=" + fx.web->code()});
        QVERIFY(fx.child<QLabel>("lblServe")->text().contains(fx.web->code()));

        fx.click("chkServe");
        QVERIFY(!fx.web->isServing());
        QVERIFY(!qr->isVisible());
        QString why;
        QCOMPARE(qrreader::read(fx.form->grab().toImage(), &why), QStringList());
    }

    // The pages that gave the code are listed with their address and since when; sent away,
    // the list empties, each page is told why, and its token no longer admits it.
    void pagesListedAndSentAway()
    {
        RowFixture fx;
        QVERIFY(fx.serve(QStringLiteral("127.0.0.1")));
        auto *send = fx.child<QPushButton>("btnSendPagesAway");
        auto *title = fx.child<QLabel>("lblPages");
        QVERIFY(send && send->isVisible() && title);
        QCOMPARE(fx.listed(), QStringList());
        QVERIFY(!send->isEnabled());
        QCOMPARE(title->text(), QStringLiteral("No page connected."));

        WebClient first, second, stranger;
        const QString token = first.admit(fx.port(), Code);
        QVERIFY(!token.isEmpty());
        QVERIFY(!second.admit(fx.port(), Code).isEmpty());
        QVERIFY(stranger.open(fx.port())); // connected, no code given: not a page of ours
        QVERIFY(waitUntil([&] { return fx.listed().size() == 2; }, 5000));
        const QList<PageService::ConnectedPage> pages = fx.web->pages();
        QCOMPARE(pages.size(), 2);
        QStringList expected;
        for (const PageService::ConnectedPage &p : pages)
            expected << QStringLiteral("127.0.0.1  since ") + p.since.toString("HH:mm");
        QCOMPARE(fx.listed(), expected);
        QCOMPARE(title->text(), QStringLiteral("Pages connected: 2"));
        QVERIFY(send->isEnabled());

        // One leaves by itself.
        second.socket.close();
        QVERIFY(waitUntil([&] { return fx.listed().size() == 1; }, 5000));

        fx.click("btnSendPagesAway");
        QCOMPARE(fx.listed(), QStringList());
        QVERIFY(!send->isEnabled());
        QCOMPARE(first.next("refused").value("reason").toString(), QStringLiteral("sentAway"));

        WebClient back;
        QVERIFY(back.open(fx.port()));
        back.sendJson({{"type", "hello"}, {"token", token}});
        QCOMPARE(back.next("refused").value("reason").toString(), QStringLiteral("token"));
        QCOMPARE(fx.listed(), QStringList());
        // The code itself still admits.
        WebClient again;
        QVERIFY(!again.admit(fx.port(), Code).isEmpty());
        QVERIFY(waitUntil([&] { return fx.listed().size() == 1; }, 5000));
    }
};

QTEST_MAIN(TestWebRow)
#include "tst_webrow.moc"
