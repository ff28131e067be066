#include "options/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace hp {

namespace {

// Each language in its own words, English first; the build makes a translation for each other.
struct Spoken
{
    const char *code;
    const char *name;
};
const Spoken Languages[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"it", "Italiano"},
};

} // namespace

QStringList Language::available()
{
    QStringList out;
    for (const Spoken &l : Languages)
        out << QString::fromLatin1(l.code);
    return out;
}

QString Language::fromName(const QString &name)
{
    const QString base = name.trimmed().section(QLatin1Char('.'), 0, 0).replace(QLatin1Char('-'), QLatin1Char('_'))
                             .section(QLatin1Char('_'), 0, 0).toLower();
    return available().contains(base) ? base : QString();
}

QString Language::nativeName(const QString &code)
{
    for (const Spoken &l : Languages)
        if (code == QLatin1String(l.code))
            return QString::fromUtf8(l.name);
    return QString();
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
    QCoreApplication::removeTranslator(&m_own);
    QCoreApplication::removeTranslator(&m_qt);
    m_current = QString::fromLatin1(English);
    if (code == QLatin1String(English))
        return true;
    if (fromName(code) != code || !m_own.load(QStringLiteral(":/i18n/handpad_%1.qm").arg(code))) {
        if (why)
            *why = QStringLiteral("Handpad has no translation for \"%1\"; it speaks %2.")
                       .arg(code, available().join(QStringLiteral(", ")));
        return false;
    }
    QCoreApplication::installTranslator(&m_own);
    // Qt's own words (the file dialog's, the message boxes' buttons) where the system has them.
    if (m_qt.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    m_current = code;
    return true;
}

} // namespace hp
