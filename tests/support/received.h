#pragma once

// What a link reported through bytesReceived, all of it in order.
#include <QByteArray>
#include <QSignalSpy>

inline QByteArray joined(const QSignalSpy &spy)
{
    QByteArray all;
    for (const auto &args : spy)
        all += args.at(0).toByteArray();
    return all;
}
