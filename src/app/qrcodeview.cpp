#include "app/qrcodeview.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace hp {

QrCodeView::QrCodeView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("qrCode"));
    setFixedSize(Side, Side);
    setAccessibleName(tr("QR code of the page's address"));
}

void QrCodeView::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_code = text.isEmpty() ? std::nullopt : QrCode::encode(text.toUtf8());
    setAccessibleDescription(m_code ? text : QString());
    setToolTip(m_code ? text : QString());
    update();
}

void QrCodeView::paintEvent(QPaintEvent *)
{
    if (!m_code)
        return;
    const int side = m_code->size() + 2 * QrCode::QuietZone;
    const qreal dpr = devicePixelRatioF();
    const int available = int(std::floor(qMin(width(), height()) * dpr));
    const int module = qMax(1, available / side);
    // One pixel a module, the quiet zone white, then enlarged without smoothing.
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(0, 0, 0));
    image.setColor(1, qRgb(255, 255, 255));
    image.fill(1);
    for (int y = 0; y < m_code->size(); ++y)
        for (int x = 0; x < m_code->size(); ++x)
            if (m_code->dark(x, y))
                image.setPixel(x + QrCode::QuietZone, y + QrCode::QuietZone, 0);
    QImage scaled = image.scaled(side * module, side * module, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    scaled.setDevicePixelRatio(dpr);
    // In the top left corner, level with the row's other parts; at the origin every module
    // starts on a whole device pixel.
    QPainter(this).drawImage(QPointF(0, 0), scaled);
}

} // namespace hp
