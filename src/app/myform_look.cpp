// The look of MyForm: night vision and the window's scale, asked of Theme and Scaler, chosen in
// the setup view, by Ctrl+N and on the command line, and remembered.
#include "app/myform.h"

#include "options/commandline.h"
#include "app/lookoptions.h"
#include "options/language.h"
#include "options/settings.h"
#include "look/theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

namespace hp {

void MyForm::buildLook()
{
    m_theme = std::make_unique<Theme>(this);
    // None of the handpad's keys uses Ctrl, so Ctrl+N is free in every view and field.
    auto *nightKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(nightKey, &QShortcut::activated, this, [this] { setNight(!night()); });

    if (!m_settings)
        return;
    // Before the window is first shown, so a night start never flashes the day colours.
    m_theme->setBrightness(m_settings->brightness());
    m_theme->setNight(m_settings->night());
    // A remembered size that does not fit this screen (another monitor) is left remembered but
    // not used; without one, the largest that fits, at most 100 %.
    const QSize base(Width, Height);
    const QSize free = freeScreenArea();
    const auto remembered = m_settings->scale();
    applyScale(remembered && Scaler::fits(base, *remembered, free) ? *remembered
                                                                    : Scaler::fitFactor(base, free));
}

// The setup view's row, built when the view first opens: it shows the look as it is then.
void MyForm::buildLookOptions()
{
    m_look = new LookOptions;
    addSetupRow(m_look);
    connect(m_look, &LookOptions::nightToggled, this, &MyForm::setNight);
    connect(m_look, &LookOptions::brightnessChanged, this, &MyForm::setBrightness);
    connect(m_look, &LookOptions::scaleChosen, this, &MyForm::chooseScale);
    connect(m_look, &LookOptions::languageChosen, this, [this](const QString &code) {
        if (m_settings)
            m_settings->setLanguage(code);
    });
    // The language this run speaks (a --language for this run included), else what it would.
    const Phrasebook *spoken = Phrasebook::installed();
    m_look->showLanguage(spoken ? spoken->defaultLanguage()
                                : Language::choose(QString(), m_settings ? m_settings->language() : QString()));
    m_look->showBrightness(m_theme->brightness());
    m_look->showNight(m_theme->night());
    if (m_scaled)
        m_look->showScale(scale());
}

QSize MyForm::freeScreenArea() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().size() : QSize(Width, Height);
}

bool MyForm::night() const
{
    return m_theme->night();
}

void MyForm::setNight(bool on)
{
    m_theme->setNight(on);
    if (m_look)
        m_look->showNight(on);
    if (m_settings)
        m_settings->setNight(on);
}

int MyForm::brightness() const
{
    return m_theme->brightness();
}

void MyForm::setBrightness(int percent)
{
    m_theme->setBrightness(percent);
    if (m_look)
        m_look->showBrightness(m_theme->brightness());
    if (m_settings)
        m_settings->setBrightness(m_theme->brightness());
}

bool MyForm::chooseScale(double factor)
{
    const QString why = Scaler::refusal(factor, QSize(Width, Height), freeScreenArea());
    if (!why.isEmpty()) {
        if (m_look)
            m_look->showScale(scale());
        message(why);
        return false;
    }
    applyScale(factor);
    if (m_settings)
        m_settings->setScale(factor);
    return true;
}

void MyForm::applyScale(double factor)
{
    m_scaler.apply(this, factor);
    m_scaled = true;
    if (m_look)
        m_look->showScale(factor);
    // Grown past the screen's edge: back onto it.
    if (const QScreen *s = screen(); s && isVisible()) {
        const QRect free = s->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveRight(qMin(frame.right(), free.right()));
        frame.moveBottom(qMin(frame.bottom(), free.bottom()));
        frame.moveLeft(qMax(frame.left(), free.left()));
        frame.moveTop(qMax(frame.top(), free.top()));
        if (frame.topLeft() != frameGeometry().topLeft())
            move(frame.topLeft());
    }
}

bool MyForm::applyLookOptions(const Options &options, QString *error)
{
    if (options.scale) {
        const QString why = Scaler::refusal(*options.scale, QSize(Width, Height), freeScreenArea());
        if (!why.isEmpty()) {
            *error = why;
            return false;
        }
        applyScale(*options.scale);
        if (m_settings)
            m_settings->setScale(*options.scale);
    }
    if (options.night)
        setNight(true);
    return true;
}

} // namespace hp
