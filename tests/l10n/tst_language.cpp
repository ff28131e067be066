// Handpad in each language it speaks: the one a run speaks, the translations it installs (its
// own and Qt's), the window's captions in each, whole where they stand, and the mount's screens
// shown as sent.
#include "look/scaler.h"
#include "options/language.h"
#include "options/messageslocale.h"
#include "options/settings.h"
#include "screen/statuswords.h"
#include "support/captionfaults.h"
#include "support/entryexamples.h"
#include "support/formfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace hp;
using namespace testframes;

namespace {

const char *const Translated[] = {"de", "fr", "es", "it"};

// The language installed for the length of a test, English again after it.
struct Speaking
{
    Language language;
    explicit Speaking(const QString &code) { QVERIFY(language.install(code)); }
    ~Speaking() { language.install(QString::fromLatin1(Language::English)); }
};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("code") << "de" << "de";
        QTest::newRow("locale") << "de_DE" << "de";
        QTest::newRow("tag and codeset") << "fr-CA.UTF-8" << "fr";
        QTest::newRow("capitals") << "IT" << "it";
        QTest::newRow("English of a country") << "en_GB" << "en";
        QTest::newRow("not spoken") << "pt_BR" << "";
        QTest::newRow("C locale") << "C" << "";
        QTest::newRow("empty") << "" << "";
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(Phrasebook::languageOf(name), code);
    }

    // The locale messages follow, and whether it is the plain one in which LANGUAGE is not read.
    void messagesLocale_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("LC_ALL first") << "C" << "de_DE.UTF-8" << "fr_FR.UTF-8" << "C" << true;
        QTest::newRow("then LC_MESSAGES") << "" << "POSIX" << "fr_FR.UTF-8" << "POSIX" << true;
        QTest::newRow("then LANG") << "" << "" << "de_DE.UTF-8" << "de_DE.UTF-8" << false;
        QTest::newRow("none: C") << "" << "" << "" << "" << true;
        QTest::newRow("C.UTF-8 is not plain") << "C.UTF-8" << "" << "C" << "C.UTF-8" << false;
        QTest::newRow("C with a modifier is not plain") << "C@euro" << "" << "" << "C@euro" << false;
        QTest::newRow("a real locale over LANG=C") << "" << "it_IT.UTF-8" << "C" << "it_IT.UTF-8" << false;
    }
    void messagesLocale()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, name);
        QFETCH(bool, plain);
        const MessagesLocale locale(lcAll, lcMessages, lang);
        QCOMPARE(locale.name(), name);
        QCOMPARE(locale.isPlain(), plain);
    }

    void choice_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("spoken");
        const QStringList german{"de-DE", "de"};
        QTest::newRow("nothing asked, a C system") << "" << "" << QStringList{"C"} << "en";
        QTest::newRow("the system's") << "" << "" << german << "de";
        QTest::newRow("the system's first spoken") << "" << "" << QStringList{"pt-BR", "it-IT"} << "it";
        QTest::newRow("English first on the system") << "" << "" << QStringList{"en-GB", "fr"} << "en";
        QTest::newRow("the command line first") << "fr" << "it" << german << "fr";
        QTest::newRow("English asked on a German system") << "en" << "" << german << "en";
        QTest::newRow("the one remembered") << "" << "it" << german << "it";
        QTest::newRow("an unknown remembered one") << "" << "xx" << german << "de";
    }
    void choice()
    {
        QFETCH(QString, option);
        QFETCH(QString, remembered);
        QFETCH(QStringList, system);
        QFETCH(QString, spoken);
        QCOMPARE(Language::choose(option, remembered, system), spoken);
    }

    // Each language's own words and Qt's, and English again after it.
    void installsEachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : Translated)
            QTest::newRow(code) << code;
    }
    void installsEachLanguage()
    {
        QFETCH(QString, code);
        const char *const caption = "Setup COM Port";
        {
            Speaking speaking(code);
            QCOMPARE(speaking.language.current(), code);
            const QString own = QCoreApplication::translate("hp::MyForm", caption);
            QVERIFY2(!own.isEmpty() && own != QLatin1String(caption), qPrintable(own));
            // Qt's own dialogs: the system's translations of Qt (qt6-translations-l10n).
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
        }
        QCOMPARE(QCoreApplication::translate("hp::MyForm", caption), QLatin1String(caption));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Cancel"));
    }

    void refusesALanguageItLacks()
    {
        Language language;
        QString why;
        QVERIFY(!language.install(QStringLiteral("pt"), &why));
        QVERIFY2(why.contains(QLatin1String("\"pt\"")) && why.contains(QLatin1String("de, fr")), qPrintable(why));
        QCOMPARE(language.current(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("hp::MyForm", "Refresh"), QStringLiteral("Refresh"));
    }

    // The setup view's choice is kept for the next start, shown by its own name.
    void setupViewKeepsTheChoice()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("handpad.ini")));
        {
            MyForm form(&settings);
            form.button4_Click();
            auto *box = form.findChild<QComboBox *>(QStringLiteral("language"));
            QVERIFY(box);
            QStringList names;
            for (int i = 0; i < box->count(); ++i)
                names << box->itemText(i);
            QCOMPARE(names, QStringList({"English", "Deutsch", "Français", "Español", "Italiano"}));
            QCOMPARE(box->currentText(), QStringLiteral("English"));
            box->activated(box->findData(QStringLiteral("fr")));
            // This run goes on in its language.
            QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("button4"))->text(),
                     QStringLiteral("Setup COM Port"));
        }
        QCOMPARE(Language::choose(QString(), settings.language()), QStringLiteral("fr"));
        // The next start speaks it, as the program installs it before its window.
        Speaking nextStart(Language::choose(QString(), settings.language()));
        MyForm next(&settings);
        next.button4_Click();
        QCOMPARE(next.findChild<QComboBox *>(QStringLiteral("language"))->currentText(),
                 QStringLiteral("Français"));
    }

    // The setup view's box shows the language this run speaks, though another is remembered
    // for the next start (a --language for this run).
    void setupViewShowsTheLanguageSpoken_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("remembered");
        QTest::newRow("es, none remembered") << "es" << QByteArray();
        QTest::newRow("de, it remembered") << "de" << QByteArray("it");
        QTest::newRow("en, fr remembered") << "en" << QByteArray("fr");
    }
    void setupViewShowsTheLanguageSpoken()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, remembered);
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("handpad.ini")));
        if (!remembered.isEmpty())
            settings.setLanguage(QString::fromLatin1(remembered));
        Speaking speaking(code);
        MyForm form(&settings);
        form.button4_Click();
        auto *box = form.findChild<QComboBox *>(QStringLiteral("language"));
        QVERIFY(box);
        QCOMPARE(box->currentText(), Phrasebook::nativeName(code));
        QCOMPARE(box->currentData().toString(), code);
    }

    // Words that stand side by side or name one thing: told apart where they do different
    // things, the same where they name the same view.
    void wordsThatMustDifferOrAgree_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("first");  // context|source
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        for (const char *code : Translated) {
            // The menu's key back to the status screen, and the status screen's key to the menu.
            QTest::addRow("%s Top, Menu", code) << code << "hp::SoftKey|Top" << "hp::SoftKey|Menu" << false;
        }
        // French names the port of the setup button and of its view's title alike.
        QTest::newRow("fr setup button, view title")
            << "fr" << "hp::MyForm|Setup COM Port" << "hp::MyForm|Serial Port Setup" << true;
    }
    void wordsThatMustDifferOrAgree()
    {
        QFETCH(QString, code);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        Speaking speaking(code);
        const auto said = [](const QString &text) {
            const QByteArray context = text.section(u'|', 0, 0).toLatin1();
            const QByteArray source = text.section(u'|', 1).toLatin1();
            return QCoreApplication::translate(context.constData(), source.constData());
        };
        const QString a = said(first), b = said(second);
        QVERIFY2((a == b) == same, qPrintable(a + " / " + b));
        // "Menü" and "Menu" are one word to a reader.
        if (!same)
            QVERIFY2(a.normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("\\p{M}"))).compare(
                         b.normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("\\p{M}"))),
                         Qt::CaseInsensitive) != 0,
                     qPrintable(a + " / " + b));
    }

    // The status column's words are Handpad's own reading of the mount's bytes: in the
    // window's language, English exactly as written; the start texts as well.
    void statusColumnInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : Phrasebook::languages())
            QTest::newRow(qPrintable(code)) << code;
    }
    void statusColumnInTheWindowsLanguage()
    {
        QFETCH(QString, code);
        Speaking speaking(code);
        FormFixture fx;
        QVERIFY(fx.start());
        const auto shown = [&] {
            QStringList out;
            for (const char *name : {"lblTracking", "lblSlewMode", "lblTrackingSpeed", "lblDidplayedCoordinates"})
                out << fx.child<QLabel>(name)->text();
            return out;
        };
        const auto said = [](const QStringList &words) {
            QStringList out;
            for (const QString &w : words)
                out << QCoreApplication::translate("hp::StatusWords", w.toLatin1().constData());
            return out;
        };
        const QStringList start{"OFF", "Speed", "Sidereal (Auto)", "Telescope"};
        QCOMPARE(shown(), said(start));
        QVERIFY(fx.screen(status("RA 05h35m17s", "DEC -05d23m28s", "", 249, 1, 3, 1, 4)));
        const QStringList decoded{"ON", "SPEED", "Sidereal", "TELESCOPE"};
        QCOMPARE(shown(), said(decoded));
        if (code == QLatin1String("en")) {
            QCOMPARE(shown(), decoded);
        } else {
            // These have words of their own in every other language.
            for (int i = 0; i < decoded.size(); ++i)
                QVERIFY2(shown()[i] != decoded[i], qPrintable(shown()[i]));
        }
        // Every word the column can show has a word in this language, none of them empty.
        for (const char *word : StatusWords::All)
            QVERIFY2(!QCoreApplication::translate(StatusWords::Context, word).isEmpty(), word);
    }

    // In every language, every caption of every view and entry panel shows whole, on an 800 x 480
    // panel, at the smallest size one can choose, the usual and a large one.
    void captionsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("screen");
        // The view, the screen that sets its soft keys, and the row's name for it.
        struct View {
            const char *button;
            QByteArray screen;
            const char *name;
        };
        const View views[] = {
            {"button5", QByteArray(), "handpad"},
            {"button4", QByteArray(), "setup"},
            {"button3", QByteArray(), "about"},
            {"button5", menu({"Select Item", "Telescope Align", "Setup Mode", "Utilities"}, 1), "menu"},
            {"button5", yesNo("Park the mount?", "1 = Yes  2 = No"), "yes/no"},
            {"button5", status("Tracking", "RA 05h35m DEC +22d01", "Local 21:04", 42, 1, 1, 1, 0),
             "status, speed"},
            {"button5", status("Tracking", "RA 05h35m DEC +22d01", "Local 21:04", 42, 1, 1, 2, 0),
             "status, step"},
            {"button5", entry('3'), "entry 3"},
            {"button5", entry('4'), "entry 4"},
            {"button5", entry('9'), "entry 9"},
            {"button5", entry('7'), "entry 7"},
            {"button5", entry('8'), "entry 8"},
        };
        // The smallest: the size a first start picks on an 800 x 480 panel with a task bar.
        const double panel = Scaler::fitFactor(QSize(MyForm::Width, MyForm::Height), QSize(800, 440));
        for (const QString &code : Phrasebook::languages())
            for (double scale : {panel, 0.75, 1.0, 1.5})
                for (const View &v : views)
                    QTest::addRow("%s %d %% %s", qPrintable(code), int(scale * 100), v.name)
                        << code << scale << QString::fromLatin1(v.button) << v.screen;
    }
    void captionsFitInEveryLanguage()
    {
        QFETCH(QString, code);
        QFETCH(double, scale);
        QFETCH(QString, view);
        QFETCH(QByteArray, screen);
        Speaking speaking(code);
        FormFixture fx;
        QVERIFY(fx.start());
        fx.form->applyScale(scale);
        if (!screen.isEmpty())
            QVERIFY(fx.screen(screen));
        fx.click(view.toLatin1().constData());
        const QStringList faults = captions::captionFaults(fx.form.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A refused entry is told in the window's language; in every one nothing goes on the line,
    // and the entry put right sends the same frame.
    void refusalsInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : Phrasebook::languages())
            QTest::newRow(qPrintable(code)) << code;
    }
    void refusalsInTheWindowsLanguage()
    {
        QFETCH(QString, code);
        Speaking speaking(code);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('7')));
        QVERIFY(fill(fx, replaced(BackyardFields, QStringLiteral("textBox19=200"))));
        QVERIFY(fx.messages.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
        const QString header = QCoreApplication::translate(
            "hp::EntryChecks", "Please remove following Data Error(s)\r\n");
        const QString line = QCoreApplication::translate("hp::EntryChecks", "Lon Deg (0 - 180)\r\n");
        QCOMPARE(fx.messages, QStringList{header + line});
        QVERIFY(code == QLatin1String("en") || !fx.messages.first().startsWith(QLatin1String("Please")));
        QCOMPARE(fx.nothingWritten(), QByteArray());
        fx.messages.clear();
        QVERIFY(fill(fx, replaced(BackyardFields, QStringLiteral("textBox19=71"))));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
        QCOMPARE(fx.messages, QStringList());
        QCOMPARE(fx.written(Backyard.size()), Backyard);
    }

    // The window speaks German; the mount's screen is shown as the mount sent it.
    void mountScreensAsSent()
    {
        Speaking speaking(QStringLiteral("de"));
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(menu({"Select Item", "Telescope Align", "Setup Mode", "Utilities"}, 1)));
        QVERIFY(fx.child<QTextEdit>("richTxtRx")->toPlainText().contains(QLatin1String("Telescope Align")));
        QCOMPARE(fx.child<QPushButton>("button4")->text(),
                 QCoreApplication::translate("hp::MyForm", "Setup COM Port"));
        QVERIFY(fx.child<QPushButton>("button4")->text() != QLatin1String("Setup COM Port"));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
