// src/qr: QR codes for the page's address, drawn by the window and printed by a terminal.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace hp {

// A QR code of some bytes (8-bit mode, error correction level M), as a square of modules.
// Encoding is Debian's libqrencode; this class only holds and renders its result.
class QrCode
{
public:
    // Modules of light border a reader needs around the code.
    static constexpr int QuietZone = 4;

    // Nothing for empty text or text too long for the largest code.
    static std::optional<QrCode> encode(const QByteArray &text);

    // Modules per side.
    int size() const { return m_size; }
    // True for a dark module; outside the code (the quiet zone) is light.
    bool dark(int x, int y) const;

    // For a terminal of light text on a dark background: the light modules and the quiet zone
    // drawn with Unicode block characters, two rows of modules per line, dark modules as spaces.
    QString toText() const;

private:
    QrCode(int size, QVector<bool> modules) : m_size(size), m_modules(std::move(modules)) {}

    int m_size = 0;
    QVector<bool> m_modules; // row by row
};

} // namespace hp
