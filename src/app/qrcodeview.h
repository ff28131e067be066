#pragma once

#include "qr/qrcode.h"

#include <QWidget>

#include <optional>

namespace hp {

// A QR code on screen, for a phone's camera: black modules on white with the quiet zone, each
// module a whole number of device pixels so that its edges stay sharp, in the top left corner of
// its square. Blank when there is no text or the text does not fit a code.
class QrCodeView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Side = 180; // at 100 %; the window's scale changes it

    explicit QrCodeView(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // Modules per side without the quiet zone; 0 when blank.
    int modules() const { return m_code ? m_code->size() : 0; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::optional<QrCode> m_code;
};

} // namespace hp
