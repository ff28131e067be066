#include "screen/charmap.h"

#include <QChar>

namespace hp {

QString ByteToASCII(int in)
{
    if (in >= 32 && in <= 126) {
        // The controller uses these three codes for blanks of its own.
        if (in == 36 || in == 37 || in == 38)
            return QStringLiteral(" ");
        return QString(QChar(char16_t(in)));
    }
    if (in == 248)
        return QString(QChar(char16_t(0x00B0)));
    return QString();
}

} // namespace hp
