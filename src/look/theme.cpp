#include "look/theme.h"

#include "look/nighteffect.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <array>

namespace hp {

namespace {

// Where a widget keeps what night vision replaced, so the day look comes back exactly.
constexpr char DayPalette[] = "hpDayPalette";
constexpr char DayPaletteSet[] = "hpDayPaletteSet";
constexpr char DayCursor[] = "hpDayCursor";
// Qt's cursor shapes are numbered from 0, so -1 cannot be mistaken for one.
constexpr int NoCursorSet = -1;

constexpr int CursorSize = 24;

QColor grey(int level)
{
    return QColor(level, level, level);
}

} // namespace

Theme::Theme(QWidget *root) : m_root(root)
{
    // On the application rather than the root, since dialogs and menus may be created at any time
    // and their events do not pass through the root.
    qApp->installEventFilter(this);
}

Theme::~Theme()
{
    qApp->removeEventFilter(this);
}

void Theme::setNight(bool on)
{
    if (on == m_night)
        return;
    // Must change before refresh: with it still true, eventFilter would turn each restored day
    // cursor red again.
    m_night = on;
    refresh();
}

void Theme::setBrightness(int percent)
{
    percent = qBound(MinBrightness, percent, MaxBrightness);
    if (percent == m_brightness)
        return;
    m_brightness = percent;
    // By day no window is dressed, so the new value is just kept for the next night and announced.
    if (m_night)
        refresh();
    else
        emit changed();
}

// The weights add up to 65536, so white gives 255, and 32768 rounds to nearest. Pure green gives
// 150, and at brightness 50 a red of 75. Luma is a weighted mean of channels no larger than alpha,
// so the red stays a valid premultiplied value.
QRgb Theme::nightPixel(QRgb p, int brightness)
{
    const int luma = (qRed(p) * 19595 + qGreen(p) * 38470 + qBlue(p) * 7471 + 32768) >> 16;
    return qRgba(luma * brightness / MaxBrightness, 0, 0, qAlpha(p));
}

void Theme::recolour(QImage &image, int brightness)
{
    // Both formats hold a pixel as one QRgb word, which the cast of the scan line below relies on.
    // An RGB32 image keeps its format.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Red depends on luma alone: one table per call, then a look-up per pixel.
    std::array<QRgb, 256> red{};
    // The entries have alpha 0 so that the pixel's own alpha can be or-ed in below. The formula
    // has to stay the same as in nightPixel.
    for (int level = 0; level < 256; ++level)
        red[std::size_t(level)] = qRgba(level * brightness / MaxBrightness, 0, 0, 0);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            const int luma = (qRed(p) * 19595 + qGreen(p) * 38470 + qBlue(p) * 7471 + 32768) >> 16;
            line[x] = red[std::size_t(luma)] | (p & 0xff000000u);
        }
    }
}

// The greys are the values before recolouring: a window of 24 with text of 200 ends as red 24 and
// red 200 at full brightness.
QPalette Theme::nightPalette()
{
    QPalette p;
    const struct {
        QPalette::ColorRole role;
        int level;
    } roles[] = {
        {QPalette::Window, 24},        {QPalette::WindowText, 200}, {QPalette::Base, 12},
        {QPalette::AlternateBase, 20}, {QPalette::Text, 200},       {QPalette::Button, 36},
        {QPalette::ButtonText, 200},   {QPalette::BrightText, 230}, {QPalette::Highlight, 90},
        {QPalette::HighlightedText, 240}, {QPalette::Light, 60},    {QPalette::Midlight, 48},
        {QPalette::Mid, 32},           {QPalette::Dark, 18},        {QPalette::Shadow, 0},
        {QPalette::ToolTipBase, 24},   {QPalette::ToolTipText, 200}, {QPalette::PlaceholderText, 110},
        {QPalette::Link, 180},         {QPalette::LinkVisited, 150},
    };
    for (const auto &r : roles)
        p.setColor(r.role, grey(r.level));
    // Setting a role without a group writes it for all groups, so the disabled greys have to come
    // after that loop.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey(130));
    return p;
}

// The system draws the cursor over the window, out of the effect's reach, so the red is put into
// the picture itself. Brightness 50 gives a red of 127. The hot spot follows the shape: the bar's
// middle, the fingertip or the arrow's tip.
QCursor Theme::nightCursor(Qt::CursorShape shape, int brightness)
{
    QPixmap pixmap(CursorSize, CursorSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(255 * brightness / MaxBrightness, 0, 0));
    QPoint hotSpot(1, 1);
    QPainterPath path;
    switch (shape) {
    case Qt::IBeamCursor:
        path.addRect(9.5, 2.5, 5, 19);
        path.addRect(6.5, 1.5, 11, 4);
        path.addRect(6.5, 18.5, 11, 4);
        hotSpot = QPoint(12, 12);
        break;
    case Qt::PointingHandCursor:
        path.addRoundedRect(7.5, 1.5, 4, 11, 2, 2);
        path.addRoundedRect(4.5, 9.5, 14, 12, 3, 3);
        hotSpot = QPoint(9, 1);
        break;
    default: // an arrow stands for every other shape
        path.moveTo(1.5, 1.5);
        path.lineTo(1.5, 19);
        path.lineTo(6, 14.5);
        path.lineTo(9.5, 21.5);
        path.lineTo(12.5, 20);
        path.lineTo(9, 13.5);
        path.lineTo(15, 13.5);
        path.closeSubpath();
        break;
    }
    // Simplifying merges the overlapping pieces of the bar and the hand, so the pen draws one
    // outline around them rather than lines through them.
    painter.drawPath(path.simplified());
    painter.end();
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

bool Theme::belongs(const QWidget *window) const
{
    // Windows shows a tooltip without a parent (so that the window under it is not raised):
    // it belongs to the window that is active.
    if (window->windowType() == Qt::ToolTip && !window->parentWidget()) {
        const QWidget *active = QApplication::activeWindow();
        return active && active != window && belongs(active);
    }
    for (const QWidget *w = window; w; w = w->parentWidget())
        if (w == m_root)
            return true;
    return false;
}

QList<QWidget *> Theme::windows() const
{
    QList<QWidget *> out;
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget *w : all)
        if (w->isWindow() && belongs(w))
            out << w;
    return out;
}

void Theme::refresh()
{
    for (QWidget *window : windows()) {
        if (m_night)
            dressWindow(window);
        else
            undressWindow(window);
    }
    emit changed();
}

void Theme::dressWindow(QWidget *window)
{
    // A widget holds one graphics effect. A window that has some other effect keeps it, and gets
    // no NightEffect.
    if (auto *effect = qobject_cast<NightEffect *>(window->graphicsEffect()))
        effect->setBrightness(m_brightness);
    else if (!window->graphicsEffect())
        window->setGraphicsEffect(new NightEffect(m_brightness));

    dressPalette(window);
    // Qt's own windows do not always pass their palette on (a drop-down's list under a style
    // sheet keeps a light one): every widget in them gets the dark one. The root's controls keep
    // theirs: they are the window's own dark look, only recoloured.
    const QList<QWidget *> inside = window->findChildren<QWidget *>();
    if (window != m_root)
        for (QWidget *w : inside)
            dressPalette(w);

    dressCursor(window);
    for (QWidget *w : inside)
        dressCursor(w);
}

void Theme::dressPalette(QWidget *widget)
{
    // Saved on the first call only: a change of brightness comes through here again, when the
    // widget's palette is already the night one.
    if (!widget->property(DayPalette).isValid()) {
        widget->setProperty(DayPaletteSet, widget->testAttribute(Qt::WA_SetPalette));
        widget->setProperty(DayPalette, QVariant::fromValue(widget->palette()));
    }
    widget->setPalette(nightPalette());
}

void Theme::undressPalette(QWidget *widget)
{
    const QVariant day = widget->property(DayPalette);
    if (!day.isValid())
        return;
    if (widget->property(DayPaletteSet).toBool()) {
        widget->setPalette(day.value<QPalette>());
    } else {
        // The widget had no palette of its own, so it goes back to inheriting one. Putting the
        // saved copy in would pin it, and later changes of the parent's palette would pass it by.
        widget->setPalette(QPalette());
        widget->setAttribute(Qt::WA_SetPalette, false);
    }
    // An invalid QVariant removes the property, so the next night records the palette afresh.
    widget->setProperty(DayPalette, QVariant());
    widget->setProperty(DayPaletteSet, QVariant());
}

void Theme::undressWindow(QWidget *window)
{
    // Removing the effect also deletes it; an effect of another kind is left in place.
    if (qobject_cast<NightEffect *>(window->graphicsEffect()))
        window->setGraphicsEffect(nullptr);

    undressPalette(window);
    undressCursor(window);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        undressPalette(w);
        undressCursor(w);
    }
}

void Theme::dressCursor(QWidget *widget)
{
    const bool own = widget->testAttribute(Qt::WA_SetCursor);
    // A widget without a cursor of its own shows its parent's: only windows need one then.
    if (!own && !widget->isWindow())
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (own) {
        shape = widget->cursor().shape();
        if (shape == Qt::BitmapCursor) { // ours already: only the brightness may have changed
            const QVariant day = widget->property(DayCursor);
            if (!day.isValid())
                return; // a picture cursor of someone else's
            shape = day.toInt() == NoCursorSet ? Qt::ArrowCursor : Qt::CursorShape(day.toInt());
        } else if (shape == Qt::BlankCursor) {
            return;
        } else {
            widget->setProperty(DayCursor, int(shape));
        }
    } else {
        widget->setProperty(DayCursor, NoCursorSet);
    }
    // This raises a CursorChange event, which eventFilter passes over because the new cursor is a
    // bitmap; without that test the two would call each other without end.
    widget->setCursor(nightCursor(shape, m_brightness));
}

void Theme::undressCursor(QWidget *widget)
{
    const QVariant day = widget->property(DayCursor);
    if (!day.isValid())
        return;
    widget->setProperty(DayCursor, QVariant());
    // A widget that had no cursor is unset rather than given an arrow, so it shows its parent's
    // cursor again.
    if (day.toInt() == NoCursorSet)
        widget->unsetCursor();
    else
        widget->setCursor(Qt::CursorShape(day.toInt()));
}

// Returns false in every case, so the widget still gets the event.
bool Theme::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_night || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Show:
        // Before the window is first exposed, so it never shows its day colours.
        if (w->isWindow() && belongs(w))
            dressWindow(w);
        break;
    case QEvent::CursorChange:
        // Qt sets cursors of its own as it goes (a text field, a link): those turn red too.
        if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() != Qt::BitmapCursor
            && belongs(w))
            dressCursor(w);
        break;
    default:
        break;
    }
    return false;
}

} // namespace hp
