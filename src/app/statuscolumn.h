#pragma once

#include "screen/screenupdate.h"

#include <QObject>

class QFrame;
class QLabel;
class QWidget;

namespace hp {

// The window's left column: the status indicators and the manual slew picture, as the status
// screens set them.
class StatusColumn : public QObject
{
    Q_OBJECT

public:
    explicit StatusColumn(QWidget *window);

    QFrame *frame() const { return panel2; }
    void show(const ScreenUpdate &update);

private:
    void setSlewPicture(int direction);

    QFrame *panel2 = nullptr;
    QLabel *lblTracking = nullptr, *lblSlewMode = nullptr, *lblTrackingSpeed = nullptr,
           *lblDidplayedCoordinates = nullptr;
    QLabel *pictureBox1 = nullptr;
    int m_slewDirection = -1;
};

} // namespace hp
