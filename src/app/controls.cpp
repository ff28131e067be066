/*
 * Builds the window's labels and buttons at fixed positions and styles them with style sheets.
 * Each builder makes its widget through named(), so the parent owns it and it can be found by
 * object name. The two button builders also put a picture behind the button with ArtBehind.
 */
#include "app/controls.h"

#include "look/artbehind.h"
#include "look/fonts.h"

#include <QLabel>
#include <QPushButton>

namespace hp::controls {

namespace {

// "bar.svg" names the picture "bar".
QString artName(const char *file)
{
    QString name = QLatin1String(file);
    if (name.endsWith(QLatin1String(".svg")))
        name.chop(4);
    return name;
}

} // namespace

QString rgb(const QColor &c)
{
    // Alpha is dropped: AccentGreen becomes "rgb(121,151,63)".
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y,
              const QFont &font, const QColor &colour)
{
    auto *l = named<QLabel>(parent, name);
    l->setText(text);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(rgb(colour)));
    l->move(x, y);
    // Measured last, because the size depends on the text and font set above.
    l->adjustSize();
    return l;
}

QPushButton *textButton(QWidget *parent, const char *name, const QString &caption, QRect geometry,
                        const QColor &textColour, qreal points, const char *art)
{
    auto *b = named<QPushButton>(parent, name);
    b->setText(caption);
    b->setGeometry(geometry);
    b->setFont(Fonts::sans(points));
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;background:transparent;}"
                                    "QPushButton:pressed{padding-top:2px;}")
                         .arg(rgb(textColour)));
    new ArtBehind(b, artName(art), ArtBehind::Fill);
    return b;
}

QPushButton *arrowButton(QWidget *parent, const char *name, QRect geometry, const char *art)
{
    auto *b = named<QPushButton>(parent, name);
    b->setGeometry(geometry);
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    new ArtBehind(b, artName(art), ArtBehind::Fill);
    return b;
}

void setCaption(QLabel *l, const QString &text)
{
    l->setText(text);
    l->adjustSize();
}

void place(QWidget *w)
{
    // Goes beneath the siblings already there, so a panel placed later lies under one placed
    // earlier.
    w->lower();
    w->show();
}

void removePanel(QWidget *w)
{
    // Only hidden: the widget lives on with its parent, and place() can show it again.
    w->hide();
}

} // namespace hp::controls
