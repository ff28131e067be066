#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <map>
#include <memory>

namespace hp {

// Handpad's own words in every language it speaks at once. Installed as the application's
// translator of Handpad's texts, it answers in the language spoken at the moment: the window's
// (the default) unless a Speaking says otherwise, so a report made for a page is in that page's
// words while the window keeps its own. English is the language the texts are written in.
class Phrasebook : public QTranslator
{
public:
    static constexpr char English[] = "en";

    // Every language Handpad speaks, English first: "en", "de", ...
    static QStringList languages();
    // Its own name for itself: "Deutsch".
    static QString nativeName(const QString &code);
    // "de", "de_DE", "de-AT.UTF-8" -> "de"; empty for a language Handpad does not speak.
    static QString languageOf(const QString &name);
    // The first of a browser's or a system's list that Handpad speaks; empty for none.
    static QString firstSpoken(const QStringList &names);

    // The phrasebook installed in the application, or null.
    static Phrasebook *installed();

    Phrasebook();
    ~Phrasebook() override;
    Phrasebook(const Phrasebook &) = delete;
    Phrasebook &operator=(const Phrasebook &) = delete;

    // Into the application (which must exist), speaking `code` by default. False, with why,
    // when the program holds no translation for it.
    bool install(const QString &code, QString *why = nullptr);
    QString defaultLanguage() const { return m_default; }

    // While one lives, Handpad's texts come in `code` (empty or unknown: the default).
    class Speaking
    {
    public:
        explicit Speaking(const QString &code);
        ~Speaking();
        Speaking(const Speaking &) = delete;
        Speaking &operator=(const Speaking &) = delete;

    private:
        QString m_before;
    };

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    bool load(const QString &code);

    std::map<QString, std::unique_ptr<QTranslator>> m_books;
    QString m_default = QString::fromLatin1(English);
    QString m_speaking; // empty: the default
};

} // namespace hp
