// Reading the font configuration before the application object changes nothing Qt then finds:
// the same families, the window's faces resolved the same way, the same widths.
#include "look/fontwarmup.h"
#include "look/fonts.h"
#include "support/program.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace hp;

namespace {

// Joins with newlines the number of font families, then for each of three faces the resolved
// family, bold as 0 or 1, and the caption's width in whole pixels. Needs a QApplication, since the
// font database does.
QString fontReport()
{
    QStringList out{QString::number(QFontDatabase::families().size())};
    const QString caption = QStringLiteral("Serial Port Setup 01:23:45");
    for (const QFont &f : {Fonts::sans(9), Fonts::sansBold(12), Fonts::mono(16.8)}) {
        const QFontInfo info(f);
        out << QStringLiteral("%1 %2 %3").arg(info.family()).arg(info.bold()).arg(
                   QFontMetrics(f).horizontalAdvance(caption));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace

class FontWarmupTest : public QObject
{
    Q_OBJECT

private slots:
    void qtFindsWhatItFindsWithout()
    {
        const QString here = fontReport();
        // Two reports could agree on the same fallback font, so the expected families must be
        // named too.
        QVERIFY2(here.contains(QLatin1String(Fonts::SansFamily)), qPrintable(here));
        QVERIFY2(here.contains(QLatin1String(Fonts::MonoFamily)), qPrintable(here));

        // Qt keeps its font database for the whole process, so the comparison needs a second one:
        // this same program, run again.
        QProcess cold;
        program::start(cold, QCoreApplication::applicationFilePath(), {QStringLiteral("--report-cold")});
        QVERIFY(cold.waitForFinished(60000));
        QCOMPARE(cold.exitCode(), 0);
        // Compared exactly, so the child may print nothing but its report, not even a final
        // newline.
        QCOMPARE(here, QString::fromUtf8(cold.readAllStandardOutput()));
    }
};

int main(int argc, char *argv[])
{
    // Must come before FontWarmup is constructed, or the child's report would be warmed as well.
    if (argc > 1 && qstrcmp(argv[1], "--report-cold") == 0) {
        QApplication app(argc, argv);
        std::fputs(qPrintable(fontReport()), stdout);
        return 0;
    }
    // Written out instead of QTEST_MAIN, which would leave no place for this ahead of the
    // application object.
    FontWarmup fonts;
    QApplication app(argc, argv);
    fonts.wait();
    fonts.wait(); // a second wait is a no-op
    FontWarmupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontwarmup.moc"
