// Any bytes as the token store's file: it is read without crashing or reading out of bounds,
// every token it gives is a whole hash, its check asks for no more rounds than a store may, and
// what it gives is written back and read again the same. Working the check out is not reading:
// it is left to the tests. The seeds are stores, so that mutations reach the tokens.
#include "web/tokenstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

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
    const std::optional<hp::TokenStore::Kept> kept = store.read();
    if (!kept)
        return 0;
    for (const hp::TokenStore::Token &t : kept->tokens)
        check(t.hash.size() == 32);
    check(kept->check.salt.size() == hp::CodeCheck::SaltBytes && kept->check.ready());
    check(kept->older || (kept->check.iterations >= 1 && kept->check.iterations <= hp::CodeCheck::MaxIterations));

    // Written as a store of today's kind, it reads back the same and whole.
    hp::CodeCheck written = kept->check;
    if (kept->older)
        written.iterations = hp::CodeCheck::Iterations;
    QString error;
    check(store.save(written, kept->tokens, &error));
    const std::optional<hp::TokenStore::Kept> again = store.read();
    check(again && !again->older && again->whole);
    check(again->check.salt == written.salt && again->check.iterations == written.iterations
          && again->check.value == written.value);
    check(sameTokens(again->tokens, kept->tokens));
    return 0;
}
