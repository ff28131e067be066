#pragma once

#include <QString>

#include <cstdint>

namespace hp {

// One description per kind of failure, shown as they stand in a message box.
inline constexpr const char *NotAWholeNumber =
    QT_TRANSLATE_NOOP("hp::EntryChecks", "Input string was not in a correct format.");
inline constexpr const char *OutsideSignedRange =
    QT_TRANSLATE_NOOP("hp::EntryChecks", "Value was either too large or too small for an Int32.");
inline constexpr const char *OutsideUnsignedRange =
    QT_TRANSLATE_NOOP("hp::EntryChecks", "Value was either too large or too small for a UInt32.");

struct WholeNumber {
    bool ok = false;
    std::int32_t value = 0; // when ok
    QString error;          // when not ok
};

// Signed 32-bit decimal: white space around, one leading '+' or '-', ASCII digits only.
WholeNumber readWholeNumber(const QString &text);

// The same syntax read as 0 .. 2^32-1 ("-0" is 0, other negatives fail); the value is kept bit
// for bit, so 2^31 and above come back negative.
WholeNumber readUnsignedWholeNumber(const QString &text);

} // namespace hp
