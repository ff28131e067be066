#pragma once

// Screen frames as the controller sends them, built byte by byte for tests.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testframes {

inline QByteArray raw(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

inline QByteArray padded(const QString &text, int width)
{
    QByteArray b = text.toLatin1().left(width);
    b.append(QByteArray(width - b.size(), ' '));
    return b;
}

// Bytes 3.. of a frame at fixed offsets; unlisted offsets hold spaces.
inline QByteArray frame(char code, int length, const QList<QPair<int, QByteArray>> &at)
{
    QByteArray f(length, ' ');
    f[0] = char(250);
    f[1] = 'R';
    f[2] = code;
    for (const auto &[offset, bytes] : at)
        f.replace(offset, bytes.size(), bytes);
    f[length - 1] = char(251);
    return f;
}

inline QByteArray menu(const QStringList &lines, int selected)
{
    QByteArray f = frame('2', 85, {{3, padded(lines.value(0), 20)}, {23, padded(lines.value(1), 20)},
                                   {43, padded(lines.value(2), 20)}, {63, padded(lines.value(3), 20)}});
    f[83] = char(selected);
    return f;
}

inline QByteArray noText() { return raw({250, 'R', '1', 251}); }

inline QByteArray yesNo(const QString &line1, const QString &line2)
{
    return frame('5', 62, {{3, padded(line1, 35)}, {43, padded(line2, 18)}});
}

// Entry screens with their prompt lines at the offsets each code reads.
inline QByteArray entry(char code)
{
    switch (code) {
    case '3':
        return frame('3', 78, {{10, padded("Enter target", 16)}, {30, padded("RA  hh mm ss", 20)},
                               {50, padded("DEC sdd mm ss", 27)}});
    case '4':
    case '9':
        return frame(code, 34, {{3, padded("Catalogue number", 20)}, {23, padded("----", 10)}});
    case '7':
        return frame('7', 95, {{3, padded("Site name", 20)}, {23, padded("Time zone", 19)},
                               {43, padded("Longitude", 20)}, {63, padded("Latitude", 19)},
                               {83, padded("Horizon", 11)}});
    case '8':
        return frame('8', 62, {{3, padded("Date and time", 20)}, {23, padded("dd mm yyyy hh mm ss", 38)}});
    default:
        return {};
    }
}

// Status screen: three lines, then the five status bytes counted back from the end byte.
inline QByteArray status(const QString &l1, const QString &l2, const QString &l3, int speed,
                         int tracking, int coordinates, int slewMode, int direction)
{
    QByteArray f = frame('A', 100, {{3, padded(l1, 30)}, {33, padded(l2, 40)}, {73, padded(l3, 20)}});
    const int end = f.size() - 1;
    f[end - 67] = char(speed);
    f[end - 6] = char(tracking);
    f[end - 5] = char(coordinates);
    f[end - 4] = char(slewMode);
    f[end - 3] = char(direction);
    return f;
}

} // namespace testframes
