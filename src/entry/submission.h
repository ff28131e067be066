#pragma once

#include "entry/fields.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace hp {

using FieldTexts = std::function<QString(Field)>;

// The outcome of the middle soft key on an entry screen: a frame to write, or a message.
struct Submission {
    QByteArray frame;  // written in one write when not empty
    QString message;   // shown when not empty
};

// btnMode 3, 4, 7, 8, 9; other modes give an empty Submission (nothing to do).
Submission submitEntry(int btnMode, const FieldTexts &texts);

// Pieces the Tab checks and the tests share with the submissions.
bool isLeapYear(int year);
// Offset from UTC in half hours, two's complement, east positive; hours 1..12, minutes 0 or 30.
std::uint8_t timeZoneCode(bool west, int hours, int minutes);
// Exactly 14 bytes: cut after the 14th character or filled with spaces; non-ASCII -> '?'.
QByteArray locationNameBytes(const QString &name);

} // namespace hp
