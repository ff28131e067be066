#pragma once

#include "screen/screenupdate.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <vector>

namespace hp {

// What the handpad view shows, kept from the screens the window applies, free of widgets: the
// page is drawn from it. It follows the window's rules for the handpad view (the setup and
// About views hide nothing here: the page is always the handpad).
class WebState
{
public:
    struct SoftKey {
        QString caption;
        bool visible = true;
    };

    void apply(const ScreenUpdate &update);
    void setNight(bool on) { m_night = on; }

    // The display with "\n" ending each line; positions are those of the window's display.
    QString displayText() const { return m_text; }
    // Highlighted ranges [from, to), in order, merged.
    std::vector<std::pair<int, int>> highlighted() const;
    const SoftKey &softKey(int index) const { return m_softKeys[std::size_t(index)]; }
    QString entryTitle() const { return m_entryTitle; }
    int btnMode() const { return m_btnMode; }
    int slewDirection() const { return m_slewDirection; }
    bool night() const { return m_night; }

    // {"type":"state", ...}: element ids as the window's control names.
    QJsonObject toJson() const;

private:
    // As the window starts.
    QString m_text;
    std::vector<bool> m_marks; // one per display character
    std::array<SoftKey, 3> m_softKeys{{{QStringLiteral("Execute")},
                                       {QStringLiteral("Cancel")},
                                       {QStringLiteral("Top")}}};
    QString m_tracking = QStringLiteral("OFF");
    QString m_slewMode = QStringLiteral("Speed");
    QString m_trackingSpeed = QStringLiteral("Sidereal (Auto)");
    QString m_coordinates = QStringLiteral("Telescope");
    int m_slewDirection = 0;
    QString m_entryTitle;
    int m_btnMode = 0;
    bool m_night = false;
};

} // namespace hp
