#pragma once

#include "link/framereceiver.h"
#include "sim/simmenu.h"
#include "sim/skymath.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace hp {

// The brain of a simulated mount controller, free of I/O: bytes from the handpad go in through
// receive(), every screen it sends comes out of output(). It starts on the status screen,
// refreshed while shown, and runs a small menu tree that reaches every kind of screen.
class SimController : public QObject
{
    Q_OBJECT

public:
    enum class Screen {
        Status,
        Menu,
        Notice, // a menu page with no line selected; any key goes back to the menu
        NoText,
        YesNo,
        Coordinates,
        Catalogue4,
        Catalogue3,
        Location,
        DateTime,
    };

    static constexpr int RefreshMs = 250;
    static constexpr int SlewHoldMs = 300; // key frames come per press: a press holds this long
    static constexpr int GotoMs = 2000;
    static constexpr double SlewDegreesPerSecond = 2.0;
    static constexpr double StepDegrees = 1.0 / 60.0;

    // Monotonic milliseconds; tests swap it for a clock of their own.
    using Clock = std::function<qint64()>;

    explicit SimController(QObject *parent = nullptr);

    // Sends the status screen and starts its refresh.
    void start();
    void stop();
    bool isRunning() const { return m_running; }

    // Bytes from the handpad, cut anywhere.
    void receive(const QByteArray &bytes);

    Screen screen() const { return m_screen; }
    // The frame of the screen shown now; the status screen brought up to date first.
    QByteArray currentFrame();
    QByteArray statusFrame();

    void setClock(Clock clock);
    // Refreshes go out only while the gate says the line has room, so a peer that does not
    // read never piles up stale status screens.
    void setRefreshGate(std::function<bool()> gate) { m_refreshGate = std::move(gate); }

    // Frames received that were not understood (wrong type, code, length or screen).
    int framesIgnored() const { return m_ignored; }

signals:
    void output(const QByteArray &frame);

private:
    enum class Question { SlewToTarget, Park, About };

    struct MenuLevel {
        const sim::MenuItem *menu = nullptr;
        int selected = 0;
        int top = 0;
    };

    struct Site {
        QString name;
        int zoneHalfHours = 0;
        double longitudeEast = 0;
        double latitude = 45;
        int horizon = 10;
    };

    void handleFrame(const ReceivedFrame &frame);
    bool handleKey(int code);
    bool handleStatusKey(int code);
    bool handleMenuKey(int code);
    bool handleData(int kind, const std::vector<int> &body);
    void handleCoordinates(const std::vector<int> &b);
    void handleCatalogue(const std::vector<int> &digits);
    void handleLocation(const std::vector<int> &b);
    void handleDateTime(const std::vector<int> &b);
    void openItem(const sim::MenuItem &item);
    void showStatus();
    void show(Screen screen);
    void showNotice(const std::array<QString, 4> &lines);
    void ask(Question question, const QString &line1, const QString &line2);
    void refresh();

    void advance();
    void startGoto(const sim::Equatorial &target);
    QDateTime utcNow() const;
    QDateTime siteNow() const;
    QString statusLine2() const;
    QString statusLine3() const;
    QByteArray menuFrame() const;

    FrameReceiver m_receiver;
    QTimer m_refresh;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    std::function<bool()> m_refreshGate;
    bool m_running = false;
    int m_ignored = 0;

    Screen m_screen = Screen::Status;
    std::vector<MenuLevel> m_menuPath;
    std::array<QString, 4> m_notice;
    Question m_question = Question::About;
    std::array<QString, 2> m_questionLines;
    sim::Equatorial m_pendingTarget;

    // The mount.
    sim::Equatorial m_position{10.1394, 11.9672};
    bool m_tracking = true;
    std::uint8_t m_trackingSpeed = 249;
    std::uint8_t m_coordinateKind = 1;
    std::uint8_t m_slewMode = 1; // 1 speed, 2 step
    std::uint8_t m_direction = 0;
    qint64 m_holdUntil = 0;
    qint64 m_lastAdvance = 0;
    bool m_parked = false;
    std::optional<sim::Equatorial> m_gotoFrom, m_gotoTo;
    qint64 m_gotoStart = 0;

    Site m_site;
    qint64 m_clockOffsetMs = 0; // set by a date-and-time frame
};

} // namespace hp
