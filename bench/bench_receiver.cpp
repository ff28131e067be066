// The frame receiver and the screen decoders, no window: a long stream of mixed screens cut into
// random pieces, fed as reads from the port would feed it. Target: at least 1000 times the line
// rate. `--iterations 1 --frames 2000` keeps a run short enough for valgrind.
#include "benchsupport.h"

#include "link/framereceiver.h"
#include "screen/decoders.h"
#include "sim/screenframes.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// An offset and length into the stream rather than a copy of its bytes, so a list of pieces is
// valid only with the stream it was cut for.
struct Piece {
    qsizetype offset;
    qsizetype size;
};

// Mostly status screens, as a mount sends them, with menus, questions and entry screens between.
QByteArray mixedStream(int frames, std::mt19937 &random, int *decodable)
{
    using namespace hp::sim;
    QByteArray stream;
    *decodable = 0;
    // One draw from 0 to 99 picks the kind, and the bounds below are running totals: 60 % status,
    // 25 % menu, 3 % yes/no, 3 % coordinates, 2 % each for the two catalogue, the location and the
    // date screens, 1 % without text. A draw of 86 passes 60 and 85 and gives a yes/no screen.
    std::uniform_int_distribution<int> kind(0, 99);
    for (int n = 0; n < frames; ++n) {
        // The frame's number goes into the status, menu and catalogue texts, so that neighbouring
        // screens of one kind still differ.
        const QString tag = QString::number(n);
        const int k = kind(random);
        QByteArray frame;
        if (k < 60) {
            StatusContent s;
            s.line1 = QStringLiteral("RA  05h34m%1s").arg(n % 60, 2, 10, QLatin1Char('0'));
            s.line2 = QStringLiteral("DEC +22°00'%1\"  frame %2").arg(n % 60).arg(tag);
            s.line3 = QStringLiteral("Tracking");
            s.slewDirection = std::uint8_t(n % 5);
            s.slewMode = std::uint8_t(1 + n % 2);
            frame = statusScreen(s);
        } else if (k < 85) {
            // The last argument cycles through 1 to 4, within the four entries given: frame 5
            // passes 2.
            frame = menuScreen({QStringLiteral("Align"), QStringLiteral("Goto ") + tag,
                                QStringLiteral("Setup"), QStringLiteral("Utilities")},
                               1 + n % 4);
        } else if (k < 88) {
            frame = yesNoScreen(QStringLiteral("Park the mount?"), QStringLiteral("Yes / No"));
        } else if (k < 91) {
            frame = coordinatesEntryScreen(QStringLiteral("Enter target"),
                                           QStringLiteral("RA  hh mm ss"),
                                           QStringLiteral("DEC sdd mm ss"));
        } else if (k < 93) {
            frame = catalogue4EntryScreen(QStringLiteral("Catalogue number"), tag);
        } else if (k < 95) {
            frame = catalogue3EntryScreen(QStringLiteral("Catalogue number"), tag);
        } else if (k < 97) {
            frame = locationEntryScreen({QStringLiteral("Site"), QStringLiteral("Zone"),
                                         QStringLiteral("Longitude"), QStringLiteral("Latitude"),
                                         QStringLiteral("Horizon")});
        } else if (k < 99) {
            frame = dateTimeEntryScreen(QStringLiteral("Date and time"),
                                        QStringLiteral("dd mm yyyy hh mm ss"));
        } else {
            frame = noTextScreen();
        }
        stream += frame;
        // Each kind counts, the one without text included, so main's check holds only if
        // decodeScreen returns a result for every frame built here.
        ++*decodable;
    }
    return stream;
}

// Cuts the range into adjoining pieces with no gap or overlap, taking no account of where frames
// begin. With total 100 and draws of 64 and 50 the result is {0, 64} and {64, 36}, the last one
// trimmed to fit. maxPiece must be at least 1, which main ensures: the distribution needs an
// ordered range, and a size of 0 would never advance the loop.
std::vector<Piece> randomPieces(qsizetype total, int maxPiece, std::mt19937 &random)
{
    std::vector<Piece> pieces;
    std::uniform_int_distribution<int> size(1, maxPiece);
    for (qsizetype at = 0; at < total;) {
        const qsizetype n = std::min<qsizetype>(size(random), total - at);
        pieces.push_back({at, n});
        at += n;
    }
    return pieces;
}

// CPU time of this thread: unlike the wall clock, it does not count the time that other work on
// the machine took the core away.
double threadCpuSeconds()
{
    // Zeroed first, so a failed clock call yields 0 rather than garbage.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Run {
    double seconds = 0;    // wall
    double cpuSeconds = 0; // this thread's CPU
    qint64 bytes = 0;
    qint64 frames = 0;
    qint64 decoded = 0;
    qint64 dropped = 0;
    qint64 checksum = 0; // keeps the decoding from being optimised away
};

// Sends the whole stream through one receiver, iterations times over. The receiver is kept between
// passes, so it sees one unbroken stream, and its dropped count covers all passes.
Run feedAll(const QByteArray &stream, const std::vector<Piece> &pieces, int iterations,
            bool decode)
{
    Run run;
    hp::FrameReceiver receiver([&](const hp::ReceivedFrame &frame) {
        ++run.frames;
        // Without decoding the callback does next to nothing, so the gap between the two kinds of
        // run is the cost of decodeScreen.
        if (!decode) {
            run.checksum += frame.end_index;
            return;
        }
        // A frame is counted before this test, so one that gives no update shows up as decoded
        // falling short of frames.
        if (const auto update = hp::decodeScreen(frame)) {
            ++run.decoded;
            run.checksum += update->btnMode + (update->displayText ? update->displayText->size() : 0)
                    + qint64(update->formats.size());
        }
    });
    // The clocks start after the receiver is built, which keeps its construction out of the
    // figures.
    const auto start = Clock::now();
    const double cpuStart = threadCpuSeconds();
    for (int i = 0; i < iterations; ++i)
        for (const Piece &p : pieces)
            receiver.feed(stream.constData() + p.offset, p.size);
    run.cpuSeconds = threadCpuSeconds() - cpuStart;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Worked out, not counted: the pieces cover the stream exactly once per pass. The cast comes
    // first so that the product is formed in 64 bits.
    run.bytes = qint64(stream.size()) * iterations;
    run.dropped = receiver.framesDropped();
    return run;
}

// Rates per CPU second; the wall-clock multiple beside it shows what other work cost.
void report(const char *what, const Run &run)
{
    const double rate = double(run.bytes) / run.cpuSeconds;
    std::printf("%-24s %8.1f MB/s %11.0f frames/s %8.0f x line rate per CPU second"
                " (%lld bytes, %.3f s CPU; by the wall clock %.3f s, %.0f x)\n",
                what, rate / 1e6, double(run.frames) / run.cpuSeconds,
                rate / hp::bench::LineBytesPerSecond, static_cast<long long>(run.bytes),
                run.cpuSeconds, run.seconds,
                double(run.bytes) / run.seconds / hp::bench::LineBytesPerSecond);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Frame receiver and decoders throughput."));
    parser.addHelpOption();
    const QCommandLineOption iterationsOption(
            QStringLiteral("iterations"),
            QStringLiteral("Passes over the stream (default: as many as fill about 3 s)."),
            QStringLiteral("N"));
    const QCommandLineOption framesOption(QStringLiteral("frames"),
                                          QStringLiteral("Frames in the stream (default 20000)."),
                                          QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption pieceOption(QStringLiteral("max-piece"),
                                         QStringLiteral("Largest read, in bytes (default 64)."),
                                         QStringLiteral("N"), QStringLiteral("64"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Random seed."),
                                        QStringLiteral("N"), QStringLiteral("7"));
    parser.addOptions({iterationsOption, framesOption, pieceOption, seedOption});
    parser.process(app);

    const int frames = std::max(1, parser.value(framesOption).toInt());
    const int maxPiece = std::max(1, parser.value(pieceOption).toInt());
    // One generator serves the stream first and the cuts after it, so the order of the two calls
    // matters: the same seed, frame count and largest piece repeat the same run.
    std::mt19937 random(parser.value(seedOption).toUInt());

    int decodable = 0;
    const QByteArray stream = mixedStream(frames, random, &decodable);
    const std::vector<Piece> pieces = randomPieces(stream.size(), maxPiece, random);

    // An option left out reads as an empty string, which converts to 0 and leads to calibration,
    // as do zero and negative numbers.
    int iterations = parser.value(iterationsOption).toInt();
    if (iterations <= 0) {
        // Calibrate on one pass, then aim at about 3 s for the decoded run.
        const Run probe = feedAll(stream, pieces, 1, true);
        // A probe of 0.5 s gives 6 passes; one of 4 s gives 0.75, cut to 0 and raised to 1. The
        // floor of 1e-6 prevents division by zero.
        iterations = std::max(1, int(3.0 / std::max(probe.cpuSeconds, 1e-6)));
    }

    hp::bench::printMachine();
    std::printf("stream: %d frames, %lld bytes, %zu reads of 1..%d bytes, %d passes\n", frames,
                static_cast<long long>(stream.size()), pieces.size(), maxPiece, iterations);

    // Both runs get the same bytes, cuts and passes, so their results can be compared directly.
    const Run bare = feedAll(stream, pieces, iterations, false);
    const Run full = feedAll(stream, pieces, iterations, true);
    report("receiver alone", bare);
    report("receiver + decodeScreen", full);

    const qint64 expected = qint64(decodable) * iterations;
    // bare.decoded is left out because it stays 0 when decoding is off.
    const bool intact = bare.frames == expected && full.frames == expected
            && full.decoded == expected && bare.dropped == 0 && full.dropped == 0;
    std::printf("frames delivered %lld, decoded %lld, dropped %lld of %lld sent: %s\n",
                static_cast<long long>(full.frames), static_cast<long long>(full.decoded),
                static_cast<long long>(full.dropped), static_cast<long long>(expected),
                intact ? "none lost" : "FRAMES LOST");
    // Judged on CPU time with decoding included; 1000 times the line rate is 23.04 MB per CPU
    // second.
    const double multiple = double(full.bytes) / full.cpuSeconds / hp::bench::LineBytesPerSecond;
    std::printf("target: receiver + decoders at least 1000 x line rate (23040 bytes/s): %.0f x, %s\n",
                multiple, hp::bench::verdict(multiple >= 1000));
    // Printing the sums gives them a visible use, without which the work behind them could be
    // dropped.
    std::printf("(checksum %lld)\n", static_cast<long long>(bare.checksum + full.checksum));
    // The exit code reflects only whether frames were lost; the speed verdict is just printed.
    return intact ? 0 : 1;
}
