#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace hp {

// A trace of the line for troubleshooting: one line per frame in and out, and per opening,
// closing, loss and return of the port, appended to a file and flushed as written, so a crash
// or a pulled plug keeps everything up to that moment.
//
//   2025-03-01 21:04:05.123 in  FA 52 32 ... FB  screen 2 menu: "Main Menu"
//   2025-03-01 21:04:05.410 out FA 41 7A FB  key Down
//   2025-03-01 21:04:06.002 --- port opened /dev/ttyUSB0
//
// A new file is readable by its owner only (it holds the observing site). Past MaxBytes the
// file is started afresh and the old one kept as FILE.1, so a trace left on never fills a disk.
class TraceWriter
{
public:
    static constexpr qint64 DefaultMaxBytes = 50LL * 1024 * 1024;

    // Appends to path; false with the reason in words when it cannot be opened.
    bool open(const QString &path, QString *error);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }

    // A frame from the mount; displayText is what the screen decoder made of it, if anything.
    void frameIn(const QByteArray &frame, const QString &displayText);
    void frameOut(const QByteArray &frame);
    void event(const QString &text);

    // What a frame is, in a few words.
    static QString describeIn(const QByteArray &frame, const QString &displayText);
    static QString describeOut(const QByteArray &frame);

private:
    void writeLine(const char *direction, const QByteArray &frame, const QString &what);
    bool openFile(QString *error);
    void startAfresh();

    QString m_path;
    QFile m_file;
    qint64 m_size = 0;
    qint64 m_maxBytes = DefaultMaxBytes;
    qint64 m_second = -1;
    QByteArray m_secondText; // the date and time of m_second
    QByteArray m_line;       // kept to spare an allocation per line
};

} // namespace hp
