#pragma once

#include "entry/submission.h"

#include <optional>

namespace hp {

struct TabStep {
    enum Outcome { Nothing, Move, Fail } outcome = Nothing;
    Field next = Field::RaHours; // when Move
    QString message;             // when Fail
};

// Tab on the coordinates, location and date-and-time panels: check the focused field, then
// move round the ring. Any other mode or focus: Nothing (the key is still consumed).
TabStep tabStep(int btnMode, std::optional<Field> focused, const FieldTexts &texts);

} // namespace hp
