#pragma once

// Captions that do not show their whole text where they stand, in a window as it is now.
#include "look/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace captions {

inline QString where(const QWidget *w)
{
    return w->parentWidget()->objectName() + QLatin1Char('/') + w->objectName() + QLatin1String(" \"")
           + (qobject_cast<const QLabel *>(w) ? qobject_cast<const QLabel *>(w)->text()
                                              : qobject_cast<const QPushButton *>(w)->text())
           + QLatin1Char('"');
}

// Where the text of a label ends, in its parent's coordinates, measured with its own font.
inline int textRight(const QLabel *l)
{
    const QFontMetrics fm(l->font());
    const QRect text = fm.boundingRect(QRect(0, 0, 10000, 10000), int(l->alignment()), l->text());
    return l->x() + l->contentsRect().left() + l->indent() + std::max(0, l->margin()) + text.width();
}

// Every fault of the captions shown now: text wider than the label, running into the next
// control on its row or out of its panel, or a font that is not installed.
inline QStringList captionFaults(const QWidget *window)
{
    QStringList faults;
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QFontInfo resolved(l->font());
        if (resolved.family() != l->font().family())
            faults << where(l) + " is drawn in " + resolved.family() + " for " + l->font().family();
        const int right = textRight(l);
        if (right > l->x() + l->width())
            faults << where(l) + QStringLiteral(" text ends at %1, label at %2").arg(right).arg(l->x() + l->width());
        const QWidget *parent = l->parentWidget();
        if (right > parent->width())
            faults << where(l) + QStringLiteral(" text ends at %1 past its panel's %2").arg(right).arg(parent->width());
        for (const QWidget *next : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (next == l || !next->isVisible() || next->x() <= l->x())
                continue;
            const bool sameRow = next->y() < l->y() + l->height() && l->y() < next->y() + next->height();
            if (sameRow && right > next->x())
                faults << where(l) + QStringLiteral(" text ends at %1 under %2 at %3")
                                         .arg(right).arg(next->objectName()).arg(next->x());
        }
    }
    for (const QPushButton *b : window->findChildren<QPushButton *>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        const QFontInfo resolved(b->font());
        if (resolved.family() != QLatin1String(hp::Fonts::SansFamily))
            faults << where(b) + " is drawn in " + resolved.family();
        if (QFontMetrics(b->font()).horizontalAdvance(b->text()) > b->width())
            faults << where(b) + " caption wider than its button";
    }
    return faults;
}

} // namespace captions
