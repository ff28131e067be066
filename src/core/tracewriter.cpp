#include "core/tracewriter.h"

#include "link/envelope.h"

#include <QCoreApplication>
#include <QDateTime>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hp {

namespace {

// This file's texts, under one name for the translations.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(hp::TraceWriter)
};

const char *screenName(char code)
{
    switch (code) {
    case '1': return "no text";
    case '2': return "menu";
    case '3': return "coordinates entry";
    case '4': return "catalogue entry (4 digits)";
    case '5': return "yes/no";
    case '7': return "location entry";
    case '8': return "date and time entry";
    case '9': return "catalogue entry (3 digits)";
    case 'A': return "status";
    default: return "unknown screen";
    }
}

const char *keyName(std::uint8_t code)
{
    switch (KeyCode(code)) {
    case KeyCode::Up: return "Up";
    case KeyCode::Down: return "Down";
    case KeyCode::Left: return "Left";
    case KeyCode::Right: return "Right";
    case KeyCode::Select1: return "left soft key";
    case KeyCode::Select2: return "middle soft key";
    case KeyCode::Select3: return "right soft key";
    }
    // A null name tells describeOut() to show the code itself through printable().
    return nullptr;
}

const char *dataName(std::uint8_t code)
{
    // Cancel travels in the same byte as the data kinds but is not one of the cases below, so it
    // is tested on its own.
    if (code == CodeCancel)
        return "cancel";
    switch (DataKind(code)) {
    case DataKind::Coordinates: return "coordinates";
    case DataKind::Catalogue4: return "catalogue number (4 digits)";
    case DataKind::Location: return "location";
    case DataKind::DateTime: return "date and time";
    case DataKind::Catalogue3: return "catalogue number (3 digits)";
    }
    return nullptr;
}

QString printable(std::uint8_t code)
{
    // Space, control codes and bytes from 127 up would be unreadable in the trace, so they appear
    // as decimal numbers: 65 gives "A", 13 gives "13".
    if (code > 32 && code < 127)
        return QString(QChar(code));
    return QString::number(code);
}

} // namespace

bool TraceWriter::open(const QString &path, QString *error)
{
    close();
    m_path = path;
    return openFile(error);
}

#ifdef Q_OS_UNIX
namespace {

// Opened as itself, never through a link at its path (a link another user left in a shared
// folder would make the owner's own files grow, or change their mode).
int openNoLink(const QString &path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
}

} // namespace
#endif

bool TraceWriter::openFile(QString *error)
{
    const QString &path = m_path;
    QString why;
    // Unbuffered: each line is one write, on disk as soon as it is written.
    constexpr auto Mode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    const int fd = openNoLink(path, O_WRONLY | O_APPEND | O_CREAT);
    const int openError = errno;
    if (fd >= 0 && m_file.open(fd, Mode, QFileDevice::AutoCloseHandle)) {
        // Frames hold the site and the user's objects: a file made wider by another program,
        // or before, is narrowed now, and so is the one kept from before it.
        ::fchmod(fd, S_IRUSR | S_IWUSR);
        if (const int kept = openNoLink(path + QStringLiteral(".1"), O_RDONLY | O_NONBLOCK); kept >= 0) {
            struct stat st = {};
            if (::fstat(kept, &st) == 0 && S_ISREG(st.st_mode))
                ::fchmod(kept, S_IRUSR | S_IWUSR);
            ::close(kept);
        }
        m_size = m_file.size();
        return true;
    }
    if (fd >= 0) {
        ::close(fd);
        why = m_file.errorString();
    } else {
        why = openError == ELOOP ? Words::tr("it is a symbolic link")
                                 : QString::fromLocal8Bit(std::strerror(openError));
    }
#else
    constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    m_file.setFileName(path);
    if (m_file.open(Mode, OwnerOnly)) {
        m_file.setPermissions(OwnerOnly);
        const QString kept = path + QStringLiteral(".1");
        if (QFile::exists(kept))
            QFile::setPermissions(kept, OwnerOnly);
        m_size = m_file.size();
        return true;
    }
    why = m_file.errorString();
#endif
    if (error)
        *error = Words::tr("The trace file %1 cannot be opened: %2\n\nHandpad runs on without a trace. "
                    "Choose a file in a folder you can write to.")
                     .arg(path, why);
    return false;
}

void TraceWriter::close()
{
    if (m_file.isOpen())
        m_file.close();
}

void TraceWriter::frameIn(const QByteArray &frame, const QString &displayText)
{
    if (m_file.isOpen())
        writeLine("in ", frame, describeIn(frame, displayText));
}

void TraceWriter::frameOut(const QByteArray &frame)
{
    if (m_file.isOpen())
        writeLine("out", frame, describeOut(frame));
}

void TraceWriter::event(const QString &text)
{
    if (m_file.isOpen())
        writeLine("---", {}, text);
}

void TraceWriter::writeLine(const char *direction, const QByteArray &frame, const QString &what)
{
    // A status screen comes some 200 times a second: the date and time are formatted once a
    // second, the milliseconds and the hex by hand.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // m_second starts at -1, so the first line always formats the date and time.
    if (now / 1000 != m_second) {
        m_second = now / 1000;
        m_secondText = QDateTime::fromMSecsSinceEpoch(m_second * 1000)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                           .toLatin1();
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    const int ms = int(now % 1000);
    QByteArray &line = m_line;
    line.clear();
    line += m_secondText;
    line += '.';
    // 45 ms is written as "045", keeping the column three digits wide.
    line += char('0' + ms / 100);
    line += char('0' + ms / 10 % 10);
    line += char('0' + ms % 10);
    line += ' ';
    // Callers pass exactly three characters, hence the padded "in ", so the hex starts in the same
    // column on each line.
    line += direction;
    line += ' ';
    for (const char c : frame) {
        line += Hex[(uchar(c) >> 4) & 0xF];
        line += Hex[uchar(c) & 0xF];
        line += ' ';
    }
    // The last byte already left one space; this second one sets the description apart from the
    // hex.
    if (!frame.isEmpty())
        line += ' ';
    line += what.toUtf8();
    line += '\n';
    // A full disk or a pulled stick ends the trace, not the session.
    if (m_file.write(line) != line.size()) {
        m_file.close();
        return;
    }
    m_size += line.size();
    // The line that reaches the limit is already written, so the file may pass it by part of a
    // line.
    if (m_size >= m_maxBytes)
        startAfresh();
}

void TraceWriter::startAfresh()
{
    const QString &path = m_path;
    const QString kept = path + QStringLiteral(".1");
#ifdef Q_OS_UNIX
    // What is moved aside is the file that was written, not whatever its name holds now.
    struct stat written = {}, named = {};
    const bool same = ::fstat(int(m_file.handle()), &written) == 0
                      && ::lstat(QFile::encodeName(path).constData(), &named) == 0
                      && written.st_dev == named.st_dev && written.st_ino == named.st_ino;
    m_file.close();
    if (!same)
        return;
#else
    m_file.close();
#endif
    QFile::remove(kept);
    // Where the old file cannot be moved aside, the trace ends rather than growing on.
    if (!QFile::rename(path, kept) || !openFile(nullptr))
        m_file.close();
}

QString TraceWriter::describeIn(const QByteArray &frame, const QString &displayText)
{
    if (frame.size() < 4 || std::uint8_t(frame.at(1)) != TypeScreen)
        return QStringLiteral("frame not for the display"); // the trace is English throughout
    const char code = frame.at(2);
    QString what = QStringLiteral("screen %1 %2").arg(QChar(code), QLatin1String(screenName(code)));
    const qsizetype eol = displayText.indexOf(QLatin1Char('\r'));
    const QString first = (eol < 0 ? displayText : displayText.left(eol)).trimmed();
    if (!first.isEmpty())
        what += QStringLiteral(": \"%1\"").arg(first);
    return what;
}

QString TraceWriter::describeOut(const QByteArray &frame)
{
    if (frame.size() < 4)
        return QStringLiteral("short frame");
    const auto type = std::uint8_t(frame.at(1));
    const auto code = std::uint8_t(frame.at(2));
    if (type == TypeKey) {
        if (const char *name = keyName(code))
            return QStringLiteral("key %1").arg(QLatin1String(name));
        return QStringLiteral("key %1").arg(printable(code));
    }
    if (type == TypeData) {
        if (const char *name = dataName(code))
            return QStringLiteral("data %1").arg(QLatin1String(name));
        return QStringLiteral("data %1").arg(printable(code));
    }
    return QStringLiteral("frame type %1").arg(printable(type));
}

} // namespace hp
