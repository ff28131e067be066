#pragma once

#include "screen/screenupdate.h"

#include <QString>

#include <array>
#include <vector>

namespace hp {

// What the handpad view shows, kept from the screens the mount sends, free of widgets: the
// display and its highlighted lines, the soft keys, the entry title and panel, the indicators.
// It follows the window's rules for the handpad view (the setup and About views hide nothing
// here: this is always the handpad).
class ScreenState
{
public:
    struct SoftKey {
        QString caption;
        bool visible = true;
    };

    void apply(const ScreenUpdate &update);

    // The display with "\n" ending each line; positions are those of the window's display.
    QString displayText() const { return m_text; }
    // Highlighted ranges [from, to), in order, merged.
    std::vector<std::pair<int, int>> highlighted() const;
    const SoftKey &softKey(int index) const { return m_softKeys[std::size_t(index)]; }
    QString entryTitle() const { return m_entryTitle; }
    EntryPanel entryPanel() const { return m_panel; }
    int btnMode() const { return m_btnMode; }
    QString tracking() const { return m_tracking; }
    QString slewMode() const { return m_slewMode; }
    QString trackingSpeed() const { return m_trackingSpeed; }
    QString coordinates() const { return m_coordinates; }
    int slewDirection() const { return m_slewDirection; }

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
    EntryPanel m_panel = EntryPanel::None;
    int m_btnMode = 0;
};

} // namespace hp
