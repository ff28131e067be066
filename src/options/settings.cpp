/*
 * Keeps named values in a QSettings store behind typed getters and setters. Getters go through
 * read(), which answers with an invalid QVariant when there is nothing usable, and each turns that
 * into its default. Setters go through write(), which drops a value that is already stored. sync()
 * paces the writing and writeNow() does it, at once, from the timer or from the destructor. A
 * store marked as refused at construction is neither read nor written.
 */
#include "options/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cmath>
#include <cstdio>

namespace hp {

namespace {

// These strings are the keys in users' files: after a change to one, the value saved under the old
// key is no longer found and the default returns.
const QString LastPort = QStringLiteral("link/lastPort");
const QString LastStablePort = QStringLiteral("link/lastStablePort");
const QString RecentPorts = QStringLiteral("link/recentPorts");
const QString Reconnect = QStringLiteral("link/reconnect");
const QString TraceOn = QStringLiteral("trace/on");
const QString TraceFile = QStringLiteral("trace/file");
const QString Night = QStringLiteral("look/night");
const QString Brightness = QStringLiteral("look/brightness");
const QString Scale = QStringLiteral("look/scale");
const QString Language = QStringLiteral("look/language");
const QString Serve = QStringLiteral("web/serve");
const QString ServeAddress = QStringLiteral("web/address");
const QString WebCode = QStringLiteral("web/code");

constexpr int MaxRecentPorts = 8;

// Text that is neither form of true or false counts as not set: "yes" gives true for reconnect,
// whose fallback is true, and false for night.
bool boolOr(const QVariant &v, bool fallback)
{
    if (!v.isValid())
        return fallback;
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}

} // namespace

Settings::Settings()
    : m_store(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QStringLiteral("Handpad"), QStringLiteral("handpad")))
{
    checkStore();
}

Settings::Settings(const QString &iniFile)
    : m_store(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
    checkStore();
}

// Called once by each constructor; a second call would connect the timer twice.
void Settings::checkStore()
{
    m_pending.setSingleShot(true);
    QObject::connect(&m_pending, &QTimer::timeout, &m_pending, [this] { writeNow(); });
    // A link at the file's own path would send what Handpad writes (the web handpad's code
    // among it) wherever it points: neither read nor written through.
    if (QFileInfo(m_store->fileName()).isSymLink()) {
        // Every path to the store tests this flag, the destructor included, so a new one must do
        // so too.
        m_refused = true;
        warnOnce(QStringLiteral("%1 is a symbolic link, which Handpad does not follow").arg(m_store->fileName()));
    } else if (m_store->status() != QSettings::NoError) {
        warnOnce(QStringLiteral("cannot read %1").arg(m_store->fileName()));
    }
}

// Writes without regard to the interval, since a write still held back would lose its timer here.
Settings::~Settings()
{
    if (!m_refused)
        writeNow();
}

// One line for each Settings object: after the first trouble, later ones are silent even when they
// differ.
void Settings::warnOnce(const QString &what) const
{
    if (m_warned)
        return;
    m_warned = true;
    std::fprintf(stderr, "handpad: settings: %s; using the defaults\n", qPrintable(what));
}

QVariant Settings::read(const QString &key) const
{
    // A store that could not be parsed holds nothing trustworthy.
    if (m_refused || m_store->status() == QSettings::FormatError)
        return {};
    return m_store->value(key);
}

void Settings::write(const QString &key, const QVariant &value)
{
    if (m_refused)
        return;
    // The same value again leaves the file alone: a page may ask as often as it likes.
    if (m_store->contains(key)) {
        // What was read from the file is text until it is asked for as what it is.
        QVariant stored = m_store->value(key);
        // Text "true" from the file becomes the bool true before the comparison; otherwise setting
        // true again would look like a change.
        if (stored.metaType() != value.metaType())
            stored.convert(value.metaType());
        if (stored == value)
            return;
    }
    m_store->setValue(key, value);
}

QString Settings::webCode() const { return read(WebCode).toString(); }

// The order matters: the file is made, then closed to others, and only then given the code.
void Settings::setWebCode(const QString &code)
{
    if (m_refused)
        return;
    // Written over a file of the owner's alone, which keeps its mode when it is rewritten.
    const QString path = m_store->fileName();
    constexpr auto OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // The mode is given at creation, so a new file is at no moment readable by others. If this
        // fails, setPermissions below fails too and the code is not written.
        if (!file.open(QIODevice::WriteOnly, OwnerOnly))
            warnOnce(QStringLiteral("cannot make %1").arg(path));
    }
    if (!QFile::setPermissions(path, OwnerOnly)) {
        warnOnce(QStringLiteral("cannot make %1 private; the web handpad's code is not kept").arg(path));
        return;
    }
    write(WebCode, code);
}

bool Settings::sync()
{
    if (m_refused)
        return false;
    // The clock is not valid until the first write, so the first sync writes at once. With the
    // last write 300 ms ago, the timer is set for the remaining 700 ms.
    if (m_lastWrite.isValid() && m_lastWrite.elapsed() < MinWriteIntervalMs) {
        // A running timer is not restarted, or a steady stream of syncs could put the write off
        // for ever.
        if (!m_pending.isActive())
            m_pending.start(int(MinWriteIntervalMs - m_lastWrite.elapsed()));
        // Held back: it fares as the last write did.
        return m_written;
    }
    return writeNow();
}

bool Settings::writeNow()
{
    // This write covers whatever was held back, so the timer is no longer needed.
    m_pending.stop();
    m_lastWrite.start();
    // Counts attempts, so a failed write is included.
    ++m_writes;
    m_store->sync();
    m_written = m_store->status() == QSettings::NoError;
    if (!m_written)
        warnOnce(QStringLiteral("cannot write %1").arg(m_store->fileName()));
    return m_written;
}

QString Settings::lastPort() const { return read(LastPort).toString(); }
void Settings::setLastPort(const QString &name) { write(LastPort, name); }
QString Settings::lastStablePort() const { return read(LastStablePort).toString(); }
void Settings::setLastStablePort(const QString &path) { write(LastStablePort, path); }

QStringList Settings::recentPorts() const
{
    QStringList names = read(RecentPorts).toStringList();
    // Blank names go before the cut, so they take none of the eight places: ten names with one
    // blank leave nine, of which eight are returned.
    names.removeAll(QString());
    return names.mid(0, MaxRecentPorts);
}

void Settings::setRecentPorts(const QStringList &names)
{
    write(RecentPorts, names.mid(0, MaxRecentPorts));
}

bool Settings::reconnect() const { return boolOr(read(Reconnect), true); }
void Settings::setReconnect(bool on) { write(Reconnect, on); }
bool Settings::traceOn() const { return boolOr(read(TraceOn), false); }
void Settings::setTraceOn(bool on) { write(TraceOn, on); }
QString Settings::traceFile() const { return read(TraceFile).toString(); }
void Settings::setTraceFile(const QString &path) { write(TraceFile, path); }
bool Settings::night() const { return boolOr(read(Night), false); }
void Settings::setNight(bool on) { write(Night, on); }

int Settings::brightness() const
{
    bool ok = false;
    const int percent = read(Brightness).toInt(&ok);
    // A number out of range is pulled to the nearer end, 5 to 10 and 250 to 100; text that is no
    // number gives the default.
    return ok ? qBound(MinBrightness, percent, 100) : DefaultBrightness;
}

void Settings::setBrightness(int percent)
{
    write(Brightness, qBound(MinBrightness, percent, 100));
}

std::optional<double> Settings::scale() const
{
    bool ok = false;
    const double factor = read(Scale).toDouble(&ok);
    // Unlike the brightness, a scale out of range is dropped, not clamped: a stored 3 counts as
    // none chosen.
    if (!ok || !std::isfinite(factor) || factor < MinScale || factor > MaxScale)
        return std::nullopt;
    return factor;
}

void Settings::setScale(double factor) { write(Scale, factor); }
QString Settings::language() const { return read(Language).toString(); }
void Settings::setLanguage(const QString &code) { write(Language, code); }
bool Settings::serve() const { return boolOr(read(Serve), false); }
void Settings::setServe(bool on) { write(Serve, on); }
QString Settings::serveAddress() const { return read(ServeAddress).toString(); }
// Stored as given; the form of the address is not checked here.
void Settings::setServeAddress(const QString &address) { write(ServeAddress, address); }

} // namespace hp
