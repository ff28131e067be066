// The languages a phone asks for, as any bytes: the /texts address's want list, and a hello's
// (or a language message's) "languages". Whatever comes, the choice is one Handpad speaks or
// none, and the page's words are a JSON object in the language chosen.
#include "core/phrasebook.h"
#include "web/pagetexts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkSpoken(const QString &code)
{
    check(code.isEmpty() || hp::Phrasebook::languages().contains(code));
    const QJsonObject texts = QJsonDocument::fromJson(hp::PageTexts::json(code)).object();
    const QString language = texts.value(QLatin1String("language")).toString();
    check(language == (code.isEmpty() ? QString::fromLatin1(hp::Phrasebook::English) : code));
    check(texts.value(QLatin1String("texts")).isObject());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static hp::Phrasebook words;
    words.install(QString::fromLatin1(hp::Phrasebook::English));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The request's target as the server parses it, read as PageServer reads the list.
    const QUrl url = QUrl::fromEncoded("/texts?" + bytes);
    const QStringList want = QUrlQuery(url)
                                 .queryItemValue(QStringLiteral("want"), QUrl::FullyDecoded)
                                 .split(QLatin1Char(','));
    checkSpoken(hp::PageTexts::spokenOf(want));

    // The same bytes as a message's JSON: its "languages", or the whole of it.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonValue languages = doc.isArray() ? QJsonValue(doc.array())
                                               : doc.object().value(QLatin1String("languages"));
    const QString spoken = hp::PageTexts::spokenOf(languages);
    checkSpoken(spoken);
    // Only the first names are read, each only so far.
    if (!spoken.isEmpty()) {
        bool among = false;
        const QJsonArray names = languages.toArray();
        for (qsizetype i = 0, read = 0; i < names.size() && read < hp::PageTexts::MaxLanguages; ++i) {
            if (!names.at(i).isString())
                continue;
            ++read;
            among = among
                    || hp::Phrasebook::languageOf(names.at(i).toString().left(hp::PageTexts::MaxLanguageName)) == spoken;
        }
        check(among);
    }
    return 0;
}
