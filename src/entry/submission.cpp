/*
 * Turns the texts of an entry screen into a data frame to send, or into a message about what is
 * wrong with them. submitEntry picks a routine by btnMode; the routine reads its fields through a
 * FieldReader and gives up with the parser's message if a text is no number, then checks the
 * values. The coordinates, location and date routines gather their range failures in a Report, so
 * the user sees them together, while the catalogue routines answer with a single message. Nothing
 * is written or shown here: the caller acts on the Submission it gets back. isLeapYear also serves
 * the Tab checks.
 */
#include "entry/submission.h"

#include "entry/wholenumber.h"
#include "link/envelope.h"

#include <QCoreApplication>
#include <QList>

#include <array>

namespace hp {

namespace {

// The checks' words, under one name for the translations.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(hp::EntryChecks)
};

// Kept as a plain literal and translated in Report::text(). The context given to QT_TRANSLATE_NOOP
// must stay equal to the one Words declares, or the lookup at run time misses the translation and
// the English text is shown.
constexpr const char *ReportHeader =
    QT_TRANSLATE_NOOP("hp::EntryChecks", "Please remove following Data Error(s)\r\n");
constexpr int HighestSendableYear = 65535; // the year travels in 16 bits

// Reads fields in the order asked; after the first conversion failure it reads nothing more,
// so that failure is the one reported.
class FieldReader {
public:
    // Holds a reference, not a copy, so the function passed in must outlive the reader.
    explicit FieldReader(const FieldTexts &texts) : m_texts(texts) {}

    int number(Field f) { return number(m_texts(f)); }

    int number(const QString &text)
    {
        // Later reads give 0 once one has failed, so the values mean nothing until failed() has
        // been asked. The callers ask it before they judge any range.
        if (failed())
            return 0;
        const WholeNumber n = readWholeNumber(text);
        if (!n.ok)
            m_failure = n.error;
        return n.value;
    }

    QString text(Field f) const { return m_texts(f); }
    // The error text doubles as the failure flag, so a failed parse must come with a non-empty
    // error.
    bool failed() const { return !m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }

private:
    const FieldTexts &m_texts;
    QString m_failure;
};

// Collects the line of each failed check in the order the checks run. The lines are joined as they
// are, so a line break between two of them has to be part of the text itself.
class Report {
public:
    void check(bool ok, const char *line)
    {
        if (!ok)
            m_lines += Words::tr(line);
    }
    bool clean() const { return m_lines.isEmpty(); }
    QString text() const { return Words::tr(ReportHeader) + m_lines; }

private:
    QString m_lines;
};

bool within(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// Case-sensitive, and true wherever in the text the letter stands: the field may hold more than
// the letter alone.
bool hasLetter(const QString &text, char letter)
{
    return text.contains(QLatin1Char(letter));
}

Submission message(const QString &text)
{
    return Submission{QByteArray(), text};
}

// The frame is an argument, so it has been built before the report is looked at. The frame
// builders are therefore also called with out-of-range values, and that result is dropped here.
Submission sendOrReport(const Report &report, QByteArray frame)
{
    if (!report.clean())
        return message(report.text());
    return Submission{std::move(frame), QString()};
}

Submission coordinates(const FieldTexts &texts)
{
    FieldReader in(texts);
    const int raH = in.number(Field::RaHours);
    const int raM = in.number(Field::RaMinutes);
    const int raS = in.number(Field::RaSeconds);
    const QString decSign = in.text(Field::DecSign);
    const int decD = in.number(Field::DecDegrees);
    const int decM = in.number(Field::DecMinutes);
    const int decS = in.number(Field::DecSeconds);
    // Must come before the range checks: the zeros returned after a failure would pass most of
    // them and hide the text that did not parse.
    if (in.failed())
        return message(in.failure());

    Report r;
    r.check(within(raH, 0, 23), QT_TRANSLATE_NOOP("hp::EntryChecks", "RA_h(0 - 23)\r\n"));
    r.check(within(raM, 0, 59), QT_TRANSLATE_NOOP("hp::EntryChecks", "RA_m(0 - 59)\r\n"));
    r.check(within(raS, 0, 59), QT_TRANSLATE_NOOP("hp::EntryChecks", "RA_s(0 - 59)\r\n"));
    r.check(hasLetter(decSign, 'N') || hasLetter(decSign, 'S'),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "DEC sign should be N or S"));
    r.check(within(decD, 0, 89), QT_TRANSLATE_NOOP("hp::EntryChecks", "DEC_d(0 - 89)\r\n"));
    r.check(within(decM, 0, 59), QT_TRANSLATE_NOOP("hp::EntryChecks", "DEC_m(0 - 59)\r\n"));
    r.check(within(decS, 0, 59), QT_TRANSLATE_NOOP("hp::EntryChecks", "DEC_s(0 - 59)\r\n"));
    // The flag is true for south; a sign that passed the check without an S goes out as north.
    return sendOrReport(r, coordinatesFrame(raH, raM, raS, hasLetter(decSign, 'S'), decD, decM,
                                            decS));
}

Submission catalogue4(const FieldTexts &texts)
{
    const QString text = texts(Field::Catalogue4);
    // The width is checked first because the loop below indexes text[0] to text[3].
    if (text.size() != 4)
        return message(Words::tr("Please enter catalog number\r\nCatalog number must be 4 "
                                      "digits:  0001-9999\nyou show %1")
                           .arg(text));
    FieldReader in(texts);
    // The frame takes the digits one by one, leading zeros included: "0042" gives 0, 0, 4, 2,
    // while the value used for the range check is 42.
    std::array<int, 4> digits{};
    for (int i = 0; i < 4; ++i)
        digits[std::size_t(i)] = in.number(QString(text[i]));
    // Read after the single digits, so a character that is no digit is reported by its own failed
    // conversion rather than by that of the whole text.
    const int value = in.number(text);
    if (in.failed())
        return message(in.failure());
    // Four characters can still spell 0: "0000" is refused here.
    if (!within(value, 1, 9999))
        return message(Words::tr("Catalog number must be 4 digits:  0001-9999"));
    return Submission{catalogue4Frame(digits), QString()};
}

Submission catalogue3(const FieldTexts &texts)
{
    const QString text = texts(Field::Catalogue3);
    if (text.size() != 3)
        return message(Words::tr(
            "Please enter catalog number\r\nCatalog number must be 3 digits:  001-999"));
    FieldReader in(texts);
    // The whole text is read before its digits, the reverse of catalogue4, so a text that is no
    // number is reported as a whole.
    const int value = in.number(text);
    std::array<int, 3> digits{};
    for (int i = 0; i < 3; ++i)
        digits[std::size_t(i)] = in.number(QString(text[i]));
    if (in.failed())
        return message(in.failure());
    // "110" is the last number accepted; "000" and "111" are both refused.
    if (!within(value, 1, 110))
        return message(Words::tr("Catalog number must be 3 digits:  001-110"));
    return Submission{catalogue3Frame(digits), QString()};
}

Submission location(const FieldTexts &texts)
{
    FieldReader in(texts);
    LocationValues v;
    // Cut or padded to the frame's fixed width here, so no length of name can fail the submission.
    v.name = locationNameBytes(in.text(Field::LocationName));
    const bool west = hasLetter(in.text(Field::TzSign), 'W');
    const int tzH = in.number(Field::TzHours);
    const int tzM = in.number(Field::TzMinutes);
    if (in.failed())
        return message(in.failure());
    // An invalid time zone is reported alone, before anything else is read.
    if (!within(tzH, 1, 12) || (tzM != 0 && tzM != 30))
        return message(Words::tr("Time Zone Time Invalid"));
    // Computed only after the hours and minutes have passed, because the code has meaning only for
    // 1 to 12 hours and 0 or 30 minutes.
    v.timeZoneCode = timeZoneCode(west, tzH, tzM);

    const QString lonSign = in.text(Field::LonSign);
    v.longitudeDegrees = in.number(Field::LonDegrees);
    v.longitudeMinutes = in.number(Field::LonMinutes);
    v.longitudeSeconds = in.number(Field::LonSeconds);
    const QString latSign = in.text(Field::LatSign);
    v.latitudeDegrees = in.number(Field::LatDegrees);
    v.latitudeMinutes = in.number(Field::LatMinutes);
    v.latitudeSeconds = in.number(Field::LatSeconds);
    v.horizon = in.number(Field::Horizon);
    // The same reader goes on from the time zone part, which had no failure, so a failure found
    // here comes from the longitude, latitude or horizon fields.
    if (in.failed())
        return message(in.failure());

    Report r;
    r.check(within(v.longitudeDegrees, 0, 180),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Lon Deg (0 - 180)\r\n"));
    r.check(within(v.longitudeMinutes, 0, 59),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Lon min( 0 - 59)\r\n"));
    r.check(within(v.longitudeSeconds, 0, 59),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Lon sec(0 - 59)\r\n"));
    r.check(hasLetter(lonSign, 'E') || hasLetter(lonSign, 'W'),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Lon sign should be E or W---"));
    r.check(within(v.latitudeDegrees, 0, 90),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Lat Deg (0 - 90)\r\n"));
    r.check(within(v.latitudeMinutes, 0, 59),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Lat min( 0 - 59)\r\n"));
    r.check(within(v.latitudeSeconds, 0, 59),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Lat sec(0 - 59)\r\n"));
    r.check(hasLetter(latSign, 'N') || hasLetter(latSign, 'S'),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Lat sign should be N or S"));
    r.check(within(v.horizon, 0, 89), QT_TRANSLATE_NOOP("hp::EntryChecks", "Horison(0 - 89)\r\n"));
    // The frame wants east and south as flags; with the signs checked above, false stands for west
    // and north.
    v.longitudeEast = hasLetter(lonSign, 'E');
    v.latitudeSouth = hasLetter(latSign, 'S');
    return sendOrReport(r, locationFrame(v));
}

// An upper limit for the day, whatever the year. A month outside 1 to 12 gets 30, so the day is
// still checked while the month is reported on its own line.
int monthLength(int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        return 29; // the 29th is then held against the leap year
    default:
        return 30;
    }
}

Submission dateTime(const FieldTexts &texts)
{
    FieldReader in(texts);
    // The reading order decides which failure is shown: with both the day and the year unreadable,
    // the message is about the day.
    const int day = in.number(Field::Day);
    const int month = in.number(Field::Month);
    const int year = in.number(Field::Year);
    const int hours = in.number(Field::Hours);
    const int minutes = in.number(Field::Minutes);
    const int seconds = in.number(Field::Seconds);
    if (in.failed())
        return message(in.failure());

    Report r;
    r.check(within(month, 1, 12), QT_TRANSLATE_NOOP("hp::EntryChecks", "Month\r\n"));
    r.check(within(day, 1, monthLength(month)), QT_TRANSLATE_NOOP("hp::EntryChecks", "Day\r\n"));
    // Works with the 29 days of monthLength: 30 February fails the day check alone, and 29
    // February 2023 passes that one and fails here, so either gives one line.
    r.check(!(month == 2 && day == 29 && !isLeapYear(year)),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Febrary leap year error\r\n"));
    r.check(within(hours, 0, 23), QT_TRANSLATE_NOOP("hp::EntryChecks", "Hour\r\n"));
    r.check(within(minutes, 0, 59), QT_TRANSLATE_NOOP("hp::EntryChecks", "Minuts\r\n"));
    r.check(within(seconds, 0, 59), QT_TRANSLATE_NOOP("hp::EntryChecks", "Seconds\r\n"));
    // A year that does not fit the frame's 16 bits is refused, not sent cut short.
    r.check(within(year, 2022, HighestSendableYear),
            QT_TRANSLATE_NOOP("hp::EntryChecks", "Year\r\n"));
    return sendOrReport(r, dateTimeFrame(day, month, year, hours, minutes, seconds));
}

} // namespace

// Each mode stands for one entry screen and reads just that screen's fields.
Submission submitEntry(int btnMode, const FieldTexts &texts)
{
    switch (btnMode) {
    case 3:
        return coordinates(texts);
    case 4:
        return catalogue4(texts);
    case 7:
        return location(texts);
    case 8:
        return dateTime(texts);
    case 9:
        return catalogue3(texts);
    default:
        return Submission{};
    }
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 and 2023 are not.
bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::uint8_t timeZoneCode(bool west, int hours, int minutes)
{
    // Five and a half hours make 5 * 2 + 1 = 11. East sends 11, west sends 256 - 11 = 245, which
    // is -11 in a signed byte.
    const int halfHours = hours * 2 + (minutes == 30 ? 1 : 0);
    return std::uint8_t(west ? 256 - halfHours : halfHours);
}

QByteArray locationNameBytes(const QString &name)
{
    // Counted in characters, not UTF-16 units, so a character outside the basic plane is one
    // '?' and the name stays exactly 14 bytes.
    QByteArray out;
    // The reserve covers the full width, which the loop and the padding together never exceed.
    out.reserve(LocationNameLength);
    for (const char32_t c : name.toUcs4()) {
        if (out.size() == LocationNameLength)
            break;
        out.append(c < 128 ? char(c) : '?');
    }
    // A 4-character name gets 10 spaces; a name that filled the width gets none.
    out.append(QByteArray(LocationNameLength - out.size(), ' '));
    return out;
}

} // namespace hp
