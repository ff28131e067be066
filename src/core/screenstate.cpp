/*
 * Folds each incoming screen update into the state the handpad view reads: an optional left unset
 * keeps the earlier value, so a partial update disturbs little. The marks run parallel to the
 * text, one per character, and highlighted() turns them back into ranges.
 */
#include "core/screenstate.h"

#include <algorithm>

namespace hp {

void ScreenState::apply(const ScreenUpdate &u)
{
    m_btnMode = u.btnMode;
    if (u.displayText) {
        // "\r\n" is one position in the window's display, as "\n" is here.
        m_text = *u.displayText;
        m_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // New text starts unhighlighted, and the marks must match its length before the formats
        // below index them.
        m_marks.assign(std::size_t(m_text.size()), false);
    }
    const int end = int(m_marks.size());
    for (const LineFormat &f : u.formats) {
        // With 10 marks, 8 to 15 becomes 8 to 10, and 6 to 4 becomes the empty 6 to 6.
        const int from = std::clamp(f.from, 0, end);
        const int to = std::clamp(f.to, from, end);
        std::fill(m_marks.begin() + from, m_marks.begin() + to, f.highlighted);
    }
    if (u.coordinates)
        m_coordinates = *u.coordinates;
    if (u.trackingSpeed)
        m_trackingSpeed = *u.trackingSpeed;
    if (u.tracking)
        m_tracking = *u.tracking;
    if (u.slewMode)
        m_slewMode = *u.slewMode;
    if (u.slewDirection && *u.slewDirection >= 0 && *u.slewDirection <= 4)
        m_slewDirection = *u.slewDirection;
    // An incomplete update leaves soft keys, entry title and panel untouched.
    if (!u.complete)
        return;

    for (std::size_t k = 0; k < 3; ++k)
        if (u.captions[k])
            m_softKeys[k].caption = *u.captions[k];
    if (u.select1 == Select1Visibility::Hide)
        m_softKeys[0].visible = false;
    else if (u.select1 == Select1Visibility::ShowUnlessAbout)
        m_softKeys[0].visible = true;
    if (u.showSoftKeysUnlessAbout)
        for (SoftKey &k : m_softKeys)
            k.visible = true;
    // Clearing precedes setting, so an update doing both ends with its new panel.
    if (u.clearsPanels || u.showSoftKeysUnlessAbout) {
        m_entryTitle.clear();
        m_panel = EntryPanel::None;
    }
    if (u.panel != EntryPanel::None) {
        m_entryTitle = u.entryTitle;
        m_panel = u.panel;
    }
}

std::vector<std::pair<int, int>> ScreenState::highlighted() const
{
    std::vector<std::pair<int, int>> ranges;
    const int n = int(m_marks.size());
    for (int i = 0; i < n;) {
        if (!m_marks[std::size_t(i)]) {
            ++i;
            continue;
        }
        // Marks 0, 1, 1, 0 give the one range [1, 3).
        int j = i;
        while (j < n && m_marks[std::size_t(j)])
            ++j;
        ranges.emplace_back(i, j);
        i = j;
    }
    return ranges;
}

} // namespace hp
