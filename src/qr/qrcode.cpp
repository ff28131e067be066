#include "qr/qrcode.h"

#include <qrencode.h>

#include <memory>

namespace hp {

std::optional<QrCode> QrCode::encode(const QByteArray &text)
{
    // libqrencode refuses empty and oversized input (NULL), so both come back as nothing.
    // Version 0: the smallest code that holds the text.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char *>(text.constData()),
                          0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code || code->width <= 0)
        return std::nullopt;
    const int size = code->width;
    QVector<bool> modules(qsizetype(size) * size);
    // Bit 0 of each byte is the module's colour; the others say which part of the code it is.
    for (qsizetype i = 0; i < modules.size(); ++i)
        modules[i] = code->data[i] & 1;
    return QrCode(size, std::move(modules));
}

bool QrCode::dark(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_size || y >= m_size)
        return false;
    return m_modules[qsizetype(y) * m_size + x];
}

QString QrCode::toText() const
{
    // Light is drawn, dark is the terminal's background: the upper half of a character is the
    // even row, the lower half the odd one. Past the last row is more quiet zone.
    static const QChar Both(0x2588), Upper(0x2580), Lower(0x2584), Neither(QLatin1Char(' '));
    const int from = -QuietZone;
    const int to = m_size + QuietZone; // one past the last column and row
    QString text;
    text.reserve(((to - from + 1) / 2) * (to - from + 1));
    for (int y = from; y < to; y += 2) {
        for (int x = from; x < to; ++x) {
            const bool upperLight = !dark(x, y);
            const bool lowerLight = !dark(x, y + 1);
            text += upperLight ? (lowerLight ? Both : Upper) : (lowerLight ? Lower : Neither);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace hp
