#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class QWidget;

namespace hp {

// A picture drawn behind a control's own painting: a button's bar under its caption, a panel's
// plate under what it holds. Drawn from the SVG at the control's size as it is now (so it stays
// sharp at any scale), where a style sheet's image would be read through Qt's image plugins and
// stretched from the picture's own size.
class ArtBehind : public QObject
{
    Q_OBJECT

public:
    enum Fit {
        Fill,  // stretched over the whole control, as a border image
        Centre // at its own size, in the middle, as a background image
    };

    // Kept by the control. The colour, when valid, is laid under the picture.
    ArtBehind(QWidget *control, const QString &art, Fit fit, const QColor &under = QColor());

    QString art() const { return m_art; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_control;
    QString m_art;
    Fit m_fit;
    QColor m_under;
};

} // namespace hp
