/*
 * Answers the application's text lookups from one installed translator that can switch language
 * for a moment. Installing sets the default language; a scoped object overrides it while it lives
 * and puts the previous choice back when it ends. Both go through the same loader, which reads a
 * language's compiled translation on first use and keeps it. Each lookup then picks the override,
 * or the default when there is none, and asks that language's book.
 */
#include "core/phrasebook.h"

#include <QCoreApplication>

namespace hp {

namespace {

// Each in its own words; kept with the translations the build makes (translations/).
struct Spoken
{
    const char *code;
    const char *name;
};
const Spoken Languages[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"it", "Italiano"},
};

// Not owned: install() sets it and the destructor clears it, so it must not outlive the object.
Phrasebook *g_installed = nullptr;

} // namespace

QStringList Phrasebook::languages()
{
    QStringList out;
    for (const Spoken &l : Languages)
        out << QString::fromLatin1(l.code);
    return out;
}

QString Phrasebook::nativeName(const QString &code)
{
    for (const Spoken &l : Languages)
        if (code == QLatin1String(l.code))
            return QString::fromUtf8(l.name);
    return QString();
}

QString Phrasebook::languageOf(const QString &name)
{
    // "de-AT.UTF-8" becomes "de-AT", then "de_AT", then "de".
    const QString base = name.trimmed()
                             .section(QLatin1Char('.'), 0, 0)
                             .replace(QLatin1Char('-'), QLatin1Char('_'))
                             .section(QLatin1Char('_'), 0, 0)
                             .toLower();
    return languages().contains(base) ? base : QString();
}

QString Phrasebook::firstSpoken(const QStringList &names)
{
    for (const QString &name : names)
        if (const QString code = languageOf(name); !code.isEmpty())
            return code;
    return QString();
}

Phrasebook *Phrasebook::installed()
{
    return g_installed;
}

Phrasebook::Phrasebook() = default;

Phrasebook::~Phrasebook()
{
    if (g_installed == this) {
        QCoreApplication::removeTranslator(this);
        g_installed = nullptr;
    }
}

bool Phrasebook::load(const QString &code)
{
    if (code.isEmpty())
        return false;
    // English has no book to load, so it succeeds without an entry in m_books.
    if (code == QLatin1String(English) || m_books.count(code))
        return true;
    // Only the bare code passes: "de_DE" reduces to "de", differs and is refused, so m_books has
    // one key per language.
    if (languageOf(code) != code)
        return false;
    auto book = std::make_unique<QTranslator>();
    if (!book->load(QStringLiteral(":/i18n/handpad_%1.qm").arg(code)))
        return false;
    m_books[code] = std::move(book);
    return true;
}

bool Phrasebook::install(const QString &code, QString *why)
{
    if (!load(code)) {
        if (why)
            *why = QStringLiteral("Handpad has no translation for \"%1\"; it speaks %2.")
                       .arg(code, languages().join(QStringLiteral(", ")));
        return false;
    }
    // Set before installTranslator(), which sends LanguageChange: texts fetched in response
    // already come in the new language.
    m_default = code;
    m_speaking.clear();
    if (g_installed != this) {
        if (g_installed)
            QCoreApplication::removeTranslator(g_installed);
        g_installed = this;
        QCoreApplication::installTranslator(this);
    }
    return true;
}

Phrasebook::Speaking::Speaking(const QString &code)
{
    Phrasebook *book = installed();
    if (!book)
        return;
    // Kept so that nested scopes unwind to the outer language, provided they end in reverse order.
    m_before = book->m_speaking;
    // A language not held is not spoken: the default stands in for it.
    book->m_speaking = book->load(code) ? code : QString();
}

Phrasebook::Speaking::~Speaking()
{
    if (Phrasebook *book = installed())
        book->m_speaking = m_before;
}

QString Phrasebook::translate(const char *context, const char *sourceText,
                              const char *disambiguation, int n) const
{
    const QString &code = m_speaking.isEmpty() ? m_default : m_speaking;
    const auto book = m_books.find(code);
    // A null string lets Qt go on to other translators and finally the source text.
    if (book == m_books.end())
        return QString(); // English: the source text itself
    return book->second->translate(context, sourceText, disambiguation, n);
}

} // namespace hp
