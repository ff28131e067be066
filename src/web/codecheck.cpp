#include "web/codecheck.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace hp {

QByteArray CodeCheck::randomSalt()
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    return salt;
}

QByteArray CodeCheck::derive(const QString &code, const QByteArray &salt, int iterations,
                             const std::atomic<bool> *stop)
{
    // One block: the value is exactly one HMAC's length.
    static_assert(ValueBytes == 32, "one block of SHA-256");
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, code.toUtf8());
    mac.addData(salt);
    mac.addData("\0\0\0\1", 4);
    QByteArray u = mac.result();
    QByteArray value = u;
    for (int i = 1; i < iterations; ++i) {
        // Looked at now and then: a handpad that closes does not wait for the rest.
        if (stop && (i & 1023) == 0 && stop->load(std::memory_order_relaxed))
            return {};
        mac.reset();
        mac.addData(u);
        u = mac.result();
        char *v = value.data();
        const char *w = u.constData();
        for (int j = 0; j < ValueBytes; ++j)
            v[j] = char(v[j] ^ w[j]);
    }
    return value;
}

} // namespace hp
