/*
 * Plays the mount controller's side of the handpad dialogue. Received bytes pass through the frame
 * receiver to handleFrame(), which hands keys and data to the handler for the screen on show;
 * handlers change the state and end in show(), which emits the new screen. The mount has no motion
 * timer: advance() moves it from the last call up to the present, so call it before reading the
 * position or changing what drives it. The menu path is filled on leaving the status screen and
 * must hold a level while another screen is up.
 */
#include "sim/simcontroller.h"

#include "link/envelope.h"
#include "sim/screenframes.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace hp {

namespace {

using sim::Equatorial;
using sim::MenuAction;
using sim::MenuItem;

constexpr int KeyUp = 'q';
constexpr int KeyDown = 'z';
constexpr int KeyLeft = '1';
constexpr int KeyRight = '3';
constexpr int KeyMenu = 'm';
constexpr int KeyMiddle = ' ';
constexpr int KeyEscape = 27;

constexpr std::uint8_t DirectionRest = 0, DirectionUp = 1, DirectionDown = 2, DirectionRight = 3,
                       DirectionLeft = 4;

// Sidereal hours that pass in one hour of clock time; advance() drifts the right ascension of a
// mount that does not track by this rate.
constexpr double SiderealPerSolar = 1.00273790935;

bool isKey(int code)
{
    switch (code) {
    case KeyUp: case KeyDown: case KeyLeft: case KeyRight: case KeyMenu: case KeyMiddle:
    case KeyEscape:
        return true;
    default:
        return false;
    }
}

// The length of each data frame, from its data kind.
int dataFrameLength(int kind)
{
    // Four bytes are framing: start, type, kind and end. So kind '2' carries four digits and kind
    // '3' a body of 26 bytes. The handlers index the body without checking its size and rely on
    // these lengths. The -1 can't equal a received length, so an unknown kind is refused.
    switch (kind) {
    case '1': return 11;
    case '2': return 8;
    case '3': return 30;
    case '4': return 11;
    case '5': return 7;
    default: return -1;
    }
}

SimController::Screen entryScreenOf(int kind)
{
    // Kind '5' takes the default. No other kind ends there, because handleFrame() passes on only
    // kinds that dataFrameLength() knows.
    switch (kind) {
    case '1': return SimController::Screen::Coordinates;
    case '2': return SimController::Screen::Catalogue4;
    case '3': return SimController::Screen::Location;
    case '4': return SimController::Screen::DateTime;
    default: return SimController::Screen::Catalogue3;
    }
}

bool isEntryScreen(SimController::Screen s)
{
    using S = SimController::Screen;
    return s == S::Coordinates || s == S::Catalogue4 || s == S::Catalogue3 || s == S::Location
        || s == S::DateTime;
}

void toTriple(double value, int &a, int &b, int &c)
{
    // The sign is dropped, so callers show it themselves. The tiny addition keeps a whole second
    // that floating point left just below its value from being cut to the second before. 2.5125
    // gives 9045 seconds, hence 2, 30, 45.
    const long long total = static_cast<long long>(std::floor(std::fabs(value) * 3600.0 + 1e-6));
    a = int(total / 3600);
    b = int(total / 60 % 60);
    c = int(total % 60);
}

QString raClock(double hours)
{
    int h = 0, m = 0, s = 0;
    toTriple(sim::normalizedHours(hours), h, m, s);
    return sim::clockText(h, m, s);
}

QString decClock(double degrees)
{
    int d = 0, m = 0, s = 0;
    toTriple(degrees, d, m, s);
    return sim::signedTripleText(degrees < 0 ? QLatin1Char('S') : QLatin1Char('N'), d, m, s);
}

// A made-up but stable place in the sky for each catalogue number, spread over the sphere.
Equatorial catalogueObject(int number, bool deepSky)
{
    const double golden = 0.6180339887498949;
    const double plastic = 0.7548776662466927;
    // The half step keeps a star from sharing the place of the deep sky object with the same
    // number.
    const double seed = number + (deepSky ? 0.0 : 0.5);
    const double u = std::fmod(seed * golden, 1.0);
    const double v = std::fmod(seed * plastic, 1.0);
    // The arcsine spreads the declinations evenly over the sphere's area; a plain linear scale
    // would crowd objects at the poles. Deep sky object 1 has v of about 0.755, which gives about
    // 30.65 degrees.
    const double dec = std::asin(2.0 * v - 1.0) * 180.0 / 3.14159265358979323846;
    // Whole seconds, so the question shows the place exactly where the mount will go.
    const double ra = std::floor(u * 24.0 * 3600.0) / 3600.0;
    const double decRounded = std::trunc(dec * 3600.0) / 3600.0;
    return {ra, decRounded};
}

// A name from the wire: printable ASCII kept, anything else shown as '?'.
QString wireText(const std::vector<int> &bytes)
{
    QString out;
    for (int b : bytes)
        out += (b >= 32 && b <= 126) ? QChar(char16_t(b)) : QLatin1Char('?');
    return out;
}

QString dateTimeText(int year, int month, int day, int hours, int minutes, int seconds)
{
    return QStringLiteral("%1-%2-%3 %4")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(sim::clockText(hours, minutes, seconds));
}

} // namespace

SimController::SimController(QObject *parent)
    : QObject(parent), m_receiver([this](const ReceivedFrame &f) { handleFrame(f); })
{
    m_elapsed.start();
    m_clock = [this] { return m_elapsed.elapsed(); };
    m_refresh.setInterval(RefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &SimController::refresh);

    // The computer's offset in half hours stands in for a site until a location frame arrives.
    // Each half hour is 7.5 degrees of longitude, so an offset of +2 hours gives 4 and 30 degrees
    // east.
    const int zone = std::clamp(QDateTime::currentDateTime().offsetFromUtc() / 1800, -24, 24);
    m_site.name = QStringLiteral("Home site");
    m_site.zoneHalfHours = zone;
    m_site.longitudeEast = zone * 7.5;
}

void SimController::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // Readings of two clocks can't be compared, so the last advance and the end of the hold are
    // restated in the new clock's time.
    m_lastAdvance = m_clock();
    m_holdUntil = m_lastAdvance;
}

void SimController::start()
{
    // Must be set before showStatus(), as show() starts the refresh timer only while running.
    // Dating the last advance from now keeps the time before the start out of the mount's drift.
    m_running = true;
    m_lastAdvance = m_clock();
    m_receiver.reset();
    showStatus();
}

void SimController::stop()
{
    m_running = false;
    m_refresh.stop();
}

void SimController::receive(const QByteArray &bytes)
{
    m_receiver.feed(bytes);
}

void SimController::handleFrame(const ReceivedFrame &frame)
{
    const auto &rx = frame.Rxarray;
    const int length = frame.end_index + 1;
    bool understood = false;
    // The shortest frame is four bytes: start, type, code and end. Anything shorter has no code to
    // read and counts as ignored.
    if (length >= 4) {
        const int type = rx[1];
        const int code = rx[2];
        if (type == TypeKey && length == 4) {
            understood = handleKey(code);
        } else if (type == TypeData && code == CodeCancel && length == 4) {
            // Cancel means something only where data is being entered; on another screen it counts
            // as ignored.
            understood = isEntryScreen(m_screen);
            if (understood)
                show(Screen::Menu);
        } else if (type == TypeData && length == dataFrameLength(code)) {
            // The body lies between the code and the end marker: a frame of length 8 yields the
            // four bytes at 3 to 6.
            understood = handleData(code, std::vector<int>(rx.begin() + 3, rx.begin() + length - 1));
        }
    }
    if (!understood)
        ++m_ignored;
}

bool SimController::handleKey(int code)
{
    switch (m_screen) {
    case Screen::Status:
        return handleStatusKey(code);
    case Screen::Menu:
        return handleMenuKey(code);
    case Screen::Notice:
    case Screen::NoText:
        // These screens have nothing to choose, so a known key leaves them: escape for the status
        // screen, the others for the menu as it was left. An unknown code changes nothing and is
        // counted as ignored.
        if (!isKey(code))
            return false;
        if (code == KeyEscape)
            showStatus();
        else
            show(Screen::Menu);
        return true;
    case Screen::YesNo:
        if (code == KeyEscape) {
            show(Screen::Menu);
            return true;
        }
        // Only the middle key says yes. Other keys leave the question standing without sending a
        // frame.
        if (code != KeyMiddle)
            return false;
        switch (m_question) {
        case Question::SlewToTarget:
            m_parked = false;
            startGoto(m_pendingTarget);
            showStatus();
            break;
        case Question::Park: {
            m_tracking = false;
            m_parked = true;
            // The mount parks at the pole of the site's hemisphere. A right ascension equal to the
            // local sidereal time puts it at hour angle zero.
            const double pole = m_site.latitude < 0 ? -90.0 : 90.0;
            startGoto({sim::localSiderealHours(utcNow(), m_site.longitudeEast), pole});
            showStatus();
            break;
        }
        case Question::About:
            show(Screen::Menu);
            break;
        }
        return true;
    default:
        // The entry screens take data frames and the cancel frame, no keys.
        return false;
    }
}

bool SimController::handleStatusKey(int code)
{
    // The time up to this key belongs to the old direction and mode, so it is accounted for before
    // either changes.
    advance();
    const qint64 now = m_clock();
    switch (code) {
    case KeyUp:
    case KeyDown:
    case KeyRight:
    case KeyLeft: {
        // A direction key takes over from a running goto, which stays where advance() has just
        // brought it.
        m_gotoFrom.reset();
        m_gotoTo.reset();
        m_parked = false;
        m_direction = code == KeyUp ? DirectionUp
            : code == KeyDown       ? DirectionDown
            : code == KeyRight      ? DirectionRight
                                    : DirectionLeft;
        // Each press pushes the end of the hold forward, so presses less than SlewHoldMs apart
        // give unbroken motion. A single press in speed mode moves 2 degrees per second for 300
        // ms, or 0.6 degrees.
        m_holdUntil = now + SlewHoldMs;
        // Right ascension is in hours of 15 degrees, so a sideways step of 1/60 degree is 1/900
        // hour, or 4 seconds. The direction stays set until the hold ends, which lets the status
        // screen show the step; advance() adds no motion in this mode.
        if (m_slewMode == 2) {
            // Step mode: one press, one step.
            const double step = StepDegrees;
            if (m_direction == DirectionUp)
                m_position.decDegrees = std::min(90.0, m_position.decDegrees + step);
            else if (m_direction == DirectionDown)
                m_position.decDegrees = std::max(-90.0, m_position.decDegrees - step);
            else
                m_position.raHours = sim::normalizedHours(
                    m_position.raHours + (m_direction == DirectionRight ? step : -step) / 15.0);
        }
        break;
    }
    case KeyMiddle:
        m_slewMode = m_slewMode == 1 ? 2 : 1;
        break;
    case KeyEscape:
        m_gotoFrom.reset();
        m_gotoTo.reset();
        m_direction = DirectionRest;
        m_holdUntil = now;
        break;
    case KeyMenu:
        // The path starts afresh at the top of the main menu each time. Its levels keep pointers
        // into the menu tree, so that tree must stay in place while they are used. Returning here
        // avoids sending a status screen after the menu.
        m_menuPath = {MenuLevel{&sim::mainMenu(), 0, 0}};
        show(Screen::Menu);
        return true;
    default:
        return false;
    }
    showStatus();
    return true;
}

bool SimController::handleMenuKey(int code)
{
    // This reference dies when the path grows or shrinks, so it must not be used after openItem()
    // or pop_back(). Each menu needs at least one child, since the middle key reads the selected
    // one without a check.
    MenuLevel &level = m_menuPath.back();
    const int count = int(level.menu->children.size());
    switch (code) {
    case KeyDown:
        if (level.selected < count - 1)
            ++level.selected;
        // Scrolls just far enough to keep the selection on the last of the four lines: moving from
        // item 3 to item 4 with top at 0 makes top 1.
        level.top = std::max(level.top, level.selected - (sim::MenuLines - 1));
        show(Screen::Menu);
        return true;
    case KeyUp:
        if (level.selected > 0)
            --level.selected;
        // Going up, the window moves only when the selection would leave it at the top.
        level.top = std::min(level.top, level.selected);
        show(Screen::Menu);
        return true;
    case KeyMiddle:
        openItem(level.menu->children[std::size_t(level.selected)]);
        return true;
    case KeyMenu:
        // Drops one level, and the parent shows again with its own selection and scroll position.
        // Leaving the main menu empties the path, which is allowed only because the status screen
        // follows.
        m_menuPath.pop_back();
        if (m_menuPath.empty())
            showStatus();
        else
            show(Screen::Menu);
        return true;
    case KeyEscape:
        showStatus();
        return true;
    default:
        return false;
    }
}

void SimController::openItem(const MenuItem &item)
{
    // Items that open a screen return from this switch. Settings break out of it, so that they
    // reach the second switch and then the status screen.
    switch (item.action) {
    case MenuAction::Submenu:
        m_menuPath.push_back(MenuLevel{&item, 0, 0});
        show(Screen::Menu);
        return;
    case MenuAction::EnterCoordinates: show(Screen::Coordinates); return;
    case MenuAction::EnterCatalogue4: show(Screen::Catalogue4); return;
    case MenuAction::EnterCatalogue3: show(Screen::Catalogue3); return;
    case MenuAction::EnterLocation: show(Screen::Location); return;
    case MenuAction::EnterDateTime: show(Screen::DateTime); return;
    case MenuAction::FreezeDisplay: show(Screen::NoText); return;
    case MenuAction::AskPark:
        ask(Question::Park, QStringLiteral("Park the mount at home position?"),
            QStringLiteral("Tracking will stop"));
        return;
    case MenuAction::ShowAbout:
        ask(Question::About, QStringLiteral("Simulated mount controller"),
            QStringLiteral("No telescope here"));
        return;
    case MenuAction::TrackSidereal: m_trackingSpeed = 249; break;
    case MenuAction::TrackLunar: m_trackingSpeed = 'l'; break;
    case MenuAction::TrackSolar: m_trackingSpeed = 's'; break;
    case MenuAction::TrackAutomatic: m_trackingSpeed = '*'; break;
    case MenuAction::TrackOff: break;
    case MenuAction::ShowEquatorial: m_coordinateKind = 1; break;
    case MenuAction::ShowAltAzimuth: m_coordinateKind = 2; break;
    case MenuAction::ShowMountAxes: m_coordinateKind = 3; break;
    case MenuAction::ShowField: m_coordinateKind = 0; break;
    }
    switch (item.action) {
    case MenuAction::TrackSidereal:
    case MenuAction::TrackLunar:
    case MenuAction::TrackSolar:
    case MenuAction::TrackAutomatic:
        // The drift so far must be worked out under the old tracking state; switching first would
        // apply the new state to time already past.
        advance();
        m_tracking = true;
        m_parked = false;
        break;
    case MenuAction::TrackOff:
        advance();
        m_tracking = false;
        break;
    default:
        break;
    }
    // A setting shows its effect on the status screen at once.
    showStatus();
}

bool SimController::handleData(int kind, const std::vector<int> &body)
{
    // Data counts only on the entry screen that asks for it. Once it matches, the frame is
    // understood even if its values are refused; the handler then shows a notice, and the ignored
    // count stays as it was.
    if (m_screen != entryScreenOf(kind))
        return false;
    switch (kind) {
    case '1': handleCoordinates(body); break;
    case '2':
    case '5': handleCatalogue(body); break;
    case '3': handleLocation(body); break;
    case '4': handleDateTime(body); break;
    }
    return true;
}

void SimController::handleCoordinates(const std::vector<int> &b)
{
    const int h = b[0], m = b[1], s = b[2], sign = b[3], d = b[4], dm = b[5], ds = b[6];
    // Both texts are made before the check, so that a refusal can show the values as they arrived.
    const QString ra = sim::clockText(h, m, s);
    const QString dec = sim::signedTripleText(sign ? QLatin1Char('S') : QLatin1Char('N'), d, dm, ds);
    const bool valid = h < 24 && m < 60 && s < 60 && sign <= 1 && dm < 60 && ds < 60
        && (d < 90 || (d == 90 && dm == 0 && ds == 0));
    if (!valid) {
        showNotice({QStringLiteral("Target not accepted"), QStringLiteral("RA ") + ra,
                    QStringLiteral("DEC ") + dec, QString()});
        return;
    }
    // The sign is applied to the finished sum, not to the degrees, so S 0 degrees 30 minutes
    // becomes -0.5 and keeps its sign.
    const double decDegrees = d + dm / 60.0 + ds / 3600.0;
    // The target only waits here; the mount moves once the question is answered with the middle
    // key.
    m_pendingTarget = {h + m / 60.0 + s / 3600.0, sign ? -decDegrees : decDegrees};
    ask(Question::SlewToTarget, QStringLiteral("Target RA %1 DEC %2").arg(ra, dec),
        QStringLiteral("Slew there now?"));
}

void SimController::handleCatalogue(const std::vector<int> &digits)
{
    // The digit count alone tells the catalogues apart: four digits for deep sky, three for stars.
    const bool deepSky = digits.size() == 4;
    QString numberText;
    int number = 0;
    bool valid = true;
    // The digits come as values 0 to 9, not as ASCII. 0, 4, 2 gives the text 042 and the number
    // 42. A larger value is shown as '?' and makes the whole number refused, so the sum is not
    // used then.
    for (int digit : digits) {
        valid = valid && digit <= 9;
        numberText += digit <= 9 ? QChar(char16_t('0' + digit)) : QLatin1Char('?');
        number = number * 10 + digit;
    }
    if (!valid) {
        showNotice({QStringLiteral("Number not accepted"), numberText, QString(), QString()});
        return;
    }
    const QString name = (deepSky ? QStringLiteral("Object ") : QStringLiteral("Star ")) + numberText;
    // Four digits can't exceed 9999, so for deep sky only zero is left to refuse; the star list
    // ends at 110.
    if (number < 1 || (!deepSky && number > 110)) {
        showNotice({QStringLiteral("No ") + name.toLower(),
                    deepSky ? QStringLiteral("in this catalogue") : QStringLiteral("in this list"),
                    QString(), QString()});
        return;
    }
    m_pendingTarget = catalogueObject(number, deepSky);
    ask(Question::SlewToTarget,
        QStringLiteral("%1 at %2 %3")
            .arg(name, raClock(m_pendingTarget.raHours), decClock(m_pendingTarget.decDegrees)),
        QStringLiteral("Slew there now?"));
}

void SimController::handleLocation(const std::vector<int> &b)
{
    const QString name = wireText(std::vector<int>(b.begin(), b.begin() + LocationNameLength));
    // The zone is a signed byte in half hours: 246 stands for -10, five hours behind UTC.
    const int zone = b[14] > 127 ? b[14] - 256 : b[14];
    const bool east = b[15] == 1;
    const int lonD = b[17], lonM = b[18], lonS = b[19];
    const bool south = b[20] == 1;
    const int latD = b[22], latM = b[23], latS = b[24];
    const int horizon = b[25];
    const QString lon = sim::angleText(east ? QLatin1Char('E') : QLatin1Char('W'), lonD, lonM, lonS, 3);
    const QString lat = sim::angleText(south ? QLatin1Char('S') : QLatin1Char('N'), latD, latM, latS, 2);
    const QString zoneText = sim::zoneText(zone);
    const QString horizonText = QStringLiteral(" Horiz. %1%2").arg(horizon).arg(QChar(0x00B0));
    // Limits are tested on whole seconds of arc, so exactly 180 or 90 degrees passes and one
    // second more does not. The flags must be 0 or 1, and the zone may reach 28 half hours, or 14
    // hours, either way. The site is written only after this, so a refused frame leaves the old
    // one untouched.
    const bool valid = std::abs(zone) <= 28 && b[15] <= 1 && b[20] <= 1 && lonM < 60 && lonS < 60
        && lonD * 3600 + lonM * 60 + lonS <= 180 * 3600 && latM < 60 && latS < 60
        && latD * 3600 + latM * 60 + latS <= 90 * 3600 && horizon <= 89;
    if (!valid) {
        showNotice({QStringLiteral("Site not accepted"), zoneText + horizonText,
                    QStringLiteral("Lon ") + lon, QStringLiteral("Lat ") + lat});
        return;
    }
    m_site.name = name.trimmed();
    m_site.zoneHalfHours = zone;
    m_site.longitudeEast = (lonD + lonM / 60.0 + lonS / 3600.0) * (east ? 1 : -1);
    m_site.latitude = (latD + latM / 60.0 + latS / 3600.0) * (south ? -1 : 1);
    m_site.horizon = horizon;
    showNotice({QStringLiteral("Site ") + m_site.name, zoneText + horizonText,
                QStringLiteral("Lon ") + lon, QStringLiteral("Lat ") + lat});
}

void SimController::handleDateTime(const std::vector<int> &b)
{
    // The year comes high byte first: 7 and 232 make 7 * 256 + 232 = 2024.
    const int day = b[0], month = b[1], year = b[2] * 256 + b[3];
    const int hours = b[4], minutes = b[5], seconds = b[6];
    const QString text = dateTimeText(year, month, day, hours, minutes, seconds);
    const QDate date(year, month, day);
    const QTime time(hours, minutes, seconds);
    // Qt's own validity test refuses days such as 30 February as well as hours or minutes out of
    // range.
    if (!date.isValid() || !time.isValid()) {
        showNotice({QStringLiteral("Date not accepted"), text, QString(), QString()});
        return;
    }
    // The handpad sends the site's local time.
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-qint64(m_site.zoneHalfHours) * 1800);
    advance();
    // Only the difference from the computer's clock is stored, so the set time runs on by itself.
    // With a zone of 4 half hours, 14:00 at the site is 12:00 UTC, and the offset is measured to
    // that.
    m_clockOffsetMs = QDateTime::currentDateTimeUtc().msecsTo(utc);
    showNotice({QStringLiteral("Clock set"), text,
                QStringLiteral("Local time ") + sim::zoneText(m_site.zoneHalfHours), QString()});
}

void SimController::showStatus()
{
    show(Screen::Status);
}

void SimController::show(Screen screen)
{
    // Set first, because currentFrame() builds its frame from it. Callers must likewise have their
    // notice, question or menu path ready before they come here.
    m_screen = screen;
    // Starting the timer again also restarts its interval, so the next refresh comes a full
    // RefreshMs after this frame.
    if (screen == Screen::Status && m_running)
        m_refresh.start();
    else
        m_refresh.stop();
    emit output(currentFrame());
}

void SimController::showNotice(const std::array<QString, 4> &lines)
{
    m_notice = lines;
    show(Screen::Notice);
}

void SimController::ask(Question question, const QString &line1, const QString &line2)
{
    m_question = question;
    m_questionLines = {line1, line2};
    show(Screen::YesNo);
}

void SimController::refresh()
{
    if (m_screen != Screen::Status || !m_running) {
        m_refresh.stop();
        return;
    }
    // A skipped refresh loses no motion, as the next advance() covers the whole time since the
    // last one. Screens sent by show() do not ask the gate.
    if (m_refreshGate && !m_refreshGate())
        return;
    emit output(statusFrame());
}

QByteArray SimController::menuFrame() const
{
    const MenuLevel &level = m_menuPath.back();
    std::array<QString, sim::MenuLines> lines;
    for (int n = 0; n < sim::MenuLines; ++n) {
        // Lines past the end of a short menu stay empty.
        const std::size_t item = std::size_t(level.top + n);
        if (item < level.menu->children.size())
            lines[std::size_t(n)] = level.menu->children[item].label;
    }
    return sim::menuScreen(lines, level.selected - level.top + 1);
}

QByteArray SimController::currentFrame()
{
    switch (m_screen) {
    case Screen::Status:
        return statusFrame();
    case Screen::Menu:
        return menuFrame();
    case Screen::Notice:
        return sim::menuScreen(m_notice, 0);
    case Screen::NoText:
        return sim::noTextScreen();
    case Screen::YesNo:
        return sim::yesNoScreen(m_questionLines[0], m_questionLines[1]);
    case Screen::Coordinates:
        // This position is a snapshot from when the screen is built; the refresh timer does not
        // run here.
        advance();
        return sim::coordinatesEntryScreen(
            QStringLiteral("Go to target"), QStringLiteral("Enter RA and DEC"),
            QStringLiteral("Now %1 %2").arg(sim::raText(m_position.raHours),
                                            sim::decText(m_position.decDegrees)));
    case Screen::Catalogue4:
        return sim::catalogue4EntryScreen(QStringLiteral("Deep sky object"),
                                          QStringLiteral("0001-9999"));
    case Screen::Catalogue3:
        return sim::catalogue3EntryScreen(QStringLiteral("Bright star"), QStringLiteral("001-110"));
    case Screen::Location:
        return sim::locationEntryScreen({QStringLiteral("Observing site"),
                                         QStringLiteral("Now: ") + m_site.name,
                                         QStringLiteral("Name, zone, position"),
                                         QStringLiteral("and local horizon"),
                                         sim::zoneText(m_site.zoneHalfHours)});
    case Screen::DateTime:
        return sim::dateTimeEntryScreen(QStringLiteral("Date and time"),
                                        QStringLiteral("Local time at the site, 24-hour clock"));
    }
    return {};
}

QByteArray SimController::statusFrame()
{
    advance();
    sim::StatusContent c;
    // Time and gap take 10 of the 29 characters, which leaves 19 for the site name before it is
    // cut.
    c.line1 = siteNow().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + m_site.name;
    c.line2 = statusLine2();
    c.line3 = statusLine3();
    c.trackingSpeed = m_trackingSpeed;
    c.tracking = m_tracking ? 1 : 0;
    c.coordinateKind = m_coordinateKind;
    // While a goto runs, 0 is sent in place of the chosen mode, which itself is kept for
    // afterwards.
    c.slewMode = m_gotoTo ? 0 : m_slewMode;
    c.slewDirection = m_direction;
    return sim::statusScreen(c);
}

QString SimController::statusLine2() const
{
    const double lst = sim::localSiderealHours(utcNow(), m_site.longitudeEast);
    switch (m_coordinateKind) {
    case 2: {
        const sim::Horizontal h = sim::toHorizontal(m_position, lst, m_site.latitude);
        return QStringLiteral("AZ %1  ALT %2").arg(sim::azimuthText(h.azimuthDegrees),
                                                   sim::decText(h.altitudeDegrees));
    }
    case 3: {
        double ha = lst - m_position.raHours;
        // Brings the hour angle to the nearer side of the meridian: sidereal time 1 h and right
        // ascension 23 h differ by -22 h, shown as +2 h.
        ha = sim::normalizedHours(ha + 12.0) - 12.0;
        const QString haText = (ha < 0 ? QStringLiteral("-") : QStringLiteral("+"))
            + sim::raText(std::fabs(ha));
        return QStringLiteral("HA %1  DEC %2").arg(haText, sim::decText(m_position.decDegrees));
    }
    // Kinds 0 and 1 share this text; only the kind byte in the frame differs.
    default:
        return QStringLiteral("RA %1  DEC %2").arg(sim::raText(m_position.raHours),
                                                   sim::decText(m_position.decDegrees));
    }
}

QString SimController::statusLine3() const
{
    // The goto is tested first because advance() also sets a direction during one, and because a
    // mount on its way to park already has m_parked set.
    if (m_gotoTo)
        return m_parked ? QStringLiteral("Parking") : QStringLiteral("Slewing to target");
    if (m_parked)
        return QStringLiteral("Parked");
    switch (m_direction) {
    case DirectionUp: return QStringLiteral("Slewing north");
    case DirectionDown: return QStringLiteral("Slewing south");
    case DirectionRight: return QStringLiteral("Slewing east");
    case DirectionLeft: return QStringLiteral("Slewing west");
    default: break;
    }
    return m_tracking ? QStringLiteral("Tracking") : QStringLiteral("Not tracking");
}

QDateTime SimController::utcNow() const
{
    return QDateTime::currentDateTimeUtc().addMSecs(m_clockOffsetMs);
}

QDateTime SimController::siteNow() const
{
    // The shifted time is still labelled UTC. It serves for showing the site's wall clock, not for
    // further calculations.
    return utcNow().addSecs(qint64(m_site.zoneHalfHours) * 1800);
}

void SimController::startGoto(const Equatorial &target)
{
    // Brings the position up to date, so that the path starts where the mount really is, even
    // halfway through an earlier goto.
    advance();
    m_direction = DirectionRest;
    m_gotoFrom = m_position;
    m_gotoTo = target;
    m_gotoStart = m_clock();
    // No time has to pass for this second call to matter: it sets the direction of travel, so the
    // next status screen already shows it.
    advance();
}

void SimController::advance()
{
    const qint64 now = m_clock();
    // If the clock steps back, no time is counted.
    const qint64 dt = std::max<qint64>(0, now - m_lastAdvance);

    if (m_gotoTo) {
        // The position follows from the share of GotoMs elapsed since the start, not from the
        // previous position, so the rate of calls does not matter and rounding errors don't build
        // up.
        const double f = std::min(1.0, double(now - m_gotoStart) / GotoMs);
        double dRa = m_gotoTo->raHours - m_gotoFrom->raHours;
        // From 23 h to 1 h the plain difference is -22 h; this makes it +2 h, and halfway the
        // mount stands at 0 h.
        dRa = sim::normalizedHours(dRa + 12.0) - 12.0; // the short way round
        const double dDec = m_gotoTo->decDegrees - m_gotoFrom->decDegrees;
        if (f >= 1.0) {
            // Copying the target lands on it exactly. Both ends of the path are cleared together,
            // as the code above reads m_gotoFrom whenever m_gotoTo is set.
            m_position = *m_gotoTo;
            m_gotoFrom.reset();
            m_gotoTo.reset();
            m_direction = DirectionRest;
        } else {
            m_position = {sim::normalizedHours(m_gotoFrom->raHours + dRa * f),
                          m_gotoFrom->decDegrees + dDec * f};
            // Only one direction can be shown, so the longer axis wins, with hours turned into
            // degrees for the comparison.
            if (std::fabs(dDec) >= std::fabs(dRa * 15.0))
                m_direction = dDec > 0 ? DirectionUp : DirectionDown;
            else
                m_direction = dRa > 0 ? DirectionRight : DirectionLeft;
        }
    } else {
        if (m_direction != DirectionRest && m_slewMode == 1) {
            // Counts only time within the hold. After a press at 1000 the hold ends at 1300: a
            // call at 1250 moves 250 ms, or 0.5 degrees, and one at 1500 only the remaining 50 ms,
            // or 0.1.
            const qint64 moving = std::max<qint64>(0, std::min(now, m_holdUntil) - m_lastAdvance);
            const double degrees = SlewDegreesPerSecond * double(moving) / 1000.0;
            switch (m_direction) {
            case DirectionUp:
                m_position.decDegrees = std::min(90.0, m_position.decDegrees + degrees);
                break;
            case DirectionDown:
                m_position.decDegrees = std::max(-90.0, m_position.decDegrees - degrees);
                break;
            case DirectionRight:
                m_position.raHours = sim::normalizedHours(m_position.raHours + degrees / 15.0);
                break;
            default:
                m_position.raHours = sim::normalizedHours(m_position.raHours - degrees / 15.0);
                break;
            }
        }
        // Cleared only after the motion above has used it, so the last part of a hold is not lost.
        if (m_direction != DirectionRest && now >= m_holdUntil)
            m_direction = DirectionRest;
        // A mount that does not track keeps its hour angle: the sky turns past it.
        if (!m_tracking)
            m_position.raHours = sim::normalizedHours(
                m_position.raHours + double(dt) / 3600000.0 * SiderealPerSolar);
    }
    // Every path ends here, so each stretch of time is counted once.
    m_lastAdvance = now;
}

} // namespace hp
