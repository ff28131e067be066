// src/options: the command line and what is remembered between runs, for every program.
#pragma once

#include "core/connectionmemory.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

namespace hp {

// What Handpad remembers between runs, in the platform's standard place (or a file of its own
// for tests). A store that cannot be read or written never stops the program: every value falls
// back to its default and the trouble is told once, as a line on standard error.
class Settings : public ConnectionMemory
{
public:
    static constexpr int DefaultBrightness = 100; // percent
    static constexpr int MinBrightness = 10;
    static constexpr double MinScale = 0.75;
    static constexpr double MaxScale = 2.0;

    // The platform's standard place for this user.
    Settings();
    // An INI file of its own.
    explicit Settings(const QString &iniFile);
    ~Settings() override;
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    // The port that last opened, as the user named it, and the stable name of its device
    // (on Linux its /dev/serial/by-id link) when the system has one.
    QString lastPort() const override;
    void setLastPort(const QString &name) override;
    QString lastStablePort() const override;
    void setLastStablePort(const QString &path) override;
    // Names typed by hand that opened (network bridges and the like), newest first.
    QStringList recentPorts() const override;
    void setRecentPorts(const QStringList &names) override;

    bool reconnect() const override; // default on
    void setReconnect(bool on) override;

    bool traceOn() const override;
    void setTraceOn(bool on) override;
    QString traceFile() const override;
    void setTraceFile(const QString &path) override;

    bool night() const;
    void setNight(bool on);
    int brightness() const; // percent, MinBrightness..100
    void setBrightness(int percent);
    // Nothing until a scale was chosen: the first start picks one that fits the screen.
    std::optional<double> scale() const;
    void setScale(double factor);
    // The language chosen in the setup view ("de"); empty: none chosen.
    QString language() const;
    void setLanguage(const QString &code);

    bool serve() const;
    void setServe(bool on);
    QString serveAddress() const; // [HOST:]PORT
    void setServeAddress(const QString &address);

    // The web handpad's generated access code, kept until New code: the store is then made
    // its owner's alone, before the code is written to it.
    QString webCode() const;
    void setWebCode(const QString &code);

    // Writes what is pending; false (told once on standard error) when the store refuses. At
    // most one write a second (a page may toggle a setting many times, and a small board's card
    // wears): a sync within a second of the last write writes once that second is over.
    static constexpr int MinWriteIntervalMs = 1000;
    bool sync() override;
    int writes() const { return m_writes; } // the file written, for tests

private:
    QVariant read(const QString &key) const;
    void write(const QString &key, const QVariant &value);
    void warnOnce(const QString &what) const;
    void checkStore();

    std::unique_ptr<QSettings> m_store;
    mutable bool m_warned = false;
    bool m_refused = false; // a link at its path: not followed
    QElapsedTimer m_lastWrite;
    QTimer m_pending;       // the write held back to keep the pace
    int m_writes = 0;
    bool m_written = true; // the last write went through
    bool writeNow();
};

} // namespace hp
