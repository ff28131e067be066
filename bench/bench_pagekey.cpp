// A key tapped on the web page, in a real headless Chromium at a phone's size over loopback, to
// its 4 bytes read on the pseudo-terminal's master: the page's script, the socket, the web face,
// the key command and the serial write, as the program runs them.
// The time starts at the page's own timestamp of the tap (a capture-phase listener put in
// through WebDriver: performance.timeOrigin + event.timeStamp) and ends when a thread polling
// the master has read the frame's last byte (CLOCK_REALTIME, the same clock on the same
// machine). WebDriver's own round trip is not in the figure: the taps' times are collected
// afterwards and the i-th tap is matched with the i-th frame.
// Targets: median under 5 ms, 95th percentile under 20 ms.
// Then the page back from another tab after its network went silent meanwhile (a phone that
// slept): from the page's own 'visibilitychange' to the screen sent meanwhile shown live, timed
// on the page's clock. Target: median under 1 s.
#include "websupport.h"

#include "support/frames.h"
#include "tcprelay.h"
#include "webdriver.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

const QString Code = QStringLiteral("5093318274");
constexpr int PhoneWidth = 390; // CSS pixels of a phone held upright
constexpr int PhoneHeight = 844;
constexpr int WarmUpTaps = 10;
// Taps start at least this far apart: no pile-up, and under the page's key rate limit.
constexpr int TapSpacingMs = 80;
const QByteArray UpKey = testframes::raw({250, 'A', 'q', 251});

// Reads the master in its own thread as bytes come, and notes when each frame's end byte was read.
class MasterReader
{
public:
    explicit MasterReader(int fd) : m_fd(fd), m_thread([this] { run(); }) {}
    ~MasterReader()
    {
        m_stop = true;
        m_thread.join();
    }

    int frames() const { return m_count; }
    // Each frame and the time its last byte was read (ms, CLOCK_REALTIME).
    std::vector<std::pair<QByteArray, double>> taken()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }

private:
    void run()
    {
        QByteArray current;
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            const double at = hp::bench::realtimeMs();
            for (ssize_t i = 0; i < n; ++i) {
                current += buffer[i];
                if (std::uint8_t(buffer[i]) == 251) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_frames.emplace_back(current, at);
                    current.clear();
                    ++m_count;
                }
            }
        }
    }

    int m_fd;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::mutex m_mutex;
    std::vector<std::pair<QByteArray, double>> m_frames;
    std::thread m_thread;
};

QJsonValue script(WebDriver &browser, const QString &js)
{
    return browser.call("POST", QStringLiteral("/execute/sync"),
                        {{"script", js}, {"args", QJsonArray{}}});
}

// Away longer than a quiet socket may be trusted on the page's return (its BackQuietMs).
constexpr int AwayMs = 4500;

// Each return's time from the page shown again to the screen sent meanwhile live; empty on a
// failure, told on standard error.
std::vector<double> returns(WebDriver &browser, hp::bench::ServedHandpad &handpad, int count)
{
    TcpRelay network(handpad.port());
    if (!network.listen()
        || !browser.open(QStringLiteral("http://127.0.0.1:%1/?code=%2").arg(network.port()).arg(Code))) {
        std::fprintf(stderr, "returns: the page did not open through the relay: %s\n",
                     qPrintable(browser.error));
        return {};
    }
    const auto shows = [&](const QString &text) {
        return waitUntil([&] {
            return script(browser, QStringLiteral(
                           "return !document.body.classList.contains('notLive') && "
                           "document.getElementById('richTxtRx').textContent.includes('%1')")
                           .arg(text)).toBool();
        }, 40000);
    };
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        const QString before = QStringLiteral("Before %1").arg(i), away = QStringLiteral("Away %1").arg(i);
        if (!handpad.screen(testframes::menu({before, "Vega", "Deneb", "Altair"}, 0)) || !shows(before)
            || script(browser, QStringLiteral(R"(
                   window.benchShown = -1; window.benchLive = -1;
                   document.addEventListener('visibilitychange', () => {
                     if (document.visibilityState === 'visible' && window.benchShown < 0)
                       window.benchShown = performance.now();
                   }, true);
                   new MutationObserver((m, o) => {
                     if (window.benchShown >= 0 && !document.body.classList.contains('notLive')
                         && document.getElementById('richTxtRx').textContent.includes('%1')) {
                       window.benchLive = performance.now(); o.disconnect();
                     }
                   }).observe(document.body, { attributes: true, childList: true, characterData: true, subtree: true });
                   return true;)").arg(away)).isUndefined()) {
            std::fprintf(stderr, "returns: the page did not show its screen: %s\n", qPrintable(browser.error));
            return {};
        }
        const QString page = browser.currentWindow();
        network.cut(false);
        const QString tab = browser.newWindow(QStringLiteral("tab"));
        if (tab.isEmpty() || !browser.switchTo(tab)) {
            std::fprintf(stderr, "returns: no second tab: %s\n", qPrintable(browser.error));
            return {};
        }
        handpad.screen(testframes::menu({away, "Vega", "Deneb", "Altair"}, 0));
        QElapsedTimer gone;
        gone.start();
        waitUntil([&] { return gone.elapsed() >= AwayMs; }, AwayMs + 1000);
        network.restore();
        if (!browser.closeWindow() || !browser.switchTo(page) || !shows(away)) {
            std::fprintf(stderr, "returns: the page was not back live: %s\n", qPrintable(browser.error));
            return {};
        }
        const double shown = script(browser, QStringLiteral("return window.benchShown")).toDouble();
        const double live = script(browser, QStringLiteral("return window.benchLive")).toDouble();
        if (shown < 0 || live < shown) {
            std::fprintf(stderr, "returns: the return was not seen on the page\n");
            return {};
        }
        samples.push_back(live - shown);
    }
    return samples;
}

} // namespace

int main(int argc, char *argv[])
{
    hp::bench::useOffscreenUnlessSet();
    hp::bench::ScratchSettings scratch;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("A key tapped on the page in a real browser to its bytes on the line."));
    parser.addHelpOption();
    const QCommandLineOption tapsOption(QStringLiteral("taps"),
                                        QStringLiteral("Taps measured (default 200)."),
                                        QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption eventOption(
            QStringLiteral("event"),
            QStringLiteral("The page event the tap is timed from: the one its keys act on "
                           "(default click)."),
            QStringLiteral("NAME"), QStringLiteral("click"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("Write every sample (ms) to FILE."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption returnsOption(QStringLiteral("returns"),
                                           QStringLiteral("Returns to the page measured (default 5)."),
                                           QStringLiteral("N"), QStringLiteral("5"));
    parser.addOptions({tapsOption, eventOption, dataOption, returnsOption});
    parser.process(app);
    const int count = std::max(1, parser.value(tapsOption).toInt());
    hp::bench::printMachine();

    WebDriver browser;
    if (!browser.start(PhoneWidth, PhoneHeight)) {
        std::fprintf(stderr, "no browser: %s (scripts/setup installs chromium and chromium-driver)\n",
                     qPrintable(browser.error));
        std::printf("target: page tap to its bytes median under 5 ms: no browser, NOT MET\n");
        return 2;
    }
    hp::bench::ServedHandpad handpad;
    if (!handpad.start(Code))
        return 2;
    const QString url = QStringLiteral("http://127.0.0.1:%1/?code=%2").arg(handpad.port()).arg(Code);
    if (!browser.open(url) || !waitUntil([&] { return handpad.web->pageCount() == 1; }, 20000)) {
        std::fprintf(stderr, "the page was not admitted: %s\n", qPrintable(browser.error));
        return 2;
    }
    // The up key sends its frame on a menu screen.
    if (!handpad.screen(testframes::menu({"Go to coordinates", "Catalogues", "Tracking",
                                          "Park the mount"}, 2))
        || !waitUntil([&] {
               return browser.text(browser.element(QStringLiteral("#richTxtRx")))
                       .contains(QStringLiteral("Go to coordinates"));
           }, 20000)) {
        std::fprintf(stderr, "the menu did not show on the page\n");
        return 2;
    }
    const QString up = browser.element(QStringLiteral("#btnUp"));
    const QString event = parser.value(eventOption);
    if (up.isEmpty()
        || script(browser, QStringLiteral(
                   "document.addEventListener('%1', e => { if (e.target.closest('button')) "
                   "(window.benchTaps ||= []).push(performance.timeOrigin + e.timeStamp); }, true);")
                   .arg(event)).isUndefined()) {
        std::fprintf(stderr, "cannot listen on the page: %s\n", qPrintable(browser.error));
        return 2;
    }

    MasterReader reader(handpad.pty.masterFd());
    const int total = WarmUpTaps + count;
    int lost = 0;
    QElapsedTimer spacing;
    for (int i = 0; i < total; ++i) {
        if (spacing.isValid())
            waitUntil([&] { return spacing.elapsed() >= TapSpacingMs; }, TapSpacingMs);
        spacing.start();
        if (!browser.click(up)) {
            std::fprintf(stderr, "the tap failed: %s\n", qPrintable(browser.error));
            return 2;
        }
        if (!waitUntil([&] { return reader.frames() > i - lost; }, 2000))
            ++lost;
    }
    waitUntil([] { return false; }, 200); // a late frame still comes in

    const QJsonArray taps = script(browser, QStringLiteral("return window.benchTaps || [];")).toArray();
    // Are the page's clock and ours the same? The page's now lies between ours before and after.
    const double before = hp::bench::realtimeMs();
    const double pageNow =
            script(browser, QStringLiteral("return performance.timeOrigin + performance.now();"))
                    .toDouble();
    const double after = hp::bench::realtimeMs();
    const auto frames = reader.taken();

    bool matched = int(taps.size()) == total && int(frames.size()) == total;
    std::vector<double> samples;
    for (int i = WarmUpTaps; matched && i < total; ++i) {
        if (frames[std::size_t(i)].first != UpKey) {
            matched = false;
            break;
        }
        samples.push_back(frames[std::size_t(i)].second - taps[i].toDouble());
    }
    if (parser.isSet(dataOption)) {
        if (FILE *f = std::fopen(qPrintable(parser.value(dataOption)), "w")) {
            for (double s : samples)
                std::fprintf(f, "%.4f\n", s);
            std::fclose(f);
        }
    }

    using hp::bench::percentile;
    const bool clockAgrees = pageNow >= before - 1.0 && pageNow <= after + 1.0;
    std::printf("browser: headless Chromium %dx%d under WebDriver, page on 127.0.0.1:%u, taps on "
                "#btnUp (menu screen), timed from the page's '%s' event, %d ms apart\n",
                PhoneWidth, PhoneHeight, handpad.port(), qPrintable(event), TapSpacingMs);
    std::printf("clocks: the page's now %.3f ms after ours before the call and %.3f ms before ours "
                "after it (%s)\n",
                pageNow - before, after - pageNow, clockAgrees ? "one clock" : "DIFFER");
    std::printf("taps %d (+%d warm-up), times from the page %lld, frames on the line %zu, "
                "no frame within 2 s %d\n",
                count, WarmUpTaps, static_cast<long long>(taps.size()), frames.size(), lost);
    if (!matched) {
        std::printf("target: page tap to its bytes median under 5 ms: taps and frames do not "
                    "match, NOT MET\n");
        return 1;
    }
    const double median = percentile(samples, 0.5), p95 = percentile(samples, 0.95);
    std::printf("page tap -> 4 bytes read on the master: n=%zu, min %.3f ms, median %.3f ms, "
                "p95 %.3f ms, max %.3f ms\n",
                samples.size(), percentile(samples, 0.0), median, p95, percentile(samples, 1.0));
    std::printf("target: page tap to its bytes median under 5 ms: %.3f ms, %s\n", median,
                hp::bench::verdict(median < 5.0 && clockAgrees));
    std::printf("target: page tap to its bytes p95 under 20 ms: %.3f ms, %s\n", p95,
                hp::bench::verdict(p95 < 20.0 && clockAgrees));

    const int backs = std::max(1, parser.value(returnsOption).toInt());
    std::vector<double> back = returns(browser, handpad, backs);
    const bool backMet = !back.empty() && percentile(back, 0.5) < 1000.0;
    if (back.empty()) {
        std::printf("target: page back live after a return median under 1 s: no figure, NOT MET\n");
    } else {
        std::printf("page back from another tab after %d ms away with its network silent -> the "
                    "screen sent meanwhile live: n=%zu, min %.1f ms, median %.1f ms, max %.1f ms\n",
                    AwayMs, back.size(), percentile(back, 0.0), percentile(back, 0.5),
                    percentile(back, 1.0));
        std::printf("target: page back live after a return median under 1 s: %.1f ms, %s\n",
                    percentile(back, 0.5), hp::bench::verdict(backMet));
    }
    return median < 5.0 && p95 < 20.0 && clockAgrees && backMet ? 0 : 1;
}
