#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

namespace hp {

// What the token store keeps of the access code: PBKDF2-HMAC-SHA256 of it with a salt, slow on
// purpose, so a copied store costs a guesser years of work, not hours. Worked out off the
// shared thread (CodeDeriver): at Iterations it takes about 0.2 s on a desktop core.
struct CodeCheck {
    static constexpr int Iterations = 200000;
    // A store asking for more is not one of ours: reading it must not stall the handpad.
    static constexpr int MaxIterations = 5000000;
    static constexpr int SaltBytes = 16;
    static constexpr int ValueBytes = 32;

    QByteArray salt;
    int iterations = Iterations;
    QByteArray value; // empty until worked out

    bool ready() const { return value.size() == ValueBytes; }
    bool sameInputs(const CodeCheck &o) const { return salt == o.salt && iterations == o.iterations; }

    static QByteArray randomSalt();
    // PBKDF2-HMAC-SHA256 of code, ValueBytes long. Empty when stop became true on the way.
    static QByteArray derive(const QString &code, const QByteArray &salt, int iterations,
                             const std::atomic<bool> *stop = nullptr);
};

} // namespace hp
