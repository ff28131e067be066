/*
 * Lays out the controls for night vision, its brightness, the window size and the language, and
 * reports the user's choices as signals. The combo boxes carry the real value as item data beside
 * the text shown: a factor for the size, a code for the language. The show functions go the other
 * way, putting a state on the controls with their signals blocked so that it is not reported back
 * as a choice.
 */
#include "app/lookoptions.h"

#include "app/setupstyle.h"

#include "core/phrasebook.h"
#include "look/fonts.h"
#include "look/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace hp {

LookOptions::LookOptions(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lookOptions"));
    setFont(Fonts::sans(9));
    setStyleSheet(QStringLiteral("QCheckBox{color:white;} QLabel{color:white;background:transparent;}")
                  + setupControlsStyle());

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);

    m_night = new QCheckBox(tr("Night vision: red on black (Ctrl+N)"), this);
    m_night->setObjectName(QStringLiteral("nightVision"));
    m_night->setToolTip(tr("Every pixel red on black, to keep your eyes dark-adapted. Ctrl+N "
                           "switches it anywhere in the window."));
    grid->addWidget(m_night, 0, 0, 1, 3);

    grid->addWidget(new QLabel(tr("Night brightness"), this), 1, 0);
    m_brightness = new QSlider(Qt::Horizontal, this);
    m_brightness->setObjectName(QStringLiteral("brightness"));
    // The range comes before the value, because setValue() clamps to the range in force.
    m_brightness->setRange(Theme::MinBrightness, Theme::MaxBrightness);
    m_brightness->setValue(Theme::MaxBrightness);
    m_brightness->setMinimumWidth(160);
    m_brightness->setToolTip(tr("Dims night vision further for the darkest sites."));
    grid->addWidget(m_brightness, 1, 1);
    m_brightnessValue = new QLabel(this);
    m_brightnessValue->setMinimumWidth(48);
    grid->addWidget(m_brightnessValue, 1, 2);

    grid->addWidget(new QLabel(tr("Window size"), this), 2, 0);
    m_scale = new QComboBox(this);
    m_scale->setObjectName(QStringLiteral("windowScale"));
    // The text is the percentage, the data the factor: 75 is shown as "75 %" and carries 0.75.
    for (int percent : Percents)
        m_scale->addItem(QStringLiteral("%1 %").arg(percent), percent / 100.0);
    m_scale->setToolTip(tr("The whole window, from 75 % to 200 %."));
    grid->addWidget(m_scale, 2, 1, Qt::AlignLeft);

    grid->addWidget(new QLabel(tr("Language"), this), 3, 0);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("language"));
    for (const QString &code : Phrasebook::languages())
        m_language->addItem(Phrasebook::nativeName(code), code);
    m_language->setToolTip(tr("Handpad's own words; the mount's screens stay as it sends them."));
    grid->addWidget(m_language, 3, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("from the next start"), this), 3, 2, 1, 2);
    grid->setColumnStretch(3, 1);

    // Under the row's style sheet the children do not take the row's font: each gets its own.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setFont(Fonts::sans(9));

    // Fills the value label, which has no text yet; the connections that would do it on a change
    // are made below.
    showBrightness(Theme::MaxBrightness);
    showScale(1.0);

    connect(m_night, &QCheckBox::toggled, this, &LookOptions::nightToggled);
    // Fires for each new value, so a drag with the mouse reports brightness all the way along.
    connect(m_brightness, &QSlider::valueChanged, this, [this](int percent) {
        m_brightnessValue->setText(QStringLiteral("%1 %").arg(percent));
        emit brightnessChanged(percent);
    });
    // activated comes only from the user's choice, not from setCurrentIndex(), and also when the
    // current entry is picked again.
    connect(m_scale, &QComboBox::activated, this,
            [this](int index) { emit scaleChosen(m_scale->itemData(index).toDouble()); });
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { emit languageChosen(m_language->itemData(index).toString()); });
}

void LookOptions::showLanguage(const QString &code)
{
    const QSignalBlocker quiet(m_language);
    // findData() gives -1 for an unknown code; the first language is then shown instead of an
    // empty box.
    m_language->setCurrentIndex(qMax(0, m_language->findData(code)));
}

void LookOptions::showNight(bool on)
{
    const QSignalBlocker quiet(m_night);
    m_night->setChecked(on);
}

void LookOptions::showBrightness(int percent)
{
    const QSignalBlocker quiet(m_brightness);
    m_brightness->setValue(percent);
    // The blocker also silences the handler that writes the label, so it is written here. The
    // value is read back from the slider because an out-of-range percent has been clamped.
    m_brightnessValue->setText(QStringLiteral("%1 %").arg(m_brightness->value()));
}

void LookOptions::showScale(double factor)
{
    const QSignalBlocker quiet(m_scale);
    // A size the list lacks (a first start's fit, a --scale of 130 %) shows as an entry of its own.
    const long percent = std::lround(factor * 100);
    // Compared as whole percents, since factors are doubles and may differ in the last digits: 1.1
    // * 100 need not be exactly 110, but rounds to it.
    int index = -1;
    for (int i = 0; i < m_scale->count(); ++i)
        if (std::lround(m_scale->itemData(i).toDouble() * 100) == percent)
            index = i;
    if (index < 0) {
        // Finds the first entry not smaller than the factor, so the list stays in ascending order.
        // In a list of 75, 100 and 150, a factor of 1.3 goes in at index 2, before 150; one larger
        // than all goes at the end. The new entry stays and can be chosen, and a later call with
        // the same percentage finds it instead of adding another.
        index = 0;
        while (index < m_scale->count() && m_scale->itemData(index).toDouble() < factor)
            ++index;
        m_scale->insertItem(index, QStringLiteral("%1 %").arg(percent), factor);
    }
    m_scale->setCurrentIndex(index);
}

} // namespace hp
