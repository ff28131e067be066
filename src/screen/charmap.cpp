#include "screen/charmap.h"

#include <QChar>

namespace hp {

QChar displayChar(int in)
{
    if (in >= 32 && in <= 126) {
        // The controller uses these three codes for blanks of its own.
        if (in == 36 || in == 37 || in == 38)
            return QLatin1Char(' ');
        return QChar(char16_t(in));
    }
    if (in == 248)
        return QChar(char16_t(0x00B0));
    return {};
}

QString ByteToASCII(int in)
{
    const QChar c = displayChar(in);
    return c.isNull() ? QString() : QString(c);
}

} // namespace hp
