#pragma once

#include "core/screenstate.h"

#include <QJsonObject>

namespace hp {

// The handpad view as the page draws it: the screen state, and the night vision the window
// is in.
class WebState : public ScreenState
{
public:
    void setNight(bool on) { m_night = on; }
    bool night() const { return m_night; }

    // {"type":"state", ...}: element ids as the window's control names.
    QJsonObject toJson() const;

private:
    bool m_night = false;
};

} // namespace hp
