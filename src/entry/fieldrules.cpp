#include "entry/fieldrules.h"

#include "entry/wholenumber.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hp {

namespace {

bool isIgnored(const FieldSpec &s, const QString &text)
{
    return text.isEmpty() || text == QLatin1String(s.placeholder)
        || (s.ignoredShort && text == QLatin1String(s.ignoredShort));
}

// Catalogue numbers keep their leading zeros so the text always has its full width. The zeros
// go by the value alone, in front of the sign of a slot below the range too.
QString formatSlot(NumberStyle style, int value)
{
    const QString plain = QString::number(value);
    switch (style) {
    case NumberStyle::ThreeDigits:
        return QString(value < 10 ? 2 : value < 100 ? 1 : 0, QLatin1Char('0')) + plain;
    case NumberStyle::FourDigits:
        return QString(value < 10 ? 3 : value < 100 ? 2 : value < 1000 ? 1 : 0, QLatin1Char('0'))
            + plain;
    case NumberStyle::Plain:
        break;
    }
    return plain;
}

int steppedSlot(const FieldSpec &s, bool up, int slotValue)
{
    // Wide arithmetic: a slot filled from a typed 2^31 or 2^32-1 must not wrap.
    std::int64_t v = std::int64_t(slotValue) + (up ? 1 : -1);
    const std::int64_t lower = s.lower;
    if (up) {
        if (s.upper >= 0 && v >= s.upper)
            v = s.upper;
        // Only the year has no top and raises anything below its floor; the others just add 1,
        // so a slot far below the range (a typed 2^31 or more) shows its true next value.
        if (s.upper < 0 && v < lower)
            v = lower;
    } else if (v <= lower) {
        v = lower;
    }
    return int(std::min<std::int64_t>(v, std::numeric_limits<std::int32_t>::max()));
}

QString swapSign(const FieldSpec &s, bool up, const QString &text)
{
    const QString a(s.letterA), b(s.letterB);
    if (text == a)
        return b;
    if (text == b)
        return a;
    return QString(up ? s.upDefault : s.downDefault);
}

QString toggleHalfHour(bool up, const QString &text)
{
    if (text == QLatin1String("0"))
        return QStringLiteral("30");
    if (text == QLatin1String("30"))
        return QStringLiteral("0");
    return up ? QStringLiteral("0") : QStringLiteral("30");
}

} // namespace

TextChange textChanged(Field f, const QString &text)
{
    const FieldSpec &s = fieldSpec(f);
    TextChange change;
    if (s.slot < 0 || isIgnored(s, text))
        return change;
    const WholeNumber n = readUnsignedWholeNumber(text);
    if (n.ok) {
        change.outcome = TextChange::Stored;
        change.slotValue = n.value;
    } else {
        change.outcome = TextChange::Error;
        change.message = n.error;
    }
    return change;
}

QString stepText(Field f, bool up, int slotValue, const QString &currentText)
{
    const FieldSpec &s = fieldSpec(f);
    switch (s.kind) {
    case FieldKind::Numeric:
        return formatSlot(s.style, steppedSlot(s, up, slotValue));
    case FieldKind::Sign:
        return swapSign(s, up, currentText);
    case FieldKind::TzMinutes:
        return toggleHalfHour(up, currentText);
    case FieldKind::Text:
        break;
    }
    return currentText;
}

bool keyFilterDiscards(Field f, QChar typed)
{
    switch (f) {
    case Field::RaHours:
    case Field::Catalogue4:
    case Field::Catalogue3:
    case Field::Year:
        return QStringView(u"eEwWqQ").contains(typed);
    default:
        return false;
    }
}

} // namespace hp
