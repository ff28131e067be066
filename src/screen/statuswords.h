#pragma once

#include <QString>
#include <QtGlobal>

namespace hp {

// The status column's words: Handpad's own reading of the status screen's bytes (and the
// column's start texts), written in English as the decoder and the core keep them. Each face
// shows them in its own language; the mount's own screens are never translated.
class StatusWords
{
public:
    static constexpr char Context[] = "hp::StatusWords";
    static constexpr const char *All[] = {
        QT_TRANSLATE_NOOP("hp::StatusWords", "FIELD"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "EQ"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "AZ"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "TELESCOPE"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "Sidereal(auto)"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "Moon(auto)"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "Solar(auto)"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "Lunar"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "Solar"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "Sidereal"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "OFF"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "ON"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "AUTO"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "SPEED"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "STEP"),
        // The start texts.
        QT_TRANSLATE_NOOP("hp::StatusWords", "Speed"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "Sidereal (Auto)"),
        QT_TRANSLATE_NOOP("hp::StatusWords", "Telescope"),
    };

    // The word in the language spoken now; any other text as it is.
    static QString said(const QString &word);
};

} // namespace hp
