#include "options/language.h"
#include "options/messageslocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace hp {

QString Language::choose(const QString &option, const QString &remembered,
                         const QStringList &system)
{
    QString code = Phrasebook::firstSpoken({option, remembered});
    if (code.isEmpty())
        code = Phrasebook::firstSpoken(system);
    return code.isEmpty() ? QString::fromLatin1(English) : code;
}

QStringList Language::systemLanguages()
{
#ifndef Q_OS_WIN
    // Qt reads LANGUAGE whatever the locale; in the plain C locale it does not count.
    if (const MessagesLocale messages = MessagesLocale::fromEnvironment(); messages.isPlain())
        return {QStringLiteral("C")};
#endif
    return QLocale::system().uiLanguages();
}

bool Language::install(const QString &code, QString *why)
{
    if (!m_own.install(code, why))
        return false;
    QCoreApplication::removeTranslator(&m_qt);
    // Qt's own words (the file dialog's, the message boxes' buttons) where the system has them.
    if (code != QLatin1String(English)
        && m_qt.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    return true;
}

} // namespace hp
