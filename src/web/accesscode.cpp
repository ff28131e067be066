/*
 * Makes and checks all-digit access codes and estimates how likely one is to be guessed.
 */
#include "web/accesscode.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace hp {

QString AccessCode::randomCode()
{
    // Two draws of five digits: 10^10 does not fit the generator's 32 bits.
    constexpr quint32 half = 100000;
    QRandomGenerator *random = QRandomGenerator::system();
    // Padding keeps leading zeros: draws of 42 and 7 give 0004200007, still ten digits.
    return QStringLiteral("%1%2")
        .arg(random->bounded(half), CodeDigits / 2, 10, QLatin1Char('0'))
        .arg(random->bounded(half), CodeDigits / 2, 10, QLatin1Char('0'));
}

bool AccessCode::isCode(const QString &text)
{
    return text.size() >= MinCodeDigits && text.size() <= MaxCodeDigits
           && std::all_of(text.begin(), text.end(),
                          [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

double AccessCode::guessChancePerDay(int digits)
{
    // 86,400 + 10 tries: six digits give about 0.086, four are capped at 1.
    const double triesPerDay = 86400.0 * 1000.0 / CeilingIntervalMs + CeilingBurst;
    return std::min(1.0, triesPerDay / std::pow(10.0, digits));
}

} // namespace hp
