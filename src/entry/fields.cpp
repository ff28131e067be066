/*
 * Holds the fixed description of each entry field: its controls, slot, step bounds, spinner
 * buttons and place on its panel. buildTable() fills the rows through numeric() and sign(), with
 * the location name written out by hand, and fieldTable() builds them once and shares them
 * read-only. fieldSpec() finds a row by its position and fieldByControl() by the text box's name,
 * so the rows must stay in the order of the Field enum.
 */
#include "entry/fields.h"

namespace hp {

namespace {

// Any negative bound would do: the stepping code applies the upper bound only when it is 0 or
// more. The year is the one row that uses it.
constexpr int NoUpperBound = -1;

// Pairs the coordinates so that a table row can give a position as one braced argument, such as
// {84, 32}.
struct Place {
    int x, y;
};
// Where the text box sits in an ordinary field group.
constexpr Place CommonBox{9, 10};

// Makes a row whose text is a number, leaving the four sign letters null. The bounds limit spinner
// steps; typed text is stored without being checked against them. The time zone's minutes pass
// their own kind, because their spinner swaps 0 and 30 instead of counting.
FieldSpec numeric(Field role, PanelId panel, const char *control, const char *group,
                  const char *placeholder, const char *ignoredShort, int slot, int lower,
                  int upper, const char *up, const char *down, Place groupAt,
                  Place boxAt = CommonBox, NumberStyle style = NumberStyle::Plain,
                  FieldKind kind = FieldKind::Numeric)
{
    // The values are matched to FieldSpec's members by position, so a member added or moved there
    // must be added or moved here, in sign() and in the LocationName row. Two swapped members of
    // the same type would still compile.
    return FieldSpec{role, kind, panel, control, group, placeholder, ignoredShort, slot, lower,
                     upper, style, up, down, QChar(), QChar(), QChar(), QChar(),
                     groupAt.x, groupAt.y, boxAt.x, boxAt.y};
}

// Makes a row for a two-letter field. Slot -1 means the text-change rule stores nothing for it,
// and the bounds of 0 are not used, since a step swaps letterA and letterB. The two defaults are
// written when the text is neither letter, as with the placeholder.
FieldSpec sign(Field role, PanelId panel, const char *control, const char *group,
               const char *placeholder, const char *up, const char *down, char16_t letterA,
               char16_t letterB, char16_t upDefault, char16_t downDefault, Place groupAt)
{
    return FieldSpec{role, FieldKind::Sign, panel, control, group, placeholder, nullptr, -1, 0, 0,
                     NumberStyle::Plain, up, down, QChar(letterA), QChar(letterB),
                     QChar(upDefault), QChar(downDefault), groupAt.x, groupAt.y,
                     CommonBox.x, CommonBox.y};
}

std::array<FieldSpec, FieldCount> buildTable()
{
    using F = Field;
    using P = PanelId;
    // Row order is the enum's order, but slot numbers follow their own: Catalogue4 is row 7 with
    // slot 26, and Catalogue3 is row 8 with slot 25. A new field needs its enumerator, its row at
    // the same position and a higher FieldCount; a row too few would still compile and leave an
    // empty entry at the end.
    const std::array<FieldSpec, FieldCount> table{{
        numeric(F::RaHours, P::Coordinates, "textBox28", "panel47", "HH", "H", 0, 0, 23,
                "button21", "button20", {84, 32}),
        numeric(F::RaMinutes, P::Coordinates, "textBox1", "panel14", "MM", "M", 1, 0, 59,
                "button23", "button22", {185, 31}),
        numeric(F::RaSeconds, P::Coordinates, "textBox2", "panel15", "SS", "S", 2, 0, 59,
                "button25", "button24", {289, 32}),
        sign(F::DecSign, P::Coordinates, "textBox3", "panel16", "N/S", "button27", "button26",
             u'N', u'S', u'N', u'S', {85, 80}),
        numeric(F::DecDegrees, P::Coordinates, "textBox4", "panel17", "DD", "D", 4, 0, 89,
                "button29", "button28", {189, 80}),
        numeric(F::DecMinutes, P::Coordinates, "textBox5", "panel18", "MM", "M", 5, 0, 59,
                "button31", "button30", {289, 80}),
        numeric(F::DecSeconds, P::Coordinates, "textBox6", "panel19", "SS", "S", 6, 0, 59,
                "button33", "button32", {386, 80}),

        numeric(F::Catalogue4, P::Catalogue4, "textBox27", "panel46", "NNNN", "NNN", 26, 0, 9999,
                "button73", "button72", {260, 31}, CommonBox, NumberStyle::FourDigits),
        numeric(F::Catalogue3, P::Catalogue3, "textBox29", "panel48", "NNN", "NN", 25, 1, 110,
                "button71", "button70", {248, 33}, CommonBox, NumberStyle::ThreeDigits),

        numeric(F::Year, P::DateTime, "textBox9", "panel25", "YYYY", "Y", 7, 2020, NoUpperBound,
                "button35", "button34", {80, 31}),
        numeric(F::Month, P::DateTime, "textBox10", "panel26", "MM", "M", 8, 1, 12,
                "button37", "button36", {188, 31}),
        numeric(F::Day, P::DateTime, "textBox11", "panel30", "DD", "D", 9, 0, 31,
                "button39", "button38", {289, 31}, {4, 9}),
        numeric(F::Hours, P::DateTime, "textBox12", "panel27", "HH", "H", 10, 0, 23,
                "button41", "button40", {80, 84}, {5, 10}),
        numeric(F::Minutes, P::DateTime, "textBox13", "panel28", "MM", "M", 11, 0, 59,
                "button43", "button42", {188, 84}, {5, 11}),
        numeric(F::Seconds, P::DateTime, "textBox14", "panel29", "SS", "S", 12, 0, 59,
                "button45", "button44", {289, 84}, {6, 11}),

        FieldSpec{F::LocationName, FieldKind::Text, P::Location, "textBox8", "panel31",
                  "Enter Location Name", nullptr, -1, 0, 0, NumberStyle::Plain, nullptr, nullptr,
                  QChar(), QChar(), QChar(), QChar(), 135, 10, 3, 10},
        sign(F::TzSign, P::Location, "textBox15", "panel32", "E/W", "button47", "button46",
             u'E', u'W', u'E', u'W', {135, 58}),
        numeric(F::TzHours, P::Location, "textBox16", "panel33", "HH", "H", 14, 1, 12,
                "button49", "button48", {228, 58}),
        numeric(F::TzMinutes, P::Location, "textBox17", "panel34", "MM", "M", 15, 0, 30,
                "button51", "button50", {322, 58}, CommonBox, NumberStyle::Plain,
                FieldKind::TzMinutes),
        sign(F::LonSign, P::Location, "textBox18", "panel35", "E/W", "button53", "button52",
             u'E', u'W', u'E', u'W', {135, 102}),
        numeric(F::LonDegrees, P::Location, "textBox19", "panel36", "DDD", "DD", 17, 0, 180,
                "button55", "button54", {228, 102}),
        numeric(F::LonMinutes, P::Location, "textBox20", "panel37", "MM", "M", 18, 0, 59,
                "button57", "button56", {322, 102}),
        numeric(F::LonSeconds, P::Location, "textBox21", "panel38", "SS", "S", 19, 0, 59,
                "button59", "button58", {416, 102}),
        // The latitude side writes its letters the other way round from the DEC sign.
        sign(F::LatSign, P::Location, "textBox22", "panel39", "N/S", "button61", "button60",
             u'N', u'S', u'S', u'N', {136, 148}),
        numeric(F::LatDegrees, P::Location, "textBox23", "panel40", "DD", "D", 21, 0, 90,
                "button63", "button62", {228, 148}),
        numeric(F::LatMinutes, P::Location, "textBox24", "panel41", "MM", "M", 22, 0, 59,
                "button65", "button64", {322, 148}),
        numeric(F::LatSeconds, P::Location, "textBox25", "panel42", "SS", "S", 23, 0, 59,
                "button67", "button66", {416, 148}),
        numeric(F::Horizon, P::Location, "textBox26", "panel43", "DD", "D", 24, 0, 89,
                "button69", "button68", {136, 202}),
    }};
    return table;
}

} // namespace

const std::array<FieldSpec, FieldCount> &fieldTable()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid.
    static const std::array<FieldSpec, FieldCount> table = buildTable();
    return table;
}

const FieldSpec &fieldSpec(Field f)
{
    // There is no range check and the row's role is not compared, so f must be a real enumerator
    // and the table in order.
    return fieldTable()[std::size_t(f)];
}

std::optional<Field> fieldByControl(const QString &objectName)
{
    // The match is exact: "textBox16" gives TzHours, while a button or group name gives no field.
    for (const FieldSpec &s : fieldTable()) {
        if (objectName == QLatin1String(s.control))
            return s.role;
    }
    return std::nullopt;
}

} // namespace hp
