#pragma once

#include <QString>

namespace hp {

// The controller's display character set: ASCII 32..126 but 36, 37, 38 shown as spaces,
// 248 as the degree sign; every other code shows nothing.
QString ByteToASCII(int in);

// The same as one character; a null QChar for a code that shows nothing.
QChar displayChar(int in);

} // namespace hp
