/*
 * Builds the window's left column once, in the constructor, and afterwards changes only the texts
 * of four value labels and one picture. A table lays out the stacked bands, and the value labels
 * are then found again by name and kept as pointers. show() takes an update in which any field may
 * be missing and hands a direction on to setSlewPicture(), which remembers the last one drawn.
 */
#include "app/statuscolumn.h"

#include "app/controls.h"
#include "look/artwork.h"
#include "look/fonts.h"
#include "screen/statuswords.h"

#include <QFrame>
#include <QLabel>

namespace hp {

using namespace controls;
using Fonts::sansBold;

StatusColumn::StatusColumn(QWidget *window) : QObject(window)
{
    panel2 = named<QFrame>(window, "panel2");
    panel2->setGeometry(1, 56, 153, 543);
    // The selector names the frame because QLabel is a QFrame too: a plain QFrame rule would also
    // paint the labels inside.
    panel2->setStyleSheet(QStringLiteral("QFrame#panel2{background:%1;}").arg(rgb(ColumnGrey)));

    struct Band {
        const char *panel;
        QRect geometry;
        QColor background;
        const char *title;
        QPoint titleAt;
        QString titleText;
        const char *value;
        QPoint valueAt;
        QString valueText;
    };
    // Positions are relative to panel2, and the titles' and values' to their own band. The first
    // band is a heading: its null value name means no value label is made.
    const Band bands[] = {
        {"panel3", {0, 0, 153, 54}, ColumnGrey, "label2", {6, 17}, QObject::tr("Status Indicators"),
         nullptr, {}, {}},
        {"panel4", {-3, 55, 155, 54}, BandGrey, "label3", {9, 2}, QObject::tr("Tracking Status "),
         "lblTracking", {9, 27}, StatusWords::said(QStringLiteral("OFF"))},
        {"panel6", {1, 110, 152, 54}, ColumnGrey, "label6", {5, 2}, QObject::tr("Slew Mode"),
         "lblSlewMode", {5, 28}, StatusWords::said(QStringLiteral("Speed"))},
        {"panel8", {-6, 163, 158, 54}, BandGrey, "label8", {12, 2}, QObject::tr("Tracking Speed"),
         "lblTrackingSpeed", {12, 28}, StatusWords::said(QStringLiteral("Sidereal (Auto)"))},
        {"panel10", {0, 218, 153, 54}, ColumnGrey, "label11", {6, 4}, QObject::tr("Coordinates"),
         "lblDidplayedCoordinates", {6, 27}, StatusWords::said(QStringLiteral("Telescope"))},
    };
    for (const Band &b : bands) {
        auto *band = named<QFrame>(panel2, b.panel);
        band->setGeometry(b.geometry);
        band->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;}")
                                .arg(QLatin1String(b.panel), rgb(b.background)));
        label(band, b.title, b.titleText, b.titleAt.x(), b.titleAt.y(), sansBold(10), Info);
        if (b.value) {
            QLabel *value = label(band, b.value, b.valueText, b.valueAt.x(), b.valueAt.y(),
                                  sansBold(9), AccentGreen);
            value->setMinimumWidth(140);
        }
    }
    // These names must match the table's: findChild() gives null for an unknown name, and show()
    // uses the pointers unchecked.
    lblTracking = panel2->findChild<QLabel *>(QStringLiteral("lblTracking"));
    lblSlewMode = panel2->findChild<QLabel *>(QStringLiteral("lblSlewMode"));
    lblTrackingSpeed = panel2->findChild<QLabel *>(QStringLiteral("lblTrackingSpeed"));
    lblDidplayedCoordinates = panel2->findChild<QLabel *>(QStringLiteral("lblDidplayedCoordinates"));

    pictureBox1 = named<QLabel>(panel2, "pictureBox1");
    pictureBox1->setGeometry(20, 323, 99, 107);
    pictureBox1->setAlignment(Qt::AlignCenter);
    // m_slewDirection starts at -1, so 0 counts as a change here and the neutral picture is drawn.
    setSlewPicture(0);
    label(panel2, "label15", QObject::tr("Manual Slew Indicators"), 9, 464, sansBold(8), Info);
}

// A field the update lacks leaves its label or picture as it was.
void StatusColumn::show(const ScreenUpdate &u)
{
    // The decoder's English words, shown in the window's language.
    if (u.coordinates)
        lblDidplayedCoordinates->setText(StatusWords::said(*u.coordinates));
    if (u.trackingSpeed)
        lblTrackingSpeed->setText(StatusWords::said(*u.trackingSpeed));
    if (u.tracking)
        lblTracking->setText(StatusWords::said(*u.tracking));
    if (u.slewMode)
        lblSlewMode->setText(StatusWords::said(*u.slewMode));
    if (u.slewDirection)
        setSlewPicture(*u.slewDirection);
}

void StatusColumn::setSlewPicture(int direction)
{
    // The direction is the index, so the order matters: 3 gives "right2". A value outside 0 to 4,
    // or the one already shown, changes nothing.
    static const char *const names[] = {"nutral-removebg", "up2", "down2", "right2", "left2"};
    if (direction < 0 || direction > 4 || direction == m_slewDirection)
        return;
    // At the box's size, whatever the scale (Artwork draws each picture once per size).
    const QString name = QLatin1String(names[direction]);
    m_slewDirection = direction;
    pictureBox1->setProperty("artwork", name);
    pictureBox1->setPixmap(Artwork::pixmap(name, pictureBox1->size()));
    pictureBox1->setProperty("slewDirection", direction);
    pictureBox1->update();
}

} // namespace hp
