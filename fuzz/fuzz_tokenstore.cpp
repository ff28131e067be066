// Any bytes as the token store's file: it is read without crashing or reading out of bounds,
// every token it gives is a whole hash, and what it gives is written back and read again the
// same. The seeds are files of the code used here, so that mutations reach the tokens.
#include "web/tokenstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString Code = QStringLiteral("482913");

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QString folder()
{
    static QTemporaryDir dir;
    check(dir.isValid());
    return dir.path();
}

bool sameTokens(const std::vector<hp::TokenStore::Token> &a, const std::vector<hp::TokenStore::Token> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].hash != b[i].hash || a[i].usedMs != b[i].usedMs)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = folder() + QStringLiteral("/web-tokens.json");
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    const hp::TokenStore store(path);
    bool whole = false;
    const std::vector<hp::TokenStore::Token> tokens = store.load(Code, &whole);
    for (const hp::TokenStore::Token &t : tokens)
        check(t.hash.size() == 32);
    // Another code's file gives nothing.
    check(store.load(QStringLiteral("9070503010")).empty());

    if (!tokens.empty() || whole) {
        QString error;
        check(store.save(Code, tokens, &error));
        bool again = false;
        check(sameTokens(store.load(Code, &again), tokens));
        check(again);
    }
    return 0;
}
