/*
 * Resizes a window's widgets by keeping their original measures on them as dynamic properties and
 * multiplying those by the current factor. apply stores the factor, records widgets not yet
 * recorded, then scales the root and its descendants; adopt takes one later addition along the
 * same path. scaleWidget passes style sheets through scaledStyleSheet, which gets PNG files of
 * border pictures from renderedArtwork. The static functions only do arithmetic and wording: apply
 * does not check its factor against them, so the limits are the caller's to enforce.
 */
#include "look/scaler.h"

#include "look/artwork.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>

namespace hp {

namespace {

// What a widget looked like at 100 %, kept on the widget itself.
constexpr char BaseGeometry[] = "hpBaseGeometry";
constexpr char BaseMinimum[] = "hpBaseMinimum";
constexpr char BaseMaximum[] = "hpBaseMaximum";
constexpr char BaseFont[] = "hpBaseFont";
constexpr char BaseStyleSheet[] = "hpBaseStyleSheet";
constexpr char BaseSpacing[] = "hpBaseSpacing";
// Held as a QRect whose x, y, width and height carry the left, top, right and bottom margins.
constexpr char BaseMargins[] = "hpBaseMargins";
// The name of the SVG a label shows (set where the label gets its picture).
constexpr char ArtworkName[] = "artwork";

// Controls placed by hand have a name of their own and no layout above them; the inner parts
// of Qt's composite widgets (a list's scroll bars, a combo box's line edit) place themselves.
bool placedByHand(const QWidget *w)
{
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    // A parent's layout may exist without managing this widget; indexOf is negative then, and the
    // widget still counts as placed by hand.
    const QLayout *layout = w->parentWidget() ? w->parentWidget()->layout() : nullptr;
    return !layout || layout->indexOf(const_cast<QWidget *>(w)) < 0;
}

QFont scaledFont(QFont font, double factor)
{
    // A QFont sized in pixels reports a point size of -1, so whichever unit the font was given is
    // the one scaled.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, Scaler::scaled(font.pixelSize(), factor)));
    return font;
}

QSize scaledLimit(QSize size, double factor)
{
    // QWIDGETSIZE_MAX is Qt's value for "no limit"; scaling it down would turn it into a real
    // limit.
    return {size.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Scaler::scaled(size.width(), factor),
            size.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Scaler::scaled(size.height(), factor)};
}

} // namespace

Scaler::Scaler() = default;
// Defined here, where QTemporaryDir is a complete type, as the unique_ptr needs in order to delete
// it. The rendered pictures go with it.
Scaler::~Scaler() = default;

int Scaler::scaled(int length, double factor)
{
    // Halves round away from zero: 6 at 0.75 is 4.5 and becomes 5.
    return int(std::lround(length * factor));
}

QSize Scaler::scaled(QSize size, double factor)
{
    return {scaled(size.width(), factor), scaled(size.height(), factor)};
}

bool Scaler::fits(QSize base, double factor, QSize available)
{
    const QSize s = scaled(base, factor);
    return s.width() <= available.width() && s.height() <= available.height();
}

double Scaler::fitFactor(QSize base, QSize available, double ceiling)
{
    const int lowest = int(std::lround(MinFit * 100));
    // Counts in whole percent, so no error builds up from step to step. A base of 1000 x 600 in
    // 900 x 500 gives 0.83: 84 % needs 504 rows, 83 % needs 498. A ceiling at or below MinFit
    // skips the loop and returns MinFit.
    for (int percent = int(std::lround(ceiling * 100)); percent > lowest; --percent)
        if (fits(base, percent / 100.0, available))
            return percent / 100.0;
    return MinFit;
}

QString Scaler::refusal(double factor, QSize base, QSize available)
{
    const auto percent = [](double f) { return QString::number(std::lround(f * 100)); };
    // The 1e-9 lets through a limit that arrives with a floating-point error. Written as a
    // negation, the test also refuses NaN.
    if (!(factor >= MinScale - 1e-9 && factor <= MaxScale + 1e-9))
        return QStringLiteral("The window size must be from %1 % to %2 %; %3 % cannot be used.")
            .arg(percent(MinScale), percent(MaxScale), percent(factor));
    if (fits(base, factor, available))
        return {};
    const QSize s = scaled(base, factor);
    QString text = QStringLiteral("At %1 % the window would be %2 x %3 pixels, larger than the "
                                  "%4 x %5 pixels free on this screen.")
                       .arg(percent(factor))
                       .arg(s.width())
                       .arg(s.height())
                       .arg(available.width())
                       .arg(available.height());
    const double best = fitFactor(base, available, MaxScale);
    // fitFactor can return MinFit, which lies below MinScale and may not fit either, so its answer
    // is checked before being offered.
    if (best >= MinScale && fits(base, best, available))
        text += QStringLiteral(" The largest size that fits is %1 %.").arg(percent(best));
    return text;
}

void Scaler::apply(QWidget *root, double factor)
{
    if (factor == m_factor)
        return;
    // Set before any scaling, because scaleWidget and scaledStyleSheet read the factor from here.
    m_factor = factor;
    record(root, root);
    scaleWidget(root, true);
    // Parents before children: a label's size follows its font, a style sheet's art its size.
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->window() == root)
            scaleWidget(w, false);
}

// The added widget must already be a child within root's window: record passes over widgets of
// another window, and scaleWidget leaves unrecorded ones alone.
void Scaler::adopt(QWidget *root, QWidget *added)
{
    if (m_factor == 1.0)
        return; // recorded with everything else on the first change
    record(root, added);
    scaleWidget(added, false);
    for (QWidget *w : added->findChildren<QWidget *>())
        if (w->window() == root)
            scaleWidget(w, false);
}

void Scaler::record(QWidget *root, QWidget *from) const
{
    QList<QWidget *> all = from->findChildren<QWidget *>();
    all.prepend(from);
    for (QWidget *w : all) {
        // Other windows (message boxes, drop-downs, tooltips) keep their own size.
        if (w->window() != root || w->property(BaseGeometry).isValid())
            continue;
        w->setProperty(BaseGeometry, w->geometry());
        w->setProperty(BaseMinimum, w->minimumSize());
        w->setProperty(BaseMaximum, w->maximumSize());
        // Every widget's font, not only those set by hand: under a style sheet a child does not
        // take its parent's font, so scaling the parent alone would leave it behind.
        w->ensurePolished();
        w->setProperty(BaseFont, w->font());
        // Later factors start from this text, so a sheet put on the widget afterwards is replaced
        // by the scaled recorded one at the next change.
        if (!w->styleSheet().isEmpty())
            w->setProperty(BaseStyleSheet, w->styleSheet());
        if (QLayout *layout = w->layout()) {
            w->setProperty(BaseSpacing, layout->spacing());
            const QMargins m = layout->contentsMargins();
            w->setProperty(BaseMargins, QRect(m.left(), m.top(), m.right(), m.bottom()));
        }
    }
}

void Scaler::scaleWidget(QWidget *w, bool isRoot) const
{
    const QVariant geometry = w->property(BaseGeometry);
    if (!geometry.isValid())
        return; // came after the first change; it is drawn at its own size
    const double f = m_factor;

    if (const QVariant font = w->property(BaseFont); font.isValid())
        w->setFont(scaledFont(font.value<QFont>(), f));

    // The old limits are lifted first so that they cannot clash with the new ones or hold back the
    // geometry set below. A width fixed at 100, going from 75 % to 200 %, would otherwise get a
    // minimum of 200 while its maximum was still 75.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->setMinimumSize(scaledLimit(w->property(BaseMinimum).toSize(), f));
    w->setMaximumSize(scaledLimit(w->property(BaseMaximum).toSize(), f));

    const QRect base = geometry.toRect();
    if (isRoot) {
        // Only the size changes; the window stays where the user has it.
        w->resize(scaled(base.size(), f));
    } else if (placedByHand(w)) {
        // Edges rather than sizes, so neighbours that touched still touch.
        const int left = scaled(base.left(), f);
        const int top = scaled(base.top(), f);
        // With left 3 and width 3 at 0.75, the edges 2.25 and 4.5 round to 2 and 5, so the width
        // is 3. Scaling the width alone would give 2 and leave a gap before a neighbour starting
        // at 6. left + width is used because QRect::right() is one less.
        QSize size(scaled(base.left() + base.width(), f) - left,
                   scaled(base.top() + base.height(), f) - top);
        auto *label = qobject_cast<QLabel *>(w);
        if (label && !label->property(ArtworkName).isValid() && !label->text().isEmpty())
            size = size.expandedTo(label->sizeHint()); // its text may have changed since
        w->setGeometry(QRect(QPoint(left, top), size));
    }

    if (QLayout *layout = w->layout(); layout && w->property(BaseSpacing).isValid()) {
        const int spacing = w->property(BaseSpacing).toInt();
        // A layout reports -1 when it has no single spacing, as a grid with different horizontal
        // and vertical ones does; it is then left as it is.
        if (spacing >= 0)
            layout->setSpacing(scaled(spacing, f));
        const QRect m = w->property(BaseMargins).toRect();
        layout->setContentsMargins(scaled(m.left(), f), scaled(m.top(), f), scaled(m.width(), f),
                                   scaled(m.height(), f));
    }

    // Comes after the geometry, since the border picture is rendered at the widget's present size.
    if (const QVariant sheet = w->property(BaseStyleSheet); sheet.isValid())
        w->setStyleSheet(scaledStyleSheet(sheet.toString(), w->size()));

    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QString art = label->property(ArtworkName).toString();
        if (!art.isEmpty())
            label->setPixmap(Artwork::pixmap(art, label->size()));
    }
}

QString Scaler::scaledStyleSheet(const QString &sheet, QSize size) const
{
    // At 100 % the recorded text goes back untouched, with its original picture addresses.
    if (m_factor == 1.0)
        return sheet;
    static const QRegularExpression length(QStringLiteral("(\\d+(?:\\.\\d+)?)(px|pt)\\b"));
    static const QRegularExpression borderImage(
        QStringLiteral("border-image\\s*:\\s*url\\(\\s*:/([^)\\s]+)\\.svg\\s*\\)"));
    QString out;
    qsizetype from = 0;
    // Offsets refer to the unchanged sheet while the result grows in out, so replacements of
    // another length do not shift later matches.
    for (auto it = length.globalMatch(sheet); it.hasNext();) {
        const auto m = it.next();
        const double value = m.captured(1).toDouble() * m_factor;
        out += sheet.mid(from, m.capturedStart() - from);
        // Pixels become whole numbers and a length above zero stays at least 1: 0.5px at 0.75 is
        // 0.375 and becomes 1px, while 0px stays 0. Points keep two decimals: 9pt at 1.25 becomes
        // 11.25pt.
        out += m.captured(2) == QLatin1String("px")
                   ? QString::number(value > 0 ? qMax(1L, std::lround(value)) : 0L)
                   : QString::number(value, 'f', 2);
        out += m.captured(2);
        from = m.capturedEnd();
    }
    out += sheet.mid(from);

    // border-image stretches a picture made at the SVG's own size: blurred when enlarged.
    // A picture rendered at the control's size stays sharp.
    QString sharp;
    from = 0;
    for (auto it = borderImage.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        const QString file = renderedArtwork(m.captured(1), size);
        sharp += out.mid(from, m.capturedStart() - from);
        // When no file could be made the original rule stays, so the control keeps a stretched
        // picture rather than losing it.
        sharp += file.isEmpty() ? m.captured(0)
                                : QStringLiteral("border-image:url(\"%1\")").arg(file);
        from = m.capturedEnd();
    }
    sharp += out.mid(from);
    return sharp;
}

QString Scaler::renderedArtwork(const QString &resource, QSize size) const
{
    if (size.isEmpty())
        return {};
    if (!m_renders) {
        m_renders = std::make_unique<QTemporaryDir>();
        if (!m_renders->isValid())
            return {};
    }
    // Slashes are flattened because saving does not create subdirectories: a/b at 60 x 20 becomes
    // a_b-60x20.png. With the size in the name, controls of equal size share one file, and
    // returning to an earlier factor finds it again.
    QString name = resource;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = m_renders->filePath(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height()));
    if (QFile::exists(path))
        return path;
    QSize own;
    const QImage image = Artwork::image(resource, size, &own);
    // A missing picture still yields a transparent image; its empty own size is what keeps a blank
    // PNG from replacing the original rule.
    if (own.isEmpty())
        return {};
    return image.save(path, "PNG") ? path : QString();
}

} // namespace hp
