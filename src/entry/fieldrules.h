#pragma once

#include "entry/fields.h"

#include <QString>

namespace hp {

// Text-change rule of a numeric field: ignored texts change nothing, a text that parses as an
// unsigned 32-bit number is stored bit for bit in the slot, anything else is an error.
struct TextChange {
    enum Outcome { Ignored, Stored, Error } outcome = Ignored;
    int slotValue = 0;   // when Stored
    QString message;     // when Error: the parser's description
};
TextChange textChanged(Field f, const QString &text);

// A spinner click: the new text of the field (the slot follows through the text-change rule).
QString stepText(Field f, bool up, int slotValue, const QString &currentText);

// The key filter of the four first fields: true when the typed character is discarded.
bool keyFilterDiscards(Field f, QChar typed);

} // namespace hp
