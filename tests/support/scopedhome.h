#pragma once

#include <QByteArray>
#include <QString>

// Points HOME and XDG_CONFIG_HOME at a folder the test made, for as long as it lives, so that
// what a test finds there is what it put there.
class ScopedHome
{
public:
    explicit ScopedHome(const QString &home)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    }
    ~ScopedHome()
    {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;

private:
    QByteArray m_home, m_config;
};
