// The simulated mount as a peer: its controller logic on its own (with a clock of our own), and
// the whole mount over a real pseudo-terminal or a loopback TCP port, read and written as
// Handpad would.

#include "link/envelope.h"
#include "link/framereceiver.h"
#include "link/networkparts.h"
#include "link/pty.h"
#include "link/tcpaddress.h"
#include "screen/decoders.h"
#include "sim/simlistener.h"
#include "sim/simulatedmount.h"
#include "sim/tcpsimlistener.h"
#include "support/freeport.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <deque>
#include <map>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace hp;

namespace {

using Keys = QList<KeyCode>;

// Upper limit in milliseconds for a single wait on a frame, a signal or a poll. It is a limit and
// not a delay, so a passing test does not sit it out.
constexpr int WaitMs = 30000;

// Whole frame length by screen code, with the start and end bytes counted. Peer::onFrame compares
// it with end_index + 1, so a '3' screen has to end at index 77. A code without an entry here is
// recorded as a bad frame.
const std::map<char, int> ScreenLength = {{'1', 4},  {'2', 85}, {'3', 78}, {'4', 34}, {'5', 62},
                                          {'7', 95}, {'8', 62}, {'9', 34}, {'A', 100}};

// A frame that does not decode gives a default-constructed update, so callers can compare fields
// at once without unwrapping an optional.
ScreenUpdate decode(const ReceivedFrame &frame)
{
    const auto update = decodeScreen(frame);
    return update ? *update : ScreenUpdate{};
}

// Uses a fresh receiver for each call, so nothing is carried over from earlier bytes. If the bytes
// hold several frames the last one counts; if they hold no complete frame the result is a default
// update.
ScreenUpdate decode(const QByteArray &bytes)
{
    std::optional<ReceivedFrame> last;
    FrameReceiver receiver([&](const ReceivedFrame &f) { last = f; });
    receiver.feed(bytes);
    return last ? decode(*last) : ScreenUpdate{};
}

// Index 0 holds the start marker and index 1 the frame type, so the screen code is at index 2.
char codeOf(const ReceivedFrame &frame)
{
    return char(frame.Rxarray[2]);
}

// The highlighted menu line's text, or "" when no line is highlighted.
QString selectedText(const ScreenUpdate &u)
{
    // The format ranges count 21 positions a line while the text has one character more for each
    // line, so the start is moved by the number of lines before it: a range from 42 (third line)
    // begins at 42 + 2 = 44 in the text. The padding is trimmed off.
    for (const LineFormat &f : u.formats)
        if (f.highlighted)
            return u.displayText->mid(f.from + (f.from / 21), f.to - f.from).trimmed();
    return QString();
}

int selectedLine(const ScreenUpdate &u)
{
    for (const LineFormat &f : u.formats)
        if (f.highlighted)
            return f.from / 21 + 1;
    return 0;
}

// Signed arc seconds of the status screen's "DEC +dd°mm'ss"" (or -1e9 when absent).
int decSeconds(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("DEC ([+-])(\\d\\d)\u00B0(\\d\\d)'(\\d\\d)\""));
    const auto m = re.match(text);
    // The value for "absent" lies far below any real declination (90 degrees are 324000 arc
    // seconds), so it cannot be mistaken for a reading.
    if (!m.hasMatch())
        return -1000000000;
    // The sign is captured apart from the digits and applied to the whole sum, so -00°30'00" gives
    // -1800 and does not lose its sign. -05°23'28" gives -(18000 + 1380 + 28) = -19408.
    const int v = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60 + m.captured(4).toInt();
    return m.captured(1) == QLatin1String("-") ? -v : v;
}

// Seconds of time, not of arc: 05h35m17s gives 18000 + 2100 + 17 = 20117. A real reading is at
// least 0, which leaves -1 free to mean that the text shows no RA.
int raSeconds(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("RA (\\d\\d)h(\\d\\d)m(\\d\\d)s"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
}

// Takes ints so that marker values such as 250 and 251 can stand beside character literals; in a
// list of char they would be narrowing conversions.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(std::uint8_t(v)));
    return out;
}

// A loopback TCP connection to port, non-blocking, with its own port in *localPort; -1 when
// nobody listens there.
int connectLoopback(quint16 port, quint16 *localPort = nullptr)
{
    // The socket stays blocking until it is connected, so the result of connect() is final when it
    // returns. On the loopback the kernel completes the connection for a listening port before the
    // mount has accepted it, so the event loop need not run in here.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The test of fd comes first, so connect() is not tried on a failed socket. Both failures end
    // here, and a descriptor that did open is closed before -1 is returned.
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    // The same structure is now filled with this end's address. The socket was not bound, so the
    // system picked the port, and the tests need it to recognise the name that the mount reports
    // for this client.
    socklen_t size = sizeof address;
    if (localPort && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
        *localPort = ntohs(address.sin_port);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // The caller owns the descriptor from here on: either a Peer takes it over or the test closes
    // it.
    return fd;
}

// Handpad's side of the line: opens the device by path, as a serial port would (or takes a
// connected socket), and assembles what comes in with the program's own frame receiver.
class Peer
{
public:
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test program, and
    // O_NONBLOCK lets readNow() read until nothing is left. If the open fails the Peer still
    // exists with -1 inside, which isOpen() tells.
    explicit Peer(const QString &path)
        : Peer(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
    }

    // Takes ownership of the descriptor, which must already be non-blocking. The callbacks hold
    // this, so a Peer has to stay where it was built; one that must end early is kept behind a
    // pointer, as in oneClientOverTcp().
    explicit Peer(int fd) : m_fd(fd), m_receiver([this](const ReceivedFrame &f) { onFrame(f); })
    {
        if (m_fd >= 0) {
            m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readNow(); });
        }
    }

    ~Peer()
    {
        // The notifier goes before the descriptor is closed, so it does not watch a number that is
        // closed or already in use for something else.
        m_notifier.reset();
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // Goes on after a short write from where it stopped, and tries again at once on EAGAIN and
    // EINTR; another error ends it without a report. The event loop does not run in here, so an
    // answer can come in only once the caller waits with next().
    void send(const QByteArray &data)
    {
        qsizetype done = 0;
        while (done < data.size()) {
            const ssize_t n = ::write(m_fd, data.constData() + done, size_t(data.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                return;
        }
    }

    // The next frame, waiting for it on the event loop (the mount runs meanwhile).
    std::optional<ReceivedFrame> next(int timeoutMs = WaitMs)
    {
        // Frames are handed out one a call in the order in which they came, including those that
        // arrived during earlier waits. A timeout gives an empty optional, which the tests turn
        // into a failure.
        if (!waitUntil([this] { return !m_frames.empty(); }, timeoutMs))
            return std::nullopt;
        ReceivedFrame f = m_frames.front();
        m_frames.pop_front();
        return f;
    }

    // Drops what has come so far, so that the next frame answers what is sent next.
    void discard()
    {
        // Reading comes before clearing, because bytes may already lie in the kernel's buffer
        // without the notifier having fired. Without it an old frame would turn up later and pass
        // for the answer to the next key.
        readNow();
        m_frames.clear();
    }

    // The newest frame seen, even if next() has handed it out or discard() has dropped it.
    // answer() uses it to know which screen is up.
    std::optional<ReceivedFrame> last() const { return m_last; }
    const QStringList &badFrames() const { return m_bad; }
    qsizetype dropped() const { return m_receiver.framesDropped(); }


private:
    // Reads until there is nothing more, and treats "no data yet", end of file and an error alike.
    // This needs a non-blocking descriptor: on a blocking one the last read would hang. It also
    // ends cleanly on a line that the mount has hung up.
    void readNow()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            // One read may hold several frames or only a piece of one. The receiver keeps the
            // unfinished piece for the next read and calls onFrame() for each frame it completes.
            m_receiver.feed(buffer, qsizetype(n));
        }
    }

    void onFrame(const ReceivedFrame &f)
    {
        // A marker inside a body would cut a frame short: every screen has its own length.
        const char code = codeOf(f);
        // Looks up the expected length before judging the frame. A wrong type, an unknown code and
        // a wrong length are noted together as one line of text, which a failing test can print.
        const auto length = ScreenLength.find(code);
        if (f.Rxarray[1] != TypeScreen || length == ScreenLength.end()
            || length->second != f.end_index + 1)
            m_bad << QStringLiteral("type %1 code %2 length %3")
                         .arg(f.Rxarray[1]).arg(f.Rxarray[2]).arg(f.end_index + 1);
        // A bad frame is queued like any other, so a test meets it in order and does not stall;
        // whether there were any is checked apart through badFrames().
        m_frames.push_back(f);
        m_last = f;
    }

    // Owned by this object and closed in the destructor; -1 when the open or the connection
    // failed.
    int m_fd = -1;
    FrameReceiver m_receiver;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // Frames received and not yet handed out by next().
    std::deque<ReceivedFrame> m_frames;
    std::optional<ReceivedFrame> m_last;
    QStringList m_bad;
};

// Sends one frame and returns the screen that answers it. While the status screen is up its
// refreshes can be on the way, so they are passed over when something else is expected.
std::optional<ReceivedFrame> answer(Peer &peer, const QByteArray &frame)
{
    // Has to be asked before the frame goes out, while last() still tells which screen the key is
    // pressed on.
    const bool fromStatus = peer.last() && codeOf(*peer.last()) == 'A';
    peer.discard();
    peer.send(frame);
    for (;;) {
        // From the status screen, frames with code 'A' are skipped, so this function suits only a
        // key that leaves that screen: one that stays there would have its own answer skipped as
        // well. From any other screen the first frame is taken, which is how a return to 'A' is
        // seen.
        auto f = peer.next();
        if (!f || !fromStatus || codeOf(*f) != 'A')
            return f;
    }
}

// Waits for the answer to each key before sending the next, so every key acts on the screen that
// the one before it brought up. Stops at the first key without an answer, and gives the answer to
// the last key, or nothing for an empty list.
std::optional<ReceivedFrame> pressKeys(Peer &peer, const Keys &keys)
{
    std::optional<ReceivedFrame> f;
    for (KeyCode key : keys) {
        f = answer(peer, keyFrame(key));
        if (!f)
            return f;
    }
    return f;
}

// The three soft keys change their meaning with the screen. On the status screen M opens the menu,
// Enter switches between speed and step mode and Esc stops a slew. In a menu M goes up one level,
// Enter chooses and Esc returns to the status screen. On a question Enter is yes and Esc is no.
constexpr KeyCode M = KeyCode::Select1, Enter = KeyCode::Select2, Esc = KeyCode::Select3,
                  Up = KeyCode::Up, Down = KeyCode::Down, Left = KeyCode::Left,
                  Right = KeyCode::Right;

// The menu opens with its first item selected, so n presses select item n + 1; downs(0) is an
// empty list.
Keys downs(int n)
{
    return Keys(n, Down);
}

// These paths start from the status screen and depend on the order of the menu items. An item put
// in or taken out shifts the number of Down presses in the paths after it.
const Keys ToCoordinates = {M, Enter};
const Keys ToCatalogue4 = {M, Down, Enter, Enter};
const Keys ToCatalogue3 = {M, Down, Enter, Down, Enter};
// Four presses reach the fifth item, the observing site.
const Keys ToLocation = Keys{M} + downs(4) + Keys{Enter};
const Keys ToDateTime = Keys{M} + downs(5) + Keys{Enter};
const Keys ToPark = Keys{M} + downs(6) + Keys{Enter};
const Keys ToFreeze = Keys{M} + downs(7) + Keys{Enter};
// The ninth and last item of the main menu.
const Keys ToAbout = Keys{M} + downs(8) + Keys{Enter};

// A controller on its own, with a clock that moves only when told.
struct Bench {
    SimController controller;
    // Milliseconds, read by the controller through the clock it is given. Since it stands still
    // between steps, a test can check the exact millisecond at which something ends.
    qint64 now = 1000;
    // Frames that the controller put out since the last send(), or since start() if nothing has
    // been sent yet.
    QList<QByteArray> out;

    Bench()
    {
        // The clock and the output connection are both in place before start(), because start()
        // already puts out the first status frame and statusFrameLayout() counts on finding it in
        // out.
        controller.setClock([this] { return now; });
        QObject::connect(&controller, &SimController::output,
                         [this](const QByteArray &f) { out << f; });
        controller.start();
    }

    ScreenUpdate press(KeyCode key) { return send(keyFrame(key)); }
    // Gives the screen after the last key; the answers in between are dropped.
    ScreenUpdate press(const Keys &keys)
    {
        ScreenUpdate u;
        for (KeyCode k : keys)
            u = press(k);
        return u;
    }
    ScreenUpdate send(const QByteArray &frame)
    {
        // Cleared first, so that out holds only the answers to this frame. The controller answers
        // within receive(), so the result is ready on return, and an empty out means that the
        // frame was passed over.
        out.clear();
        controller.receive(frame);
        return out.isEmpty() ? ScreenUpdate{} : decode(out.last());
    }
    // Asks the controller for the status frame directly and not through output, so it works while
    // a menu or a question is up, and shows the state at the present value of now.
    ScreenUpdate status() { return decode(controller.statusFrame()); }
};

} // namespace

// Lets the data tables carry lists of key codes in their columns. The macro specialises a template
// of Qt's, so it has to stand at global scope and not in the namespace above.
Q_DECLARE_METATYPE(KeyCode)

class TestSim : public QObject
{
    Q_OBJECT

private slots:
    // --- the controller on its own ---

    void statusFrameLayout();
    // Qt Test takes a slot whose name ends in _data as the table for the slot of the same name,
    // and runs that one once for each row. The two names have to change together.
    void statusKeys_data();
    void statusKeys();
    void slewHoldsAfterEachPress();
    void slewMoves_data();
    void slewMoves();
    void settings_data();
    void settings();
    void gotoReachesTarget();
    void parking();
    void siteAndClockShowOnStatus();

    // --- the mount over a pseudo-terminal ---

    void firstStatusFrame();
    void walk_data();
    void walk();
    void dataFrames_data();
    void dataFrames();
    void cancel_data();
    void cancel();
    void notUnderstood_data();
    void notUnderstood();
    void everyScreenInAnyDelivery_data();
    void everyScreenInAnyDelivery();
    void flood();
    void realSerialDevice();
    void stopHangsUp();

    // --- the mount over TCP ---

    void listeningNeedsAMaker();
    void listeningDevicePath_data();
    void listeningDevicePath();
    void oneClientOverTcp();
};

void TestSim::statusFrameLayout()
{
    // The Bench has started its controller by the time it is built, so the first status frame is
    // there without a key press.
    Bench b;
    QCOMPARE(b.out.size(), 1);
    const QByteArray frame = b.out.first();
    QCOMPARE(frame.size(), 100);
    QCOMPARE(quint8(frame.front()), StartByte);
    QCOMPARE(quint8(frame.back()), EndByte);
    // Runs over the 98 bytes between the markers. A marker value in there would make a receiver
    // begin or end a frame at the wrong place, so the body has to do without both.
    for (int n = 1; n < frame.size() - 1; ++n) {
        const quint8 c = quint8(frame[n]);
        QVERIFY2(c != StartByte && c != EndByte, qPrintable(QString::number(n)));
    }
    const ScreenUpdate u = decode(frame);
    QVERIFY(u.complete);
    QCOMPARE(u.btnMode, 10);
    QCOMPARE(u.coordinates, QStringLiteral("EQ"));
    QCOMPARE(u.tracking, QStringLiteral("ON"));
    QCOMPARE(u.trackingSpeed, QStringLiteral("Sidereal"));
    QCOMPARE(u.slewMode, QStringLiteral("SPEED"));
    QCOMPARE(u.slewDirection, 0);
    // The helpers give -1 and -1000000000 when the text has no position, so these two lines check
    // that RA and DEC are shown in the expected form, whatever their values are.
    QVERIFY(raSeconds(*u.displayText) >= 0);
    QVERIFY(decSeconds(*u.displayText) > -1000000000);
    QVERIFY(u.displayText->contains(QStringLiteral("Tracking")));
}

void TestSim::statusKeys_data()
{
    QTest::addColumn<Keys>("keys");
    // As the status screen numbers them: 0 at rest, 1 up, 2 down, 3 right, 4 left.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("slewMode");
    // The caption names the mode that the key would switch to, not the present one: "Step" while
    // the mode is SPEED, and "Speed" while it is STEP.
    QTest::addColumn<QString>("middleCaption");

    QTest::newRow("up") << Keys{Up} << 1 << "SPEED" << "Step";
    QTest::newRow("down") << Keys{Down} << 2 << "SPEED" << "Step";
    QTest::newRow("right") << Keys{Right} << 3 << "SPEED" << "Step";
    QTest::newRow("left") << Keys{Left} << 4 << "SPEED" << "Step";
    QTest::newRow("stop ends a slew") << Keys{Up, Esc} << 0 << "SPEED" << "Step";
    QTest::newRow("middle key: step mode") << Keys{Enter} << 0 << "STEP" << "Speed";
    QTest::newRow("middle key twice: speed mode") << Keys{Enter, Enter} << 0 << "SPEED" << "Step";
    QTest::newRow("step mode slew") << Keys{Enter, Left} << 4 << "STEP" << "Speed";
}

void TestSim::statusKeys()
{
    QFETCH(Keys, keys);
    QFETCH(int, direction);
    QFETCH(QString, slewMode);
    QFETCH(QString, middleCaption);

    Bench b;
    for (KeyCode key : keys) {
        // Pressed one at a time and not as a list, because each press clears out; only so can the
        // count of answers be checked for every key.
        b.press(key);
        // Every key on the status screen is answered at once with the status screen.
        QCOMPARE(b.out.size(), 1);
    }
    const ScreenUpdate u = decode(b.out.last());
    QCOMPARE(u.code, ScreenCode::Status);
    QCOMPARE(u.slewDirection, direction);
    QCOMPARE(u.slewMode, slewMode);
    QCOMPARE(u.captions[1], middleCaption);
    QCOMPARE(b.controller.framesIgnored(), 0);
}

void TestSim::slewHoldsAfterEachPress()
{
    Bench b;
    b.press(Up);
    // The last millisecond of the hold, in which the slew still has to be on.
    b.now += SimController::SlewHoldMs - 1;
    QCOMPARE(b.status().slewDirection, 1);
    b.press(Up); // a second press holds it again
    // Now 2 * SlewHoldMs - 2 after the first press, beyond what that press alone would hold, so
    // the motion seen here can only come from the second one.
    b.now += SimController::SlewHoldMs - 1;
    QCOMPARE(b.status().slewDirection, 1);
    // Exactly SlewHoldMs after the second press. The end of the hold does not belong to it: at
    // this millisecond the slew is over.
    b.now += 1;
    QCOMPARE(b.status().slewDirection, 0);
}

void TestSim::slewMoves_data()
{
    QTest::addColumn<Keys>("keys");
    // How far the clock moves after the last key. It is longer than the hold of a press, so the
    // speed rows also check that the motion ends with the hold and not with the time that passed.
    QTest::addColumn<int>("holdMs");
    // Two degrees a second are 7200 arc seconds a second, so 2160 stands for 0.3 s of motion
    // although 1000 ms go by. A change of SlewHoldMs changes the speed rows.
    QTest::addColumn<int>("decChange"); // arc seconds
    // Fifteen arc seconds make one second of time, so the same motion is 2160 / 15 = 144 in RA,
    // and a step of 60 arc seconds is 4.
    QTest::addColumn<int>("raChange");  // seconds of time

    // Speed mode: 2 degrees a second for as long as the press holds.
    QTest::newRow("speed up") << Keys{Up} << 1000 << 2160 << 0;
    QTest::newRow("speed down") << Keys{Down} << 1000 << -2160 << 0;
    QTest::newRow("speed right") << Keys{Right} << 1000 << 0 << 144;
    QTest::newRow("speed left") << Keys{Left} << 1000 << 0 << -144;
    // Step mode: one arc minute (four seconds of RA) per press, however long.
    QTest::newRow("step up x3") << Keys{Enter, Up, Up, Up} << 1000 << 180 << 0;
    QTest::newRow("step left x2") << Keys{Enter, Left, Left} << 1000 << 0 << -8;
}

void TestSim::slewMoves()
{
    QFETCH(Keys, keys);
    QFETCH(int, holdMs);
    QFETCH(int, decChange);
    QFETCH(int, raChange);

    Bench b;
    const QString before = *b.status().displayText;
    // The clock stands still between the presses, so three steps in the same millisecond still
    // have to count as three.
    b.press(keys);
    b.now += holdMs;
    const QString after = *b.status().displayText;
    // One second of tolerance, because the screen shows whole seconds and both readings may be
    // rounded.
    QVERIFY(qAbs(decSeconds(after) - decSeconds(before) - decChange) <= 1);
    // The difference is not wrapped at 24h, so the position the controller starts from has to be
    // further from 0h than the 144 s that a row can move it.
    QVERIFY(qAbs(raSeconds(after) - raSeconds(before) - raChange) <= 1);
}

void TestSim::settings_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<QString>("tracking");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("text");

    // Third and fourth item of the main menu. Each submenu opens on its first entry, so a row's
    // further Down presses pick the entry: one for the second, four for the fifth.
    const Keys tracking = {M, Down, Down, Enter};
    const Keys display = {M, Down, Down, Down, Enter};
    QTest::newRow("lunar") << tracking + Keys{Down, Enter} << "EQ" << "ON" << "Lunar" << "RA ";
    QTest::newRow("solar") << tracking + Keys{Down, Down, Enter} << "EQ" << "ON" << "Solar" << "RA ";
    QTest::newRow("automatic") << tracking + Keys{Down, Down, Down, Enter} << "EQ" << "ON"
                               << "Sidereal(auto)" << "RA ";
    // The chosen speed stays on the screen while tracking is off; only the tracking field and the
    // text change.
    QTest::newRow("tracking off") << tracking + downs(4) + Keys{Enter} << "EQ" << "OFF"
                                  << "Sidereal" << "Not tracking";
    // The coordinate system also decides the labels of the position, so these rows look for ALT,
    // HA or RA in the text.
    QTest::newRow("alt-azimuth") << display + Keys{Down, Enter} << "AZ" << "ON" << "Sidereal"
                                 << "ALT ";
    QTest::newRow("mount axes") << display + Keys{Down, Down, Enter} << "TELESCOPE" << "ON"
                                << "Sidereal" << "HA ";
    QTest::newRow("field") << display + Keys{Down, Down, Down, Enter} << "FIELD" << "ON"
                           << "Sidereal" << "RA ";
}

void TestSim::settings()
{
    QFETCH(Keys, keys);
    QFETCH(QString, coordinates);
    QFETCH(QString, tracking);
    QFETCH(QString, speed);
    QFETCH(QString, text);

    Bench b;
    const ScreenUpdate u = b.press(keys);
    // A setting goes straight back to the status screen, which shows it.
    QCOMPARE(u.code, ScreenCode::Status);
    QCOMPARE(u.coordinates, coordinates);
    QCOMPARE(u.tracking, tracking);
    QCOMPARE(u.trackingSpeed, speed);
    QVERIFY2(u.displayText->contains(text), qPrintable(*u.displayText));
}

void TestSim::gotoReachesTarget()
{
    Bench b;
    QCOMPARE(b.press(ToCoordinates).code, ScreenCode::Coordinates);
    // The data frame alone moves nothing: it is answered with a question, and only the yes that
    // follows starts the slew.
    QCOMPARE(b.send(coordinatesFrame(5, 35, 17, true, 5, 23, 28)).code, ScreenCode::YesNo);
    ScreenUpdate u = b.press(Enter);
    QCOMPARE(u.code, ScreenCode::Status);
    QCOMPARE(u.slewMode, QStringLiteral("AUTO"));
    QVERIFY(u.displayText->contains(QStringLiteral("Slewing to target")));
    // Half of the time twice, first to see the slew under way and then to see it done. The two
    // halves add up to GotoMs only while that constant is even.
    b.now += SimController::GotoMs / 2;
    u = b.status();
    QCOMPARE(u.slewMode, QStringLiteral("AUTO"));
    // Only that it moves is checked; which direction is shown depends on where the slew began.
    QVERIFY(*u.slewDirection != 0);
    b.now += SimController::GotoMs / 2;
    u = b.status();
    QCOMPARE(u.slewMode, QStringLiteral("SPEED")); // the mode from before the slew
    QCOMPARE(u.slewDirection, 0);
    // The text has to match to the second, so the slew must end on the target itself and not
    // merely near it.
    QVERIFY2(u.displayText->contains(QStringLiteral("RA 05h35m17s  DEC -05\u00B023'28\"")),
             qPrintable(*u.displayText));
}

void TestSim::parking()
{
    Bench b;
    QCOMPARE(b.press(ToPark).code, ScreenCode::YesNo);
    b.press(Enter);
    // Parking takes the same time as a slew to a target, and the mount counts as parked, with
    // tracking off, once it has arrived.
    b.now += SimController::GotoMs;
    const ScreenUpdate u = b.status();
    QCOMPARE(u.tracking, QStringLiteral("OFF"));
    QVERIFY(u.displayText->contains(QStringLiteral("Parked")));
    QVERIFY(u.displayText->contains(QStringLiteral("DEC +90\u00B000'00\"")));
    // "No" leaves everything as it was.
    Bench other;
    // A second Bench, because the first one is parked by now and could not show that "No" changes
    // nothing.
    other.press(ToPark);
    QCOMPARE(other.press(Esc).code, ScreenCode::Menu);
    QCOMPARE(other.status().tracking, QStringLiteral("ON"));
}

void TestSim::siteAndClockShowOnStatus()
{
    Bench b;
    b.press(ToLocation);
    LocationValues site;
    // Site names are 14 bytes wide and filled up with spaces: 8 letters and 6 spaces here.
    site.name = QByteArrayLiteral("Backyard      ");
    site.timeZoneCode = 246;
    site.longitudeDegrees = 71, site.longitudeMinutes = 3, site.longitudeSeconds = 42;
    site.latitudeDegrees = 42, site.latitudeMinutes = 21, site.latitudeSeconds = 30;
    site.horizon = 15;
    QCOMPARE(b.send(locationFrame(site)).code, ScreenCode::Menu);
    b.press(Enter); // back to the menu
    // The menu still has the observing site selected, so a single Down reaches date and time.
    b.press(Keys{Down, Enter});
    QCOMPARE(b.send(dateTimeFrame(15, 3, 2024, 21, 30, 5)).code, ScreenCode::Menu);
    const QString line = b.status().displayText->section(QStringLiteral("\r\n"), 0, 0);
    // The last digit of the seconds is left open, so any time from 21:30:00 to 21:30:09 passes.
    QVERIFY2(line.startsWith(QStringLiteral("21:30:0")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("Backyard")), qPrintable(line));
    // The location screen offers the site it has.
    b.press(Keys{Esc, M});
    QVERIFY(b.press(Keys{Down, Down, Down, Down, Enter}).displayText->contains(
        QStringLiteral("Now: Backyard")));
}

void TestSim::firstStatusFrame()
{
    SimulatedMount mount;
    QString error;
    QVERIFY2(mount.start(&error), qPrintable(error));
    QVERIFY(mount.devicePath().startsWith(QStringLiteral("/dev/")));
    Peer peer(mount.devicePath());
    QVERIFY(peer.isOpen());
    // Nothing has been sent yet: the mount shows its screen to whoever opens the line.
    const auto f = peer.next();
    QVERIFY(f);
    QCOMPARE(codeOf(*f), 'A');
    QVERIFY(decode(*f).complete);
    // Refreshed while shown.
    QVERIFY(peer.next());
    QVERIFY(peer.badFrames().isEmpty());
}

void TestSim::walk_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<char>("code");
    QTest::addColumn<QString>("text");
    // Line on the display from 1 to 4, not the item's place in the menu. It is compared only for
    // screens with code '2'; the other rows hold 0.
    QTest::addColumn<int>("selected");

    QTest::newRow("menu") << Keys{M} << '2' << "Go to coordinates" << 1;
    QTest::newRow("down") << Keys{M, Down} << '2' << "Catalogues" << 2;
    QTest::newRow("scrolls past four") << Keys{M} + downs(4) << '2' << "Observing site" << 4;
    // More presses than the nine items need; the selection stops at the last one and does not wrap
    // to the top.
    QTest::newRow("last item") << Keys{M} + downs(12) << '2' << "About this mount" << 4;
    QTest::newRow("scrolls back") << Keys{M} + downs(4) + Keys{Up, Up, Up, Up} << '2'
                                  << "Go to coordinates" << 1;
    QTest::newRow("submenu") << Keys{M, Down, Enter} << '2' << "Deep sky by number" << 1;
    // Going up a level brings the parent menu back with the item selected through which it was
    // left.
    QTest::newRow("operation: back one level") << Keys{M, Down, Enter, M} << '2' << "Catalogues"
                                               << 2;
    QTest::newRow("operation at the top level") << Keys{M, M} << 'A' << "RA " << 0;
    QTest::newRow("top from a submenu") << Keys{M, Down, Enter, Esc} << 'A' << "RA " << 0;
    QTest::newRow("coordinates") << ToCoordinates << '3' << "Go to target" << 0;
    QTest::newRow("catalogue 4") << ToCatalogue4 << '4' << "Deep sky object" << 0;
    QTest::newRow("catalogue 3") << ToCatalogue3 << '9' << "Bright star" << 0;
    QTest::newRow("location") << ToLocation << '7' << "Observing site" << 0;
    QTest::newRow("date and time") << ToDateTime << '8' << "Date and time" << 0;
    QTest::newRow("yes/no") << ToPark << '5' << "Park the mount at home position?" << 0;
    // Every text contains the empty one, so this row checks the code and the completeness of the
    // frame but nothing of the text.
    QTest::newRow("no text") << ToFreeze << '1' << "" << 0;
    QTest::newRow("any key leaves no text") << ToFreeze + Keys{Left} << '2' << "Freeze display"
                                            << 4;
    // The notice comes as a yes/no screen with code '5' and not as a menu.
    QTest::newRow("notice") << ToAbout << '5' << "Simulated mount controller" << 0;
    QTest::newRow("no") << ToAbout + Keys{Esc} << '2' << "About this mount" << 4;
}

void TestSim::walk()
{
    QFETCH(Keys, keys);
    QFETCH(char, code);
    QFETCH(QString, text);
    QFETCH(int, selected);

    SimulatedMount mount;
    QVERIFY(mount.start());
    Peer peer(mount.devicePath());
    // Taking the first status frame also sets last() to it, by which answer() knows that refreshes
    // may come between the first key and its screen.
    QVERIFY(peer.next());
    const auto f = pressKeys(peer, keys);
    QVERIFY(f);
    QCOMPARE(codeOf(*f), code);
    const ScreenUpdate u = decode(*f);
    QVERIFY(u.complete);
    // A screen without text may leave displayText unset, so it is read through value_or and not
    // dereferenced.
    QVERIFY2(u.displayText.value_or(QString()).contains(text),
             qPrintable(u.displayText.value_or(QString())));
    if (code == '2') {
        QCOMPARE(selectedLine(u), selected);
        QCOMPARE(selectedText(u), text);
    }
    QVERIFY(peer.badFrames().isEmpty());
    // All keys in the table mean something on the screen they are pressed on, so the mount must
    // not have passed over a single frame.
    QCOMPARE(mount.controller().framesIgnored(), 0);
}

void TestSim::dataFrames_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<char>("code");
    // Each of these has to appear somewhere in the answer; the order and the rest of the text are
    // left open.
    QTest::addColumn<QStringList>("texts");

    const QString deg(QChar(0x00B0));
    QTest::newRow("coordinates south")
        << ToCoordinates << coordinatesFrame(5, 35, 17, true, 5, 23, 28) << '5'
        << QStringList{"Target RA 05:35:17 DEC S05:23:28", "Slew there now?"};
    QTest::newRow("coordinates north")
        << ToCoordinates << coordinatesFrame(23, 59, 59, false, 89, 59, 59) << '5'
        << QStringList{"Target RA 23:59:59 DEC N89:59:59"};
    // 24 hours is just past the range. The notice repeats the values as they were sent, so the
    // user sees what was refused.
    QTest::newRow("coordinates out of range")
        << ToCoordinates << coordinatesFrame(24, 0, 0, false, 0, 0, 0) << '2'
        << QStringList{"Target not accepted", "RA 24:00:00", "DEC N00:00:00"};
    // One byte for each digit, the highest first, so 0, 0, 4, 2 is object 0042.
    QTest::newRow("catalogue 4") << ToCatalogue4 << catalogue4Frame({0, 0, 4, 2}) << '5'
                                 << QStringList{"Object 0042 at ", "Slew there now?"};
    QTest::newRow("catalogue 4 zero") << ToCatalogue4 << catalogue4Frame({0, 0, 0, 0}) << '2'
                                      << QStringList{"No object 0000"};
    // A byte is a value and not a character, so it can exceed 9. Such a digit is shown as a
    // question mark: 0, 0, 12, 2 becomes 00?2.
    QTest::newRow("catalogue 4 digit over 9") << ToCatalogue4 << catalogue4Frame({0, 0, 12, 2})
                                              << '2' << QStringList{"Number not accepted", "00?2"};
    // The last star that is accepted; the next row asks for 111, one past the end of the list.
    QTest::newRow("catalogue 3") << ToCatalogue3 << catalogue3Frame({1, 1, 0}) << '5'
                                 << QStringList{"Star 110 at "};
    QTest::newRow("catalogue 3 past the list") << ToCatalogue3 << catalogue3Frame({1, 1, 1})
                                               << '2' << QStringList{"No star 111"};

    LocationValues west;
    west.name = QByteArrayLiteral("Backyard      ");
    // Half hours in one signed byte: 246 - 256 = -10, which is the UTC-05:00 expected below.
    west.timeZoneCode = 246;
    west.longitudeDegrees = 71, west.longitudeMinutes = 3, west.longitudeSeconds = 42;
    west.latitudeDegrees = 42, west.latitudeMinutes = 21, west.latitudeSeconds = 30;
    west.horizon = 15;
    QTest::newRow("location west")
        << ToLocation << locationFrame(west) << '2'
        << QStringList{"Site Backyard", "UTC-05:00 Horiz. 15" + deg, "Lon W071" + deg + "03'42\"",
                       "Lat N42" + deg + "21'30\""};
    LocationValues east;
    east.name = QByteArrayLiteral("Hilltop Garden");
    // Eleven half hours give UTC+05:30, a zone that whole hours could not express.
    east.timeZoneCode = 11;
    east.longitudeEast = true;
    east.longitudeDegrees = 180;
    east.latitudeSouth = true;
    east.latitudeDegrees = 33, east.latitudeMinutes = 52, east.latitudeSeconds = 4;
    // The horizon was left unset in this record and has to come out as 0.
    QTest::newRow("location east, south")
        << ToLocation << locationFrame(east) << '2'
        << QStringList{"Site Hilltop Garden", "UTC+05:30 Horiz. 0" + deg,
                       "Lon E180" + deg + "00'00\"", "Lat S33" + deg + "52'04\""};
    QTest::newRow("date and time") << ToDateTime << dateTimeFrame(15, 3, 2024, 21, 30, 5) << '2'
                                   << QStringList{"Clock set", "2024-03-15 21:30:05"};
    QTest::newRow("leap day") << ToDateTime << dateTimeFrame(29, 2, 2024, 0, 0, 0) << '2'
                              << QStringList{"Clock set", "2024-02-29 00:00:00"};
    // April has 30 days. The date is refused as a whole and repeated as sent, not moved on to the
    // first of May.
    QTest::newRow("no such day") << ToDateTime << dateTimeFrame(31, 4, 2024, 0, 0, 0) << '2'
                                 << QStringList{"Date not accepted", "2024-04-31 00:00:00"};
}

void TestSim::dataFrames()
{
    QFETCH(Keys, keys);
    QFETCH(QByteArray, data);
    QFETCH(char, code);
    QFETCH(QStringList, texts);

    SimulatedMount mount;
    QVERIFY(mount.start());
    Peer peer(mount.devicePath());
    QVERIFY(peer.next());
    QVERIFY(pressKeys(peer, keys));
    const auto f = answer(peer, data);
    QVERIFY(f);
    QCOMPARE(codeOf(*f), code);
    const ScreenUpdate u = decode(*f);
    for (const QString &text : texts)
        QVERIFY2(u.displayText->contains(text), qPrintable(*u.displayText + " lacks " + text));
    // Notices share code '2' with the menus, and the missing highlight is what tells them apart.
    if (code == '2')
        QCOMPARE(selectedLine(u), 0); // a notice selects no line
    // Any key (here "No" or a soft key) leads back to the menu.
    const auto back = answer(peer, keyFrame(Esc));
    QVERIFY(back);
    // The same key does two things: on a notice it is the soft key that leads to the status
    // screen, on a question it is "No" and leads to the menu.
    QCOMPARE(codeOf(*back), code == '2' ? 'A' : '2');
    QVERIFY(peer.badFrames().isEmpty());
    QCOMPARE(mount.controller().framesIgnored(), 0);
}

void TestSim::cancel_data()
{
    QTest::addColumn<Keys>("keys");
    // The item that must be selected again after the cancel. For the catalogues it is in the
    // submenu, so a cancel goes back one level and not to the top.
    QTest::addColumn<QString>("item");

    QTest::newRow("coordinates") << ToCoordinates << "Go to coordinates";
    QTest::newRow("catalogue 4") << ToCatalogue4 << "Deep sky by number";
    QTest::newRow("catalogue 3") << ToCatalogue3 << "Bright stars";
    QTest::newRow("location") << ToLocation << "Observing site";
    QTest::newRow("date and time") << ToDateTime << "Date and time";
}

void TestSim::cancel()
{
    QFETCH(Keys, keys);
    QFETCH(QString, item);

    SimulatedMount mount;
    QVERIFY(mount.start());
    Peer peer(mount.devicePath());
    QVERIFY(peer.next());
    QVERIFY(pressKeys(peer, keys));
    const auto f = answer(peer, cancelFrame());
    QVERIFY(f);
    QCOMPARE(codeOf(*f), '2');
    QCOMPARE(selectedText(decode(*f)), item);
    QCOMPARE(mount.controller().framesIgnored(), 0);
}

void TestSim::notUnderstood_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QByteArray>("junk");
    QTest::addColumn<int>("ignored"); // complete frames that the mount passes over
    QTest::addColumn<QByteArray>("probe");
    QTest::addColumn<char>("code");
    QTest::addColumn<QString>("text");

    // Leaves "Catalogues" selected, so one more Down must give "Tracking". If the junk had moved
    // the selection or left the menu, the probe would show something else.
    const Keys menu = {M, Down};
    const QByteArray down = keyFrame(Down);
    QTest::newRow("unknown key code") << menu << bytes({250, 'A', 'x', 251}) << 1 << down << '2'
                                      << "Tracking";
    QTest::newRow("left arrow on a menu") << menu << keyFrame(Left) << 1 << down << '2'
                                          << "Tracking";
    QTest::newRow("screen frame") << menu << bytes({250, 'R', '2', 251}) << 1 << down << '2'
                                  << "Tracking";
    QTest::newRow("cancel on a menu") << menu << cancelFrame() << 1 << down << '2' << "Tracking";
    QTest::newRow("data on a menu") << menu << coordinatesFrame(1, 2, 3, false, 4, 5, 6) << 1
                                    << down << '2' << "Tracking";
    QTest::newRow("key frame too long") << menu << bytes({250, 'A', 'z', 'z', 251}) << 1 << down
                                        << '2' << "Tracking";
    // Two markers with nothing between them still make a complete frame, so it is counted.
    QTest::newRow("empty frame") << menu << bytes({250, 251}) << 1 << down << '2' << "Tracking";
    // Without an end marker there is no frame to count. The start marker of the probe begins a new
    // one and the unfinished bytes are dropped.
    QTest::newRow("unfinished frame") << menu << bytes({250, 'A', 'z'}) << 0 << down << '2'
                                      << "Tracking";
    // Without a start marker the bytes belong to no frame, not even with the end marker behind
    // them, so the count stays at 0.
    QTest::newRow("bytes outside a frame") << menu << QByteArray("zzz\xfb", 4) << 0 << down << '2'
                                           << "Tracking";
    // On an entry screen a short or wrong data frame is passed over, the right one answered.
    QTest::newRow("coordinates frame too short")
        << ToCoordinates << coordinatesFrame(1, 2, 3, false, 4, 5, 6).remove(9, 1) << 1
        << coordinatesFrame(1, 2, 3, false, 4, 5, 6) << '5' << "Target RA 01:02:03";
    QTest::newRow("data of another screen")
        << ToCoordinates << dateTimeFrame(1, 1, 2024, 0, 0, 0) << 1
        << coordinatesFrame(1, 2, 3, false, 4, 5, 6) << '5' << "Target RA 01:02:03";
    QTest::newRow("arrow key on an entry screen")
        << ToCoordinates << keyFrame(Up) << 1 << coordinatesFrame(1, 2, 3, false, 4, 5, 6) << '5'
        << "Target RA 01:02:03";
    // A year whose low byte is the start marker cuts its own frame: the protocol's limit.
    QTest::newRow("year 2042") << ToDateTime << dateTimeFrame(1, 1, 2042, 0, 0, 0) << 1
                               << cancelFrame() << '2' << "Date and time";
    QTest::newRow("yes/no takes no arrows") << ToAbout << keyFrame(Down) << 1 << keyFrame(Esc)
                                            << '2' << "About this mount";
}

void TestSim::notUnderstood()
{
    QFETCH(Keys, keys);
    QFETCH(QByteArray, junk);
    QFETCH(int, ignored);
    QFETCH(QByteArray, probe);
    QFETCH(char, code);
    QFETCH(QString, text);

    SimulatedMount mount;
    QVERIFY(mount.start());
    Peer peer(mount.devicePath());
    QVERIFY(peer.next());
    QVERIFY(pressKeys(peer, keys));
    // The event loop does not run between this and the sending of the probe, so the discard()
    // within answer() cannot hide a reply to the junk: such a reply would come first and be taken
    // for the probe's.
    peer.send(junk);
    // The answer to the probe is the very next frame: the junk was answered by nothing.
    const auto f = answer(peer, probe);
    QVERIFY(f);
    QCOMPARE(codeOf(*f), code);
    const ScreenUpdate u = decode(*f);
    QVERIFY2(u.displayText->contains(text), qPrintable(*u.displayText));
    if (code == '2')
        QCOMPARE(selectedText(u), text);
    // Read only after the probe has been answered. The bytes arrive in order, so by then the junk
    // has been dealt with.
    QCOMPARE(mount.controller().framesIgnored(), ignored);
}

void TestSim::everyScreenInAnyDelivery_data()
{
    QTest::addColumn<bool>("paced");
    QTest::addColumn<int>("maxPiece"); // 0: whole writes

    QTest::newRow("whole") << false << 0;
    QTest::newRow("paced") << true << 0;
    QTest::newRow("random pieces") << false << 7;
    QTest::newRow("paced random pieces") << true << 13;
}

void TestSim::everyScreenInAnyDelivery()
{
    QFETCH(bool, paced);
    QFETCH(int, maxPiece);

    SimulatedMount mount;
    mount.setPaced(paced);
    // The seed is the first letter of the row's name, 'r' or 'p', so a row uses the same seed on
    // each run and a failure can be repeated.
    if (maxPiece)
        mount.setRandomChunks(quint32(QTest::currentDataTag()[0]), maxPiece);
    QVERIFY(mount.start());
    Peer peer(mount.devicePath());
    QVERIFY(peer.next());

    // Keys are sent first, then the data if there is any; code is the screen that answers the last
    // of them.
    struct Step {
        Keys keys;
        QByteArray data;
        char code;
    };
    // One long walk in which each step starts where the one before it ended, with the selection it
    // left. After the catalogue 3 cancel, for example, M returns to the second item and three Down
    // presses reach the fifth. Together the steps bring up all nine codes of ScreenLength, so a
    // step cannot be moved or removed by itself.
    const QList<Step> steps = {
        {ToCoordinates, {}, '3'},
        {{}, coordinatesFrame(5, 35, 17, true, 5, 23, 28), '5'},
        {{Esc}, {}, '2'},
        {{Down, Enter, Enter}, {}, '4'},
        {{}, catalogue4Frame({9, 9, 9, 9}), '5'},
        {{Esc, Down, Enter}, {}, '9'},
        {{}, cancelFrame(), '2'},
        {{M, Down, Down, Down, Enter}, {}, '7'},
        {{}, locationFrame(LocationValues{QByteArray(14, 'x'), 2, true, 1, 2, 3, false, 4, 5, 6, 7}),
         '2'},
        {{Enter, Down, Enter}, {}, '8'},
        {{}, dateTimeFrame(31, 12, 2030, 23, 59, 59), '2'},
        {{Enter, Down, Down, Enter}, {}, '1'},
        {{Up}, {}, '2'},
        {{Down, Enter}, {}, '5'},
        {{Enter}, {}, '2'},
        {{Esc}, {}, 'A'},
    };
    for (const Step &step : steps) {
        std::optional<ReceivedFrame> f;
        for (KeyCode key : step.keys)
            f = answer(peer, keyFrame(key));
        if (!step.data.isEmpty())
            f = answer(peer, step.data);
        QVERIFY(f);
        QCOMPARE(codeOf(*f), step.code);
        QVERIFY(decode(*f).complete);
    }
    QVERIFY2(peer.badFrames().isEmpty(), qPrintable(peer.badFrames().join(", ")));
    QCOMPARE(peer.dropped(), 0);
    QCOMPARE(mount.controller().framesIgnored(), 0);
}

void TestSim::flood()
{
    SimulatedMount mount;
    mount.setFlood(true);
    QVERIFY(mount.start());
    Peer peer(mount.devicePath());
    // Enough frames in a row, with nothing sent in between, to show that none is cut or lost when
    // they come without a pause.
    for (int n = 0; n < 60; ++n) {
        const auto f = peer.next();
        QVERIFY(f);
        QCOMPARE(codeOf(*f), 'A');
    }
    QVERIFY(peer.badFrames().isEmpty());
    QCOMPARE(peer.dropped(), 0);
    // The menu still answers in between.
    const auto f = answer(peer, keyFrame(M));
    QVERIFY(f);
    QCOMPARE(codeOf(*f), '2');
}

void TestSim::realSerialDevice()
{
    // A pair of our own stands for the cable: the mount opens one end as a serial port.
    PtyPair line;
    QVERIFY2(line.open(), qPrintable(line.errorString()));
    SimulatedMount mount;
    mount.setPortName(line.slavePath());
    QString error;
    QVERIFY2(mount.start(&error), qPrintable(error));
    QCOMPARE(mount.devicePath(), line.slavePath());

    std::deque<ReceivedFrame> frames;
    FrameReceiver receiver([&](const ReceivedFrame &f) { frames.push_back(f); });
    // Drops frames until one with the wanted code is at the front, and leaves it there for the
    // caller to read. The next call has to ask for another code, or it would find the same frame
    // again.
    auto nextFrame = [&](char code) -> bool {
        return waitUntil(
            [&] {
                // No notifier watches the master end, so it is read each time the condition is
                // tried.
                receiver.feed(line.readMaster());
                while (!frames.empty() && codeOf(frames.front()) != code)
                    frames.pop_front();
                return !frames.empty();
            },
            WaitMs);
    };
    QVERIFY(nextFrame('A'));
    QVERIFY(line.writeMaster(keyFrame(M)));
    QVERIFY(nextFrame('2'));
    QCOMPARE(selectedText(decode(frames.front())), QStringLiteral("Go to coordinates"));
}

void TestSim::stopHangsUp()
{
    SimulatedMount mount;
    QVERIFY(mount.start());
    Peer peer(mount.devicePath());
    QVERIFY(peer.next());
    mount.stop();
    QVERIFY(!mount.isRunning());
    // Takes in what the mount had sent before it stopped, so that the poll below reports the
    // hang-up and not old data.
    peer.discard();
    pollfd p{peer.fd(), POLLIN, 0};
    QCOMPARE(::poll(&p, 1, WaitMs), 1);
    // Poll reports POLLHUP without being asked for it. It shows that the mount closed its end and
    // did not merely fall silent.
    QVERIFY(p.revents & POLLHUP);
    // And it starts again on a new line.
    QVERIFY(mount.start());
    // The path is asked for again, since the new pseudo-terminal may have another name than the
    // first.
    Peer again(mount.devicePath());
    QVERIFY(again.next());
}

void TestSim::listeningNeedsAMaker()
{
    // A program whose network parts hold no TCP end (they are loaded once and not again).
    NetworkParts::load();
    // Has to come after the load, which could otherwise put the maker back. The setting is shared
    // by the whole process, so the tests that listen register the maker themselves.
    SimListener::setMaker(nullptr);
    // Chosen beforehand, because the same number is needed twice: to show that nobody listens
    // there and then that the mount does.
    const quint16 port = freePort();
    SimulatedMount mount;
    mount.setListenAddress(QStringLiteral("127.0.0.1"), port);
    QVERIFY(!mount.start());
    QString error;
    QVERIFY(!mount.start(&error));
    QVERIFY2(error.contains(QLatin1String("TCP")), qPrintable(error));
    QVERIFY(!mount.isRunning());
    QVERIFY(!mount.hasClient());
    // The failed start must not leave a listening socket behind.
    QCOMPARE(connectLoopback(port), -1);

    // Once the program registers the maker, the same mount serves there.
    registerTcpSimListener();
    QVERIFY2(mount.start(&error), qPrintable(error));
    QCOMPARE(mount.listenPort(), port);
    Peer peer(connectLoopback(port));
    QVERIFY(peer.isOpen());
    QVERIFY(peer.next());
}

void TestSim::listeningDevicePath_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");

    // Every address is reached on the loopback of its own family.
    QTest::newRow("every IPv4 address") << "0.0.0.0" << "tcp://127.0.0.1:4000";
    QTest::newRow("every address") << "" << "tcp://127.0.0.1:4000";
    // An IPv6 address is put in brackets, so that its colons are not confused with the one before
    // the port.
    QTest::newRow("every IPv6 address") << "::" << "tcp://[::1]:4000";
    QTest::newRow("IPv4 loopback") << "127.0.0.1" << "tcp://127.0.0.1:4000";
    QTest::newRow("IPv6 loopback") << "::1" << "tcp://[::1]:4000";
    // A name is kept as given and not replaced by an address.
    QTest::newRow("a name") << "localhost" << "tcp://localhost:4000";
}

void TestSim::listeningDevicePath()
{
    QFETCH(QString, host);
    QFETCH(QString, path);

    SimulatedMount mount;
    // The mount is not started here, so port 4000 is not opened. Both answers below come from the
    // settings alone.
    mount.setListenAddress(host, 4000);
    QVERIFY(mount.isListening());
    QCOMPARE(mount.devicePath(), path);
}

void TestSim::oneClientOverTcp()
{
    registerTcpSimListener();
    SimulatedMount mount;
    // Port 0 lets the system choose a free one; listenPort() tells the real number after the
    // start.
    mount.setListenAddress(QStringLiteral("127.0.0.1"), 0);
    // The spies are in place before the start, so no signal can be missed.
    QSignalSpy connected(&mount, &SimulatedMount::clientConnected);
    QSignalSpy refused(&mount, &SimulatedMount::clientRefused);
    QSignalSpy gone(&mount, &SimulatedMount::clientDisconnected);
    QString error;
    QVERIFY2(mount.start(&error), qPrintable(error));
    const quint16 port = mount.listenPort();
    QVERIFY(port != 0);
    QCOMPARE(mount.devicePath(), tcpName(QStringLiteral("127.0.0.1"), port));
    QVERIFY(!mount.hasClient());

    quint16 firstPort = 0;
    // Held by pointer so that the client can hang up in the middle of the test.
    auto first = std::make_unique<Peer>(connectLoopback(port, &firstPort));
    QVERIFY(first->isOpen());
    const auto greeting = first->next(); // the screen the mount shows now
    QVERIFY(greeting);
    QCOMPARE(codeOf(*greeting), 'A');
    QVERIFY(mount.hasClient());
    const QString firstName = tcpName(QStringLiteral("127.0.0.1"), firstPort);
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), firstName);

    const auto menu = answer(*first, keyFrame(M));
    QVERIFY(menu);
    QCOMPARE(codeOf(*menu), '2');
    // The key frame is all that this client has sent, so the count must be exactly its size.
    QCOMPARE(mount.bytesReceived(), keyFrame(M).size());

    // A second while the first is on: refused, closed, given nothing.
    quint16 secondPort = 0;
    // A bare descriptor and not a Peer, because the end of the connection is to be read directly.
    // The connection itself succeeds, as the kernel makes it; the refusal comes once the mount
    // runs.
    const int second = connectLoopback(port, &secondPort);
    QVERIFY(second >= 0);
    // The wait runs the event loop, in which the mount gets to see the second client. Nothing
    // before it does so after the connect, so the signal cannot already have passed.
    QVERIFY(refused.wait(WaitMs));
    QCOMPARE(refused.at(0).at(0).toString(), tcpName(QStringLiteral("127.0.0.1"), secondPort));
    pollfd p{second, POLLIN, 0};
    QCOMPARE(::poll(&p, 1, WaitMs), 1);
    char byte;
    // A read of 0 is an orderly end with nothing sent before it: a greeting would have given 1 and
    // a reset -1.
    QCOMPARE(::read(second, &byte, 1), ssize_t(0));
    ::close(second);
    QCOMPARE(connected.size(), 1);

    // The first goes on undisturbed, and its leaving is told with its name.
    const auto down = answer(*first, keyFrame(Down));
    QVERIFY(down);
    QCOMPARE(codeOf(*down), '2');
    QVERIFY(first->badFrames().isEmpty());
    // Closes the socket, which is how the mount learns that its client has left.
    first.reset();
    QVERIFY(gone.wait(WaitMs));
    QCOMPARE(gone.at(0).at(0).toString(), firstName);
    QVERIFY(!mount.hasClient());
    // Losing the client does not end the mount; it goes on running with the place free again.
    QVERIFY(mount.isRunning());
    QCOMPARE(mount.controller().framesIgnored(), 0);
}

// The notifiers and signal waits need an event loop but no display, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestSim)
#include "tst_sim.moc"
