#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QTemporaryDir;
class QWidget;

namespace hp {

// Scales a hand-placed window as a whole: positions, sizes, fonts, layout spacing, the pixel
// sizes in style sheets, and the SVG artwork, which is rendered again at the new size so it
// stays sharp. Each widget's size at 100 % is taken once, on the first change, and every later
// factor is worked out from it, so going back and forth never drifts.
class Scaler
{
public:
    static constexpr double MinScale = 0.75;
    static constexpr double MaxScale = 2.0;
    // A first start on a screen smaller than the window may go a little below MinScale, so the
    // window opens whole on a 800 x 480 panel with a task bar.
    static constexpr double MinFit = 0.70;

    Scaler();
    ~Scaler();
    Scaler(const Scaler &) = delete;
    Scaler &operator=(const Scaler &) = delete;

    static int scaled(int length, double factor);
    static QSize scaled(QSize size, double factor);
    // True when a window of base size at this factor fits into the free area.
    static bool fits(QSize base, double factor, QSize available);
    // The largest factor, in whole percent and at most the ceiling, at which the window fits;
    // MinFit when even that does not.
    static double fitFactor(QSize base, QSize available, double ceiling = 1.0);
    // Why a factor chosen by the user cannot be used, or nothing when it can.
    static QString refusal(double factor, QSize base, QSize available);

    double factor() const { return m_factor; }
    // Places and sizes root and every widget on it for the factor.
    void apply(QWidget *root, double factor);
    // A part built at 100 % and put on root after the scale was set: brought to the factor.
    void adopt(QWidget *root, QWidget *added);

private:
    void record(QWidget *root, QWidget *from) const;
    void scaleWidget(QWidget *w, bool isRoot) const;
    QString scaledStyleSheet(const QString &sheet, QSize size) const;
    QString renderedArtwork(const QString &resource, QSize size) const;

    double m_factor = 1.0;
    mutable std::unique_ptr<QTemporaryDir> m_renders;
};

} // namespace hp
