// Any bytes as the settings file: every value read is in its range or its default, a file
// that cannot be read is told once, and what Handpad wrote, given again as read, reads the same.
#include "options/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QString folder()
{
    static QTemporaryDir dir;
    check(dir.isValid());
    return dir.path();
}

struct Values {
    QString lastPort, lastStablePort, traceFile, language, serveAddress, webCode;
    QStringList recentPorts;
    bool reconnect, traceOn, night, serve;
    int brightness;
    std::optional<double> scale;

    explicit Values(const hp::Settings &s)
        : lastPort(s.lastPort()), lastStablePort(s.lastStablePort()), traceFile(s.traceFile()),
          language(s.language()), serveAddress(s.serveAddress()), webCode(s.webCode()),
          recentPorts(s.recentPorts()), reconnect(s.reconnect()), traceOn(s.traceOn()),
          night(s.night()), serve(s.serve()), brightness(s.brightness()), scale(s.scale())
    {
    }
    bool operator==(const Values &o) const
    {
        return lastPort == o.lastPort && lastStablePort == o.lastStablePort
               && traceFile == o.traceFile && language == o.language
               && serveAddress == o.serveAddress && webCode == o.webCode
               && recentPorts == o.recentPorts && reconnect == o.reconnect
               && traceOn == o.traceOn && night == o.night && serve == o.serve
               && brightness == o.brightness && scale == o.scale;
    }
};

// What is said on standard error while f runs: kept, not shown.
template <typename F>
QByteArray toldWhile(F f)
{
    char *text = nullptr;
    std::size_t length = 0;
    FILE *told = open_memstream(&text, &length);
    check(told);
    FILE *const before = stderr;
    stderr = told;
    f();
    stderr = before;
    std::fclose(told);
    const QByteArray out(text, qsizetype(length));
    std::free(text);
    return out;
}

// Each value given again as read, as the faces do when nothing changed; then written.
void giveBack(hp::Settings &settings, const Values &v)
{
    settings.setLastPort(v.lastPort);
    settings.setLastStablePort(v.lastStablePort);
    settings.setRecentPorts(v.recentPorts);
    settings.setReconnect(v.reconnect);
    settings.setTraceOn(v.traceOn);
    settings.setTraceFile(v.traceFile);
    settings.setNight(v.night);
    settings.setBrightness(v.brightness);
    if (v.scale)
        settings.setScale(*v.scale);
    settings.setLanguage(v.language);
    settings.setServe(v.serve);
    settings.setServeAddress(v.serveAddress);
    settings.sync();
}

} // namespace

// Qt reads a typed value (@Variant(...)) through QDataStream, which asks for as much memory as
// the count in the file says, up to tens of gigabytes, and reads on when it is refused: here,
// as on the computer, such an allocation may fail (scripts/fuzz lifts the allocation limit).
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A new name each time: QSettings keeps what it read of a file by its name.
    static int runs = 0;
    const QString path = folder() + QStringLiteral("/handpad-%1.conf").arg(++runs);
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    std::optional<Values> read;
    const QByteArray told = toldWhile([&] {
        hp::Settings settings(path);
        read.emplace(settings);
        const Values &v = *read;
        check(v.brightness >= hp::Settings::MinBrightness && v.brightness <= 100);
        check(!v.scale || (*v.scale >= hp::Settings::MinScale && *v.scale <= hp::Settings::MaxScale));
        check(v.recentPorts.size() <= 8 && !v.recentPorts.contains(QString()));

        // Each value given again as read, as the faces do when nothing changed.
        giveBack(settings, v);
    });
    // Qt's own warnings aside (a value it cannot load), the store's trouble is one line.
    check(told.count("handpad: settings:") <= 1);
    // What Handpad wrote reads back the same, given again as read. (Not the file as it came: one
    // with a line QSettings cannot parse is told only once it is written, and then written
    // without it; a malformed section can hide later ones from the first reading.)
    if (!told.contains("handpad: settings:")) {
        std::optional<Values> written;
        const QByteArray toldAgain = toldWhile([&] {
            hp::Settings again(path);
            written.emplace(again);
            giveBack(again, *written);
        });
        check(!toldAgain.contains("handpad: settings:"));
        const QByteArray toldLast = toldWhile([&] { check(Values(hp::Settings(path)) == *written); });
        check(!toldLast.contains("handpad: settings:"));
    }
    QFile::remove(path);
    return 0;
}
