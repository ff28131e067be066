#include "options/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace hp {

QStringList Language::available()
{
    return Phrasebook::languages();
}

QString Language::fromName(const QString &name)
{
    return Phrasebook::languageOf(name);
}

QString Language::nativeName(const QString &code)
{
    return Phrasebook::nativeName(code);
}

QString Language::choose(const QString &option, const QString &remembered)
{
    for (const QString &asked : {option, remembered})
        if (const QString code = fromName(asked); !code.isEmpty())
            return code;
    return QString::fromLatin1(English);
}

bool Language::install(const QString &code, QString *why)
{
    QCoreApplication::removeTranslator(&m_qt);
    m_current = QString::fromLatin1(English);
    if (!m_own.install(code, why))
        return false;
    // Qt's own words (the file dialog's, the message boxes' buttons) where the system has them.
    if (code != QLatin1String(English)
        && m_qt.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    m_current = code;
    return true;
}

} // namespace hp
