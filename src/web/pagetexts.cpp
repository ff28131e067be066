/*
 * Builds the JSON of captions and messages that the page is sent in one language. A phone's list
 * of language names goes through spokenOf, which settles on one code or none; json turns that code
 * into a language, translates the list from all() and packs it with the languages on offer. The
 * text list and the finished answers are function statics, made on first use and kept until the
 * program ends. The table of finished answers has no lock, so json must be called from one thread
 * at a time.
 */
#include "web/pagetexts.h"

#include "core/phrasebook.h"
#include "screen/statuswords.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace hp {

// Each entry pairs the English with its translation context, and both must match the translations
// exactly: "Tracking Status " keeps its space at the end here, and json trims it only after the
// lookup. QT_TRANSLATE_NOOP marks a string for extraction and leaves it in English, so the list
// does not depend on the language in force when it is first made.
const std::vector<PageTexts::Text> &PageTexts::all()
{
    // The page's own, then those it shares with the window, in the window's contexts.
    static const std::vector<Text> texts{
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Access code")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Open the handpad")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Enter the access code shown in Handpad's setup view.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "The access code is digits only, at least six.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Wrong code. Try again.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Wrong code. Try again in %1 s.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "This browser is no longer admitted (a new code, or unused for 30 days): enter the access code; %1.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Handpad has a new access code: enter it; %1.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Handpad sent this page away: enter the access code to come back.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Many wrong codes were tried on this handpad, from this device or others: trying your code again in %1 s.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Many wrong codes were tried on this handpad, from this device or others: press the button to try your code.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Handpad has as many pages open as it takes: close one on another device; trying again in %1 s.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Handpad has as many pages open as it takes: close one on another device, then press the button.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Connecting…")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Not live: reconnecting…")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Connection to Handpad lost; trying again…")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Not live: the port is closed.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Up")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Down")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Left")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Right")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Up: %1")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Down: %1")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Slew direction: %1")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "at rest")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "up")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "down")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "right")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "left")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Next")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "This phone's time")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "This phone's time zone")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Filled in with this phone's time, in its time zone %1.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "User objects")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "\"%1\" is larger than 1 MB: Handpad takes user-object files up to 1 MB.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "\"%1\" could not be read.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "OK")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Port")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "This phone")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Night vision: red on black")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Brightness")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "Night vision and brightness are kept on this phone only.")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "This phone's language")},
        {"hp::Page", QT_TRANSLATE_NOOP("hp::Page", "The language is kept on this phone only.")},

        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Handpad Interface")},
        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Setup COM Port")},
        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Serial Port Setup")},
        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Initialize")},
        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Connecting...")},
        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Close")},
        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Waiting for the mount...")},
        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Refresh")},
        {"hp::MyForm", QT_TRANSLATE_NOOP("hp::MyForm", "Import Coordinates")},
        {"hp::LinkOptionsRow", QT_TRANSLATE_NOOP("hp::LinkOptionsRow", "Reconnect by itself when the device comes back")},
        {"hp::LookOptions", QT_TRANSLATE_NOOP("hp::LookOptions", "Language")},
        {"hp::EntryTitle", QT_TRANSLATE_NOOP("hp::EntryTitle", "Enter Coordinates")},
        {"hp::EntryTitle", QT_TRANSLATE_NOOP("hp::EntryTitle", "Enter Catalogue Number")},
        {"hp::EntryTitle", QT_TRANSLATE_NOOP("hp::EntryTitle", "Enter Location")},
        {"hp::EntryTitle", QT_TRANSLATE_NOOP("hp::EntryTitle", "Enter Date & Time")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Operation")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Enter")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Top")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Yes")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "No")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Execute")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Cancel")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Step")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Speed")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Menu")},
        {"hp::SoftKey", QT_TRANSLATE_NOOP("hp::SoftKey", "Stop")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Status Indicators")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Tracking Status ")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Slew Mode")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Tracking Speed")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Coordinates")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Manual Slew Indicators")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "RA")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "DEC")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Catalogue Number (1-9999)")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Catalogue Number (1-110)")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Date")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Time")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Location Name")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Time Zone")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Longitude")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Latitude")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Local Horizon")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "Import")},
        {"QObject", QT_TRANSLATE_NOOP("QObject", "User Object")},
    };
    // The status words are taken from StatusWords itself and added to a copy of the list above, so
    // a word added there reaches the page without a second entry here.
    static const std::vector<Text> withStatusWords = [] {
        std::vector<Text> all = texts;
        // Text keeps bare pointers and copies nothing, so the strings in StatusWords::All must
        // live as long as this list does.
        for (const char *word : StatusWords::All)
            all.push_back({StatusWords::Context, word});
        return all;
    }();
    // A reference to a static: callers may hold on to it for the whole run.
    return withStatusWords;
}

// Cuts the list to size before Phrasebook sees it, since PageServer passes on names straight from
// a request. Their order is kept, as it is the phone's order of preference.
QString PageTexts::spokenOf(const QStringList &names)
{
    QStringList read;
    for (const QString &name : names) {
        // Empty names count towards the limit too: "de,,en" in the query is three names. Of ten
        // names the last two are not looked at.
        if (read.size() == MaxLanguages)
            break;
        // A longer name is cut and still tried, not dropped: of 40 characters the first 35 go on.
        read << name.left(MaxLanguageName);
    }
    return Phrasebook::firstSpoken(read);
}

// The same choice for a list that arrives as JSON. For a value that is no array toArray gives an
// empty one, so no names go on.
QString PageTexts::spokenOf(const QJsonValue &names)
{
    QStringList read;
    for (const QJsonValue &name : names.toArray()) {
        // Counts the names kept, not the entries passed: in an array of one number and then eight
        // strings, all eight strings are read.
        if (read.size() == MaxLanguages)
            break;
        // toString gives an empty string for a number or an object, which would use up one of the
        // eight places.
        if (name.isString())
            read << name.toString();
    }
    // The other overload cuts each name to MaxLanguageName, so the rule on length stands in one
    // place.
    return spokenOf(read);
}

// Settles the language first, then gives the answer already made for it or builds one.
QByteArray PageTexts::json(const QString &code)
{
    // There may be no book installed; the fallback is then English.
    const Phrasebook *book = Phrasebook::installed();
    const QString fallback = book ? book->defaultLanguage() : QString::fromLatin1(Phrasebook::English);
    const QString asked = Phrasebook::languageOf(code);
    // From here on the settled language counts, not the code as asked. With "de" as the default,
    // an empty code and "de" share one kept answer, and codes that languageOf gives nothing for
    // add no entries of their own.
    const QString language = asked.isEmpty() ? fallback : asked;
    // Made once for each language; the translations do not change while the program runs.
    static QHash<QString, QByteArray> made;
    if (const auto it = made.constFind(language); it != made.constEnd())
        return *it;

    // Stays empty for English, where "texts" is still sent, as {}.
    QJsonObject texts;
    if (language != QLatin1String(Phrasebook::English)) {
        // Not read again, but it has to live across the translate calls below, so it shares their
        // block. A text without a translation comes back from translate in English and is sent
        // like that. Keys are the trimmed English; should two entries trim to the same key, the
        // later one in all() replaces the earlier.
        const Phrasebook::Speaking speaking(language);
        for (const Text &t : all())
            texts.insert(QString::fromUtf8(t.source).trimmed(),
                         QCoreApplication::translate(t.context, t.source).trimmed());
    }
    // Sent with each language, English too, under each language's own name for itself.
    QJsonArray languages;
    for (const QString &l : Phrasebook::languages())
        languages.append(QJsonObject{{QStringLiteral("code"), l},
                                     {QStringLiteral("name"), Phrasebook::nativeName(l)}});
    const QByteArray out = QJsonDocument(QJsonObject{{QStringLiteral("language"), language},
                                                     {QStringLiteral("languages"), languages},
                                                     {QStringLiteral("texts"), texts}})
                               .toJson(QJsonDocument::Compact);
    // Without the translations installed every language reads as English: not kept.
    if (book)
        made.insert(language, out);
    // An answer made without a book is returned all the same; the next call builds it afresh, so a
    // book installed in between takes effect.
    return out;
}

} // namespace hp
