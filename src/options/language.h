#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include "core/phrasebook.h"

namespace hp {

// Handpad's own texts in the user's language, from the translations built into the program;
// Qt's own dialogs follow from the system's Qt translations. The mount's screens are shown as
// sent whatever the language. English is the language the texts are written in.
class Language
{
public:
    static constexpr const char *English = Phrasebook::English;

    // Every language Handpad speaks, English first: "en", "de", ...
    static QStringList available();
    // "de", "de_DE", "de-DE.UTF-8" -> "de"; empty when Handpad has no such language.
    static QString fromName(const QString &name);
    // Its own name for itself: "Deutsch".
    static QString nativeName(const QString &code);
    // What this run speaks: the command line's choice, else the one remembered, else English.
    static QString choose(const QString &option, const QString &remembered);

    // Speaks `code` from now on: its translations go into the application (which must exist).
    // English takes none. False, with why, when the program holds no translation for it.
    bool install(const QString &code, QString *why = nullptr);
    QString current() const { return m_current; }

private:
    Phrasebook m_own;
    QTranslator m_qt;
    QString m_current = QString::fromLatin1(English);
};

} // namespace hp
