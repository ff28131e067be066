#pragma once

#include <QGraphicsEffect>

namespace hp {

// Draws a window as it would be drawn, then turns every pixel to red on black: brightness
// becomes red, so nothing else of the window's colours can reach the screen.
class NightEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit NightEffect(int brightness, QObject *parent = nullptr);

    int brightness() const { return m_brightness; }
    void setBrightness(int percent);

protected:
    void draw(QPainter *painter) override;

private:
    int m_brightness;
};

} // namespace hp
