#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <vector>

namespace hp {

// The page's own words (captions, prompts, its scripts' messages) in each language Handpad
// speaks, from the program's translations: a text the window shows as well is the window's
// translation, so the two faces say the same thing the same way. Served to the page as JSON.
class PageTexts
{
public:
    // Of a phone's list of languages, how many names and how long each is read.
    static constexpr int MaxLanguages = 8;
    static constexpr int MaxLanguageName = 35;

    struct Text
    {
        const char *context; // the translation's context
        const char *source;  // in English, as the page has it (its spaces at the ends aside)
    };
    static const std::vector<Text> &all();

    // The first of a phone's list ("de-AT", "de", ...) that Handpad speaks; empty for none.
    static QString spokenOf(const QStringList &names);
    static QString spokenOf(const QJsonValue &names);

    // What the page is sent for `code` ("de"; empty or unknown: the default language):
    // {"language":"de","languages":[{"code":"en","name":"English"},...],
    //  "texts":{"Access code":"Zugangscode",...}}. English has no texts: the page has them.
    static QByteArray json(const QString &code);
};

} // namespace hp
