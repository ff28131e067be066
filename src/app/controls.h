#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace hp::controls {

// The window's colours and the few kinds of control it is drawn from, each placed by hand.
inline const QColor WindowGrey(60, 60, 59);
inline const QColor ColumnGrey(25, 25, 25);
inline const QColor BandGrey(35, 35, 35);
inline const QColor AccentGreen(121, 151, 63);
inline const QColor Info(255, 255, 225);

QString rgb(const QColor &c);

template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y,
              const QFont &font, const QColor &colour);
QPushButton *textButton(QWidget *parent, const char *name, const QString &caption, QRect geometry,
                        const QColor &textColour, qreal points, const char *art);
QPushButton *arrowButton(QWidget *parent, const char *name, QRect geometry, const char *art);
// A caption sized to its text, so the plate behind it centres on the text.
void setCaption(QLabel *l, const QString &text);
// Placing a panel adds it behind all other controls; removing takes it off the window.
void place(QWidget *w);
void removePanel(QWidget *w);

} // namespace hp::controls
