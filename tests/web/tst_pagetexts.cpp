// The page's own words: every text the page shows is one Handpad translates; they are served
// in the first of a phone's languages that Handpad speaks, else in the window's, and where the
// window shows the same text they are the window's words.
#include "core/phrasebook.h"
#include "httpget.h"
#include "web/pagetexts.h"
#include "webfixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

using namespace hp;

namespace {

QString resource(const char *path)
{
    QFile file{QString::fromLatin1(path)};
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QSet<QString> tableSources()
{
    QSet<QString> out;
    for (const PageTexts::Text &t : PageTexts::all())
        out.insert(QString::fromUtf8(t.source).trimmed());
    return out;
}

} // namespace

class TestPageTexts : public QObject
{
    Q_OBJECT

    Phrasebook words;

private slots:
    void initTestCase() { QVERIFY(words.install(QString::fromLatin1(Phrasebook::English))); }

    // What the page writes itself (its script's t('...') and its panels' captions) and the
    // texts and labels of its HTML, but those marked translate="no": each is in the table.
    void everyTextOfThePageIsTranslated()
    {
        const QString script = resource(":/web/handpad.js");
        QString html = resource(":/web/index.html");
        QVERIFY(!script.isEmpty() && !html.isEmpty());
        QStringList found;
        static const QRegularExpression said(
            QStringLiteral("(?:\\bt\\(|label: )(['\"])((?:\\\\.|(?!\\1).)*)\\1"));
        for (auto m = said.globalMatch(script); m.hasNext();)
            found << m.next().captured(2).replace(QStringLiteral("\\'"), QStringLiteral("'"));
        QVERIFY2(found.size() > 40, qPrintable(found.join(QLatin1Char('|'))));

        html.remove(QRegularExpression(QStringLiteral("<head>.*</head>|<!--.*?-->"),
                                       QRegularExpression::DotMatchesEverythingOption));
        html.remove(QRegularExpression(QStringLiteral("<(\\w+)[^>]*translate=\"no\"[^>]*>.*?</\\1>")));
        static const QRegularExpression text(QStringLiteral(">([^<]+)<|aria-label=\"([^\"]*)\""));
        int fromHtml = 0;
        for (auto m = text.globalMatch(html); m.hasNext();) {
            const auto match = m.next();
            const QString t = (match.captured(1) + match.captured(2)).trimmed();
            if (t.contains(QRegularExpression(QStringLiteral("\\p{L}")))) {
                found << t;
                ++fromHtml;
            }
        }
        QVERIFY(fromHtml > 20);
        // The product's name is not among them; the status column's words are Handpad's own.
        QVERIFY(!found.contains(QStringLiteral("Handpad")) && found.contains(QStringLiteral("OFF")));

        const QSet<QString> table = tableSources();
        QStringList missing;
        for (const QString &t : found)
            if (!table.contains(t))
                missing << t;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
    }

    // One text, one translation in each language, whichever context it comes from.
    void oneTranslationPerText()
    {
        for (const QString &code : Phrasebook::languages()) {
            const Phrasebook::Speaking speaking(code);
            QHash<QString, QString> seen;
            for (const PageTexts::Text &t : PageTexts::all()) {
                const QString source = QString::fromUtf8(t.source).trimmed();
                const QString said = QCoreApplication::translate(t.context, t.source).trimmed();
                QVERIFY2(!said.isEmpty(), t.source);
                const auto it = seen.constFind(source);
                QVERIFY2(it == seen.constEnd() || *it == said, qPrintable(code + u' ' + source));
                seen.insert(source, said);
            }
        }
    }

    // Served over HTTP in the first language of the list that Handpad speaks; what a list of
    // others asks for, or one past what is read, is the window's language.
    void served_data()
    {
        QTest::addColumn<QString>("want");
        QTest::addColumn<QString>("windowSpeaks");
        QTest::addColumn<QString>("language");
        QTest::newRow("German of Austria") << "de-AT,de" << "en" << "de";
        QTest::newRow("the first spoken") << "pt-BR,pt,it-IT" << "en" << "it";
        QTest::newRow("English first") << "en-GB,fr" << "de" << "en";
        QTest::newRow("none spoken: the window's") << "pt-BR,ja" << "es" << "es";
        QTest::newRow("none asked") << "" << "fr" << "fr";
        QTest::newRow("past the eighth") << "a,b,c,d,e,f,g,h,de" << "en" << "en";
        QTest::newRow("not a language") << "../../etc/passwd,<script>" << "en" << "en";
    }
    void served()
    {
        QFETCH(QString, want);
        QFETCH(QString, windowSpeaks);
        QFETCH(QString, language);
        QVERIFY(words.install(windowSpeaks));
        const auto english = qScopeGuard([&] { words.install(QString::fromLatin1(Phrasebook::English)); });
        WebFixture fx;
        QVERIFY(fx.start(false));
        int status = 0;
        QByteArray type;
        const QByteArray body = get(fx.port(), QStringLiteral("/texts?want=")
                                                   + QString::fromLatin1(QUrl::toPercentEncoding(want)),
                                    &status, &type);
        QCOMPARE(status, 200);
        QCOMPARE(type, QByteArray("application/json"));
        const QJsonObject answer = QJsonDocument::fromJson(body).object();
        QCOMPARE(answer.value("language").toString(), language);

        QStringList codes;
        for (const QJsonValue l : answer.value("languages").toArray()) {
            codes << l["code"].toString();
            QCOMPARE(l["name"].toString(), Phrasebook::nativeName(codes.last()));
        }
        QCOMPARE(codes, Phrasebook::languages());

        const QJsonObject texts = answer.value("texts").toObject();
        if (language == QLatin1String(Phrasebook::English)) {
            QVERIFY(texts.isEmpty()); // the page's own
            return;
        }
        const QStringList keys = texts.keys();
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()), tableSources());
        const Phrasebook::Speaking speaking(language);
        for (const PageTexts::Text &t : PageTexts::all())
            QCOMPARE(texts.value(QString::fromUtf8(t.source).trimmed()).toString(),
                     QCoreApplication::translate(t.context, t.source).trimmed());
        QVERIFY(texts.value("Access code").toString() != QLatin1String("Access code"));
    }
};

QTEST_MAIN(TestPageTexts)
#include "tst_pagetexts.moc"
