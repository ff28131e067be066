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
    // The languages, their names and how a name is read are the phrasebook's (Phrasebook::
    // languages(), nativeName(), languageOf()).

    // What this run speaks: the command line's choice, else the one remembered, else the
    // first of the system's languages that Handpad speaks, else English.
    static QString choose(const QString &option, const QString &remembered,
                          const QStringList &system = systemLanguages());
    // The user's languages as the system has them ("de-DE", "de", ...); LANGUAGE only where the
    // messages locale is not plain C or POSIX.
    static QStringList systemLanguages();

    // Speaks `code` from now on: its translations go into the application (which must exist).
    // False, with why, when the program holds no translation for it: then nothing changes.
    bool install(const QString &code, QString *why = nullptr);
    QString current() const { return m_own.defaultLanguage(); }

private:
    Phrasebook m_own;
    QTranslator m_qt;
};

} // namespace hp
