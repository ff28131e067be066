// The port open and the line silent: how often does Handpad's process wake? Counts the event
// loop's wake-ups (QAbstractEventDispatcher::awake), the timer events and whom they were for,
// and the context switches of every thread (/proc/self/task/*/status).
// Target: no periodic wake-ups.
#include "benchsupport.h"

#include "app/myform.h"
#include "link/pty.h"
#include "sim/screenframes.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Timer events by receiver, while counting is on.
class TimerCount : public QObject
{
public:
    // The filter stays installed for the whole run, so this flag is what limits the counts to the
    // silent time: sitQuiet raises it just before its loop starts and lowers it as soon as the
    // loop returns.
    bool counting = false;
    QMap<QString, int> byReceiver;
    int total = 0;

protected:
    // Installed on the application object, it sees an event before the receiver does. It only
    // counts: the base class returns false, so the event still reaches its receiver and the
    // program behaves as it would without the filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Timer) {
            ++total;
            // The key is the class name, with the object name in quotes when there is one, such as
            // QTimer "the benchmark's own end". The blink lookup in report uses a bare class name,
            // so it finds only receivers without an object name.
            const QString name = watched->objectName().isEmpty()
                    ? QString::fromLatin1(watched->metaObject()->className())
                    : QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(
                                                              watched->metaObject()->className()),
                                                      watched->objectName());
            ++byReceiver[name];
        }
        return QObject::eventFilter(watched, event);
    }
};

// What one silent spell cost. The figures are differences or counts over that spell, except
// switches.threads, which is the number of threads at its end.
struct Quiet {
    double seconds = 0;
    long long wakeups = 0;
    hp::bench::ContextSwitches switches;
    int timers = 0;
    QMap<QString, int> byReceiver;
    double cpu = 0;
};

// Runs a nested event loop for the given seconds and returns what happened meanwhile. The caller
// must let the screen settle first, since leftover work would be counted too.
Quiet sitQuiet(int seconds, TimerCount &timers)
{
    long long wakeups = 0;
    // The lambda holds a reference to the local counter and has no receiver object to end its
    // life, so the connection must be cut before this function returns.
    const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                             &QAbstractEventDispatcher::awake,
                                             [&wakeups] { ++wakeups; });
    timers.byReceiver.clear();
    timers.total = 0;
    QEventLoop loop;
    QTimer end;
    end.setTimerType(Qt::PreciseTimer); // a coarse timer may end the quiet time 5 % early
    end.setSingleShot(true);
    // The name sets this timer apart from the program's own timers in the list by receiver.
    end.setObjectName(QStringLiteral("the benchmark's own end"));
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);

    const auto before = hp::bench::contextSwitches();
    const double cpu0 = hp::bench::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    timers.counting = true;
    // With 5 seconds the timer fires once after 5000 ms and quits the loop, so a quiet run still
    // holds one timer event.
    end.start(seconds * 1000);
    loop.exec();
    timers.counting = false;
    Quiet q;
    q.seconds = double(wall.nsecsElapsed()) / 1e9;
    q.cpu = hp::bench::cpuSeconds() - cpu0;
    const auto after = hp::bench::contextSwitches();
    q.switches.voluntary = after.voluntary - before.voluntary;
    q.switches.involuntary = after.involuntary - before.involuntary;
    q.switches.threads = after.threads;
    q.wakeups = wakeups;
    q.timers = timers.total;
    q.byReceiver = timers.byReceiver;
    QObject::disconnect(connection);
    return q;
}

// Timer events from a focused field's text cursor blinking: a desktop setting
// (QStyleHints::cursorFlashTime), not the link's doing, so counted apart.
constexpr const char *CursorBlink = "QWidgetLineControl";

bool report(const char *what, const Quiet &q)
{
    std::printf("%s: %.1f s silent; event-loop wake-ups %lld (%.2f/s); timer events %d (%.2f/s); "
                "context switches %lld voluntary + %lld involuntary over %d threads (%.2f/s); "
                "CPU %.4f s\n",
                what, q.seconds, q.wakeups, double(q.wakeups) / q.seconds, q.timers,
                double(q.timers) / q.seconds, q.switches.voluntary, q.switches.involuntary,
                q.switches.threads, double(q.switches.total()) / q.seconds, q.cpu);
    for (auto it = q.byReceiver.cbegin(); it != q.byReceiver.cend(); ++it)
        std::printf("    timer events for %s: %d\n", qPrintable(it.key()), it.value());
    // The loop's own end timer wakes it once; anything beyond a handful is periodic.
    const int blinks = q.byReceiver.value(QLatin1String(CursorBlink));
    // The one timer event allowed is the loop's own end. Example: 11 timer events with 10 blinks
    // leave 1, which passes; 2 left would fail. Wake-ups are held to 3 only when nothing blinks,
    // because the blinks wake the loop themselves.
    const bool quiet = q.timers - blinks <= 1 && (blinks > 0 || q.wakeups <= 3);
    if (blinks > 0)
        std::printf("    the text cursor blinked %d times (%.2f/s); other timer events: %d\n",
                    blinks, double(blinks) / q.seconds, q.timers - blinks);
    std::printf("    target: no periodic wake-ups%s: %s\n",
                blinks > 0 ? " apart from the text cursor's blink" : "",
                hp::bench::verdict(quiet));
    return quiet;
}

} // namespace

// Returns 0 when both cases were quiet, 1 when one was not, and 2 when the set-up failed or a
// screen did not arrive.
int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    hp::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Wake-ups with the port open and silent."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Silent time per case (default 5)."),
                                           QStringLiteral("N"), QStringLiteral("5"));
    parser.addOptions({secondsOption});
    parser.process(app);
    // Text that is not a number converts to 0 and is raised to 1, as are negative values, so the
    // rates per second have a real time to divide by.
    const int seconds = std::max(1, parser.value(secondsOption).toInt());

    TimerCount timers;
    app.installEventFilter(&timers);

    hp::PtyPair pty;
    if (!pty.open()) {
        std::fprintf(stderr, "no pseudo-terminal: %s\n", qPrintable(pty.errorString()));
        return 2;
    }
    hp::MyForm form;
    QStringList messages;
    form.showMessage = [&messages](const QString &m) { messages << m; };
    form.show();
    form.activateWindow();
    // Only a warning here: the status case needs no focus, and the entry case prints which field
    // has it.
    if (!QTest::qWaitForWindowActive(&form))
        std::fprintf(stderr, "the window did not become active\n");
    if (!hp::bench::openPort(form, pty.slavePath(), messages))
        return 2;

    hp::bench::printMachine();
    bool allQuiet = true;

    // One status screen, as a mount shows on connecting, then silence.
    hp::sim::StatusContent status;
    status.line1 = QStringLiteral("RA  05h34m31s");
    status.line2 = QStringLiteral("DEC +22°00'52\"");
    status.line3 = QStringLiteral("Tracking");
    const auto before = form.connection().framesReceived();
    // A failed write ends this at once. Otherwise qWaitFor keeps the event loop running, so the
    // form can read the frame, until the count passes its earlier value or 2 s are over.
    if (!pty.writeMaster(hp::sim::statusScreen(status))
        || !QTest::qWaitFor([&] { return form.connection().framesReceived() > before; }, 2000)) {
        std::fprintf(stderr, "the status screen did not arrive\n");
        return 2;
    }
    // Gives one-off work set off by the new screen time to finish, so that it is not taken for
    // periodic wake-ups.
    QTest::qWait(300);
    // The measurement stands left of && so that it runs whatever allQuiet holds; the other way
    // round, a failed first case would skip the second.
    allQuiet = report("status screen", sitQuiet(seconds, timers)) && allQuiet;

    // An entry screen: a field has the focus, so its text cursor blinks.
    const auto before2 = form.connection().framesReceived();
    if (!pty.writeMaster(hp::sim::catalogue4EntryScreen(QStringLiteral("Catalogue number"),
                                                        QStringLiteral("----")))
        || !QTest::qWaitFor([&] { return form.connection().framesReceived() > before2; }, 2000)) {
        std::fprintf(stderr, "the entry screen did not arrive\n");
        return 2;
    }
    QTest::qWait(300);
    // With no focused widget, or one of another class, the cast gives null and the line below says
    // so.
    auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    std::printf("entry screen: focus on %s\n",
                focused ? qPrintable(focused->objectName()) : "no line edit");
    allQuiet = report("entry screen, a field focused", sitQuiet(seconds, timers)) && allQuiet;

    if (!messages.isEmpty())
        std::printf("messages shown: %s\n", qPrintable(messages.join(QStringLiteral(" | "))));
    return allQuiet ? 0 : 1;
}
