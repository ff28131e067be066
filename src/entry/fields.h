// src/entry: the entry fields, their rules and spinners, the Tab ring and the data frames sent.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace hp {

// The 28 entry fields, by role. Order = the table order in fields.cpp.
enum class Field {
    RaHours, RaMinutes, RaSeconds, DecSign, DecDegrees, DecMinutes, DecSeconds,
    Catalogue4,
    Catalogue3,
    Year, Month, Day, Hours, Minutes, Seconds,
    LocationName, TzSign, TzHours, TzMinutes,
    LonSign, LonDegrees, LonMinutes, LonSeconds,
    LatSign, LatDegrees, LatMinutes, LatSeconds,
    Horizon,
};
constexpr int FieldCount = 28;
constexpr int SlotCount = 30; // the `num` array

enum class FieldKind { Numeric, Sign, TzMinutes, Text };
enum class NumberStyle { Plain, ThreeDigits, FourDigits };
enum class PanelId { Coordinates, Catalogue4, Catalogue3, DateTime, Location };

struct FieldSpec {
    Field role;
    FieldKind kind;
    PanelId panel;
    const char *control;     // objectName of the text box, e.g. "textBox28"
    const char *group;       // objectName of its field group, e.g. "panel47"
    const char *placeholder; // shown until the first focus gain
    const char *ignoredShort; // the shorter ignored text ("H" for "HH"); nullptr when none
    int slot;                // index into `num`, -1 when none
    int lower;               // step bounds of numeric fields
    int upper;               // -1: no upper bound (the year)
    NumberStyle style;
    const char *upButton;    // nullptr for the location name
    const char *downButton;
    // Sign fields: the two letters, and what up and down write over any other text.
    QChar letterA, letterB, upDefault, downDefault;
    // Place of the group in its panel and of the text box in the group (96-DPI pixels).
    int groupX, groupY, boxX, boxY;

    // Its text is a number, stored in its `num` slot (the time zone's minutes too).
    bool takesNumber() const { return kind == FieldKind::Numeric || kind == FieldKind::TzMinutes; }
};

const std::array<FieldSpec, FieldCount> &fieldTable();
const FieldSpec &fieldSpec(Field f);
std::optional<Field> fieldByControl(const QString &objectName);

} // namespace hp
