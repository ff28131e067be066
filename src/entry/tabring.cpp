/*
 * Decides what the Tab key does on an entry screen: move to the next field, or stay with a message
 * because the field being left does not pass. tabStep takes the ring of the screen's btnMode,
 * finds the focused field in it and runs that stop's check on the current texts. The rings are
 * fixed tables, so the field order, the limits and most messages are data, while the name and the
 * day have checks that word their own messages. Only the focused field is judged, though the day
 * is judged with the month and year beside it. No state is kept between calls.
 */
#include "entry/tabring.h"

#include "entry/wholenumber.h"

#include <QCoreApplication>
#include <QList>

#include <limits>
#include <vector>

namespace hp {

namespace {

// The checks' words, under one name for the translations.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(hp::EntryChecks)
};

// In characters, not bytes or UTF-16 units; exactly 10 still passes.
constexpr int NameMaxLength = 10;

// Selects the test that failure() runs. Range uses the stop's own limits, Sign takes its letters
// from the field table, and HalfHour accepts 0 or 30.
enum class Check { Range, Sign, Name, HalfHour, Day };

// One field of a ring with its check. The limits count only for Check::Range, and the others leave
// them at 0. A null message marks a check that words its own failure, as Name and Day do.
struct Stop {
    Field field;
    Check check;
    int lower = 0, upper = 0; // Range
    const char *message = nullptr;
};

// As an upper limit it lets every int pass, so only the lower limit counts.
constexpr int Unbounded = std::numeric_limits<int>::max();

// Each ring in Tab order; after the last stop comes the first.
const std::vector<Stop> &coordinatesRing()
{
    // Built on the first call and kept for the whole run, so the address ringFor hands out stays
    // valid. The messages are stored untranslated and go through Words::tr when a check fails or
    // passes, not when the table is built.
    static const std::vector<Stop> ring{
        {Field::RaHours, Check::Range, 0, 23,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "RA HH (0 - 23)")},
        {Field::RaMinutes, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "RA MM (0 - 59)")},
        {Field::RaSeconds, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "RA SS (0 - 59)")},
        {Field::DecSign, Check::Sign, 0, 0,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Sign should be N or S")},
        {Field::DecDegrees, Check::Range, 0, 89,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "DEC DD (0 - 89)")},
        {Field::DecMinutes, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "DEC MM (0 - 59)")},
        {Field::DecSeconds, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "DEC SS (0 - 59)")},
    };
    return ring;
}

const std::vector<Stop> &locationRing()
{
    // The sign stops share one check but not one message: each names the pair of letters its field
    // takes.
    static const std::vector<Stop> ring{
        {Field::LocationName, Check::Name, 0, 0, nullptr},
        {Field::TzSign, Check::Sign, 0, 0,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Sign should be E or W")},
        {Field::TzHours, Check::Range, 1, 12,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Invalid Time Zone (1 to 12")},
        {Field::TzMinutes, Check::HalfHour, 0, 0,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Select 0 or 30 min")},
        {Field::LonSign, Check::Sign, 0, 0,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Sign should be E or W")},
        {Field::LonDegrees, Check::Range, 0, 179,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Lon Deg (0 - 179)")},
        {Field::LonMinutes, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Lon min( 0 - 59)")},
        {Field::LonSeconds, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Lon sec( 0 - 59)")},
        {Field::LatSign, Check::Sign, 0, 0,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Sign should be N or S")},
        {Field::LatDegrees, Check::Range, 0, 89,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Lat Deg (0 - 89)")},
        {Field::LatMinutes, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Lat Min (0 - 59)")},
        {Field::LatSeconds, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Lat Sec (0 - 59)")},
        {Field::Horizon, Check::Range, 0, 89,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Horison(0 - 89)")},
    };
    return ring;
}

const std::vector<Stop> &dateTimeRing()
{
    // The year and month come before the day, so a user going through in Tab order has filled them
    // when the day is held against them.
    static const std::vector<Stop> ring{
        {Field::Year, Check::Range, 2020, Unbounded,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Year mush be 2020 or greater")},
        {Field::Month, Check::Range, 1, 12, QT_TRANSLATE_NOOP("hp::EntryChecks", "Month (1 - 12)")},
        {Field::Day, Check::Day, 0, 0, nullptr},
        {Field::Hours, Check::Range, 0, 23, QT_TRANSLATE_NOOP("hp::EntryChecks", "Hours (0 - 23)")},
        {Field::Minutes, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Minuts (0 - 59)")},
        {Field::Seconds, Check::Range, 0, 59,
         QT_TRANSLATE_NOOP("hp::EntryChecks", "Seconds (0 - 59)")},
    };
    return ring;
}

// Null means that the screen has no ring, as for the catalogue modes 4 and 9, and tabStep then
// does nothing.
const std::vector<Stop> *ringFor(int btnMode)
{
    switch (btnMode) {
    case 3:
        return &coordinatesRing();
    case 7:
        return &locationRing();
    case 8:
        return &dateTimeRing();
    default:
        return nullptr;
    }
}

// A text that is no whole number fails like an out-of-range value.
bool inRange(const QString &text, int lower, int upper)
{
    const WholeNumber n = readWholeNumber(text);
    return n.ok && n.value >= lower && n.value <= upper;
}

// The letters come from the field's own row in the table, so one test serves both N/S and E/W. The
// match is case-sensitive and may be anywhere in the text.
bool hasEitherLetter(Field f, const QString &text)
{
    const FieldSpec &s = fieldSpec(f);
    return text.contains(s.letterA) || text.contains(s.letterB);
}

// The day is held against the month and year fields as they stand; empty when it passes.
QString dayFailure(const FieldTexts &texts)
{
    const WholeNumber day = readWholeNumber(texts(Field::Day));
    const WholeNumber month = readWholeNumber(texts(Field::Month));
    const WholeNumber year = readWholeNumber(texts(Field::Year));
    // All three must be numbers before a month length can be chosen; an unreadable month or year
    // is therefore also answered with the day's general message.
    if (!day.ok || !month.ok || !year.ok)
        return Words::tr("Day (1 - 31)");
    const int d = day.value;
    switch (month.value) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return d >= 1 && d <= 31 ? QString() : Words::tr("Day (1 - 31)");
    case 4: case 6: case 9: case 11:
        return d >= 1 && d <= 30 ? QString() : Words::tr("Day (1 - 30)");
    case 2:
        // 29 February passes for 2024; for 2023 it fails with the 1 to 28 message.
        if (isLeapYear(year.value))
            return d >= 1 && d <= 29 ? QString() : Words::tr("Febrary Days (1 - 29)");
        return d >= 1 && d <= 28 ? QString() : Words::tr("Febrary Days (1 - 28)");
    default:
        return QString(); // no month to hold the day against
    }
}

QString nameFailure(const QString &name)
{
    if (name.isEmpty())
        return Words::tr("Name must not be empty.");
    // Characters as the user sees them, matching how the name is sent.
    if (name.toUcs4().size() > NameMaxLength)
        return Words::tr("Name must not exceeds 10 latters.");
    return QString();
}

// The failure message of a stop, or an empty string when the field passes.
QString failure(const Stop &stop, const FieldTexts &texts)
{
    const QString text = texts(stop.field);
    // Fetched up front for the checks that share it; Name and Day leave it empty and do not use
    // it.
    const QString own = stop.message ? Words::tr(stop.message) : QString();
    switch (stop.check) {
    case Check::Range:
        return inRange(text, stop.lower, stop.upper) ? QString() : own;
    case Check::Sign:
        return hasEitherLetter(stop.field, text) ? QString() : own;
    case Check::HalfHour:
        // Two ranges of a single value each, so a number between them, such as 15, fails.
        return inRange(text, 0, 0) || inRange(text, 30, 30) ? QString() : own;
    case Check::Name:
        return nameFailure(text);
    case Check::Day:
        return dayFailure(texts);
    }
    return QString();
}

} // namespace

TabStep tabStep(int btnMode, std::optional<Field> focused, const FieldTexts &texts)
{
    TabStep step;
    const std::vector<Stop> *ring = ringFor(btnMode);
    // With no ring or no focused entry field, the step goes back as it was constructed.
    if (!ring || !focused)
        return step;
    for (std::size_t i = 0; i < ring->size(); ++i) {
        const Stop &stop = (*ring)[i];
        // The first match ends the search, so a field must stand only once in a ring, or its later
        // stops would never be reached.
        if (stop.field != *focused)
            continue;
        const QString failed = failure(stop, texts);
        if (failed.isEmpty()) {
            step.outcome = TabStep::Move;
            // The remainder closes the ring: in the seven stops of the coordinates, the last has i
            // = 6 and (6 + 1) % 7 = 0 leads back to the RA hours.
            step.next = (*ring)[(i + 1) % ring->size()].field;
        } else {
            step.outcome = TabStep::Fail;
            step.message = failed;
        }
        return step;
    }
    // The focused field belongs to no stop of this ring, so there is neither a check nor a move.
    return step;
}

} // namespace hp
