/*
 * Paints a line edit whose text is cut with an ellipsis while it lacks focus. shownText() picks
 * the whole or the cut text, paintEvent() draws to match, and the focus handlers repaint because
 * the choice depends on focus. The stored text() is not altered.
 */
#include "app/elidinglineedit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace hp {

namespace {

// QLineEdit's own inner margin on either side of its text.
constexpr int TextMargin = 2;

} // namespace

ElidingLineEdit::ElidingLineEdit(QWidget *parent) : QLineEdit(parent) {}

QRect ElidingLineEdit::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // Contents 100 pixels wide with no text margins leave 96 for the text.
    return contents.marginsRemoved(textMargins()).adjusted(TextMargin, 0, -TextMargin, 0);
}

QString ElidingLineEdit::shownText() const
{
    if (hasFocus())
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, textArea().width());
}

void ElidingLineEdit::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    // Equal when the box has focus or the text fits; the base class then draws cursor and
    // selection too.
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(textArea(), int(Qt::AlignLeft | Qt::AlignVCenter), shown);
}

void ElidingLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    update();
}

void ElidingLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

} // namespace hp
