// From a key press reaching the window to its 4 bytes readable on the pseudo-terminal's master:
// the keyboard hook, the key command, the frame and the serial write, as the program runs them.
// Target: median under 1 ms (the 95th percentile is printed beside it).
#include "benchsupport.h"

#include "app/myform.h"
#include "link/pty.h"
#include "sim/screenframes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Waits for exactly count bytes on the master; false after timeoutMs.
bool readExactly(int fd, int count, int timeoutMs, QByteArray *got)
{
    // The caller reuses one array, so bytes left from the previous key press must go first.
    got->clear();
    // One deadline covers the whole frame: if 2 bytes come after 900 ms of a 1000 ms limit, the
    // other 2 have about 100 ms left.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (got->size() < count) {
        pollfd p{fd, POLLIN, 0};
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     deadline - Clock::now()).count());
        // No Qt events are handled while this waits, so what the main thread has to send must
        // already have gone out during keyClick.
        if (left < 0 || ::poll(&p, 1, std::max(left, 0)) <= 0)
            return false;
        char buffer[64];
        // Asks only for the bytes still missing, so the start of a following frame stays on the
        // line for the next call.
        const ssize_t n = ::read(fd, buffer, size_t(count - got->size()));
        if (n > 0)
            got->append(buffer, int(n));
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    hp::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Key press to its bytes on the line."));
    parser.addHelpOption();
    const QCommandLineOption samplesOption(QStringLiteral("samples"),
                                           QStringLiteral("Key presses (default 2000)."),
                                           QStringLiteral("N"), QStringLiteral("2000"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("Write every sample (ms) to FILE."),
                                        QStringLiteral("FILE"));
    parser.addOptions({samplesOption, dataOption});
    parser.process(app);
    const int count = std::max(1, parser.value(samplesOption).toInt());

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
    // Fatal here, unlike a mere warning, because the measurement depends on the window taking key
    // presses.
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 2;
    }
    if (!hp::bench::openPort(form, pty.slavePath(), messages))
        return 2;
    // The arrow keys speak on the status screen.
    hp::sim::StatusContent status;
    status.line1 = QStringLiteral("RA  05h34m31s");
    // Comparing with 0 is enough, as this is the first frame written to the line.
    if (!pty.writeMaster(hp::sim::statusScreen(status))
        || !QTest::qWaitFor([&] { return form.connection().framesReceived() > 0; }, 2000)) {
        std::fprintf(stderr, "the status screen did not arrive\n");
        return 2;
    }

    const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    std::vector<double> samples;
    int failures = 0;
    QByteArray got;
    // Adding 100 keeps the index from going negative: n = -100 gives key 0, n = -99 gives key 1,
    // and n = 0 gives key 0 again.
    for (int n = -100; n < count; ++n) { // the first 100 warm up
        // The clock starts before keyClick, which delivers both press and release before it
        // returns, so handling the release is part of the sample.
        const auto pressed = Clock::now();
        QTest::keyClick(&form, keys[(n + 100) % 4]);
        const bool whole = readExactly(pty.masterFd(), 4, 1000, &got);
        const auto readable = Clock::now();
        // The length is tested first because front and back need a non-empty array. The casts
        // matter where char is signed: there byte 250 reads as -6 and would not equal 250.
        if (!whole || std::uint8_t(got.front()) != 250 || std::uint8_t(got.back()) != 251) {
            // Failures in the warm-up count as well, although its times are not kept.
            ++failures;
            continue;
        }
        if (n >= 0)
            samples.push_back(std::chrono::duration<double, std::milli>(readable - pressed).count());
        // Queued work such as repaints runs here, between two samples and outside the timed span.
        QCoreApplication::processEvents();
    }

    if (parser.isSet(dataOption)) {
        // Times go out one per line in the order of the presses. If the file cannot be opened, the
        // results are still printed.
        if (FILE *f = std::fopen(qPrintable(parser.value(dataOption)), "w")) {
            for (double s : samples)
                std::fprintf(f, "%.4f\n", s);
            std::fclose(f);
        }
    }
    using hp::bench::percentile;
    hp::bench::printMachine();
    const double median = percentile(samples, 0.5), p95 = percentile(samples, 0.95);
    std::printf("key press -> 4 bytes read on the master: n=%zu, median %.3f ms, p95 %.3f ms, "
                "max %.3f ms%s\n",
                samples.size(), median, p95, percentile(samples, 1.0),
                failures ? qPrintable(QStringLiteral(" (%1 failed)").arg(failures)) : "");
    // The target needs both a median under 1 ms and no failures: 0.4 ms with one failed press does
    // not meet it.
    std::printf("target: key press to its bytes median under 1 ms: %.3f ms (p95 %.3f ms), %s\n",
                median, p95, hp::bench::verdict(median < 1.0 && failures == 0));
    // The exit code reflects failed presses only; a median of 1.5 ms without failures still
    // returns 0.
    return failures ? 1 : 0;
}
