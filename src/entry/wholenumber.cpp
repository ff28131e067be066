#include "entry/wholenumber.h"

#include <QCoreApplication>
#include <cstdint>
#include <limits>

namespace hp {

namespace {

// The checks' words, under one name for the translations.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(hp::EntryChecks)
};

// The blanks a number may stand between: space, tab, line feed, vertical tab, form feed, CR.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

struct Parsed {
    bool wellFormed = false;
    bool negative = false;
    bool tooLong = false;   // magnitude beyond any 32-bit value
    std::uint64_t magnitude = 0;
};

Parsed parse(const QString &text)
{
    Parsed p;
    int i = 0;
    const int n = int(text.size());
    while (i < n && isBlank(text[i]))
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        p.negative = text[i] == u'-';
        ++i;
    }
    const int firstDigit = i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        // Digits are still consumed once the number is too long, so "99999999999x" is reported as
        // badly formed and not as too large.
        if (!p.tooLong) {
            p.magnitude = p.magnitude * 10 + std::uint64_t(text[i].unicode() - u'0');
            // Beyond 2^32 nothing fits either reading; stop before 64 bits could wrap.
            if (p.magnitude > (std::uint64_t(1) << 33))
                p.tooLong = true;
        }
        ++i;
    }
    if (i == firstDigit)
        return p;
    while (i < n && isBlank(text[i]))
        ++i;
    // Anything left after the closing blanks spoils the number: "12 3" and "1.5" both stop short
    // of the end.
    p.wellFormed = i == n;
    return p;
}

WholeNumber failure(const char *description)
{
    WholeNumber r;
    r.error = Words::tr(description);
    return r;
}

WholeNumber success(std::int32_t value)
{
    WholeNumber r;
    r.ok = true;
    r.value = value;
    return r;
}

} // namespace

WholeNumber readWholeNumber(const QString &text)
{
    const Parsed p = parse(text);
    if (!p.wellFormed)
        return failure(NotAWholeNumber);
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = p.negative ? std::uint64_t(1) << 31 : (std::uint64_t(1) << 31) - 1;
    if (p.tooLong || p.magnitude > limit)
        return failure(OutsideSignedRange);
    // Negated in 64 bits, because 2^31 has no positive 32-bit form to negate.
    const std::int64_t v = p.negative ? -std::int64_t(p.magnitude) : std::int64_t(p.magnitude);
    return success(std::int32_t(v));
}

WholeNumber readUnsignedWholeNumber(const QString &text)
{
    const Parsed p = parse(text);
    if (!p.wellFormed)
        return failure(NotAWholeNumber);
    if (p.tooLong || p.magnitude > std::numeric_limits<std::uint32_t>::max()
        || (p.negative && p.magnitude != 0))
        return failure(OutsideUnsignedRange);
    // Kept bit for bit: the slot is signed.
    return success(std::int32_t(std::uint32_t(p.magnitude)));
}

} // namespace hp
