#pragma once

#include <QString>

namespace hp {

// The web handpad's access code by itself: what a code is, a fresh one, and how long it holds
// out against guessing. QtCore only, so that the command line checks a code without the network.
class AccessCode
{
public:
    static constexpr int CodeDigits = 10;    // of a generated code
    static constexpr int MinCodeDigits = 6;  // of a code the user gives
    static constexpr int MaxCodeDigits = 64; // as the page's code box takes
    // The ceiling WebAccess holds all addresses together to: one wrong code per interval on
    // average, with a small burst, so that at most 86,400 + 10 wrong codes a day are ever
    // looked at.
    static constexpr int CeilingIntervalMs = 1000;
    static constexpr int CeilingBurst = 10;

    // CodeDigits random digits.
    static QString randomCode();
    // Digits only, from MinCodeDigits to MaxCodeDigits of them.
    static bool isCode(const QString &text);
    // The chance that a code of this many digits is guessed within a day at the ceiling.
    static double guessChancePerDay(int digits);
};

} // namespace hp
