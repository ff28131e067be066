#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace hp {

// The setup view's row for the window's look: night vision, its brightness, the window size and
// the language of the next start.
// It only shows values and reports the user's choices; the window decides.
class LookOptions : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Percents[] = {75, 80, 90, 100, 110, 125, 150, 175, 200};

    explicit LookOptions(QWidget *parent = nullptr);

    // Show a value without reporting it as the user's choice.
    void showNight(bool on);
    void showBrightness(int percent);
    void showScale(double factor);
    void showLanguage(const QString &code);

signals:
    void nightToggled(bool on);
    void brightnessChanged(int percent);
    void scaleChosen(double factor);
    void languageChosen(const QString &code); // for the next start

private:
    QCheckBox *m_night = nullptr;
    QSlider *m_brightness = nullptr;
    QLabel *m_brightnessValue = nullptr;
    QComboBox *m_scale = nullptr;
    QComboBox *m_language = nullptr;
};

} // namespace hp
