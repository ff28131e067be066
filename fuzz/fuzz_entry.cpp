// Typed text into every entry field: the submissions, the Tab checks, the text-change rule and
// the spinners must give a frame or a message (never both), frames of the right length, and
// never read outside a text. The key encoder of the same screen mode must give whole key frames.
//
// Input: byte 0 picks the screen mode, byte 1 the focused field; the rest is split at 0x1F
// into the texts of the fields in table order (UTF-8).
#include "entry/fieldrules.h"
#include "entry/fields.h"
#include "entry/submission.h"
#include "entry/tabring.h"
#include "keys/keycommands.h"
#include "link/envelope.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

int expectedLength(int mode)
{
    switch (mode) {
    case 3: return 11;
    case 4: return 8;
    case 7: return 30;
    case 8: return 11;
    case 9: return 7;
    default: return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    static const int modes[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10};
    const int mode = modes[data[0] % 10];
    const auto focused = hp::Field(data[1] % hp::FieldCount);

    std::array<QString, hp::FieldCount> texts;
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)).split('\x1f');
    for (int n = 0; n < hp::FieldCount && n < parts.size(); ++n)
        texts[std::size_t(n)] = QString::fromUtf8(parts[n]);
    const hp::FieldTexts read = [&texts](hp::Field f) { return texts[std::size_t(f)]; };

    const hp::Submission s = hp::submitEntry(mode, read);
    check(s.frame.isEmpty() || s.message.isEmpty());
    if (!s.frame.isEmpty()) {
        check(s.frame.size() == expectedLength(mode));
        check(std::uint8_t(s.frame.front()) == 250 && std::uint8_t(s.frame.back()) == 251);
    }
    if (mode != 3 && mode != 4 && mode != 7 && mode != 8 && mode != 9)
        check(s.frame.isEmpty() && s.message.isEmpty());

    const hp::TabStep t = hp::tabStep(mode, focused, read);
    check(t.outcome != hp::TabStep::Fail || !t.message.isEmpty());
    if (t.outcome == hp::TabStep::Move)
        check(hp::fieldSpec(t.next).panel == hp::fieldSpec(focused).panel);

    const QString &text = texts[std::size_t(focused)];
    const hp::TextChange c = hp::textChanged(focused, text);
    check(c.outcome != hp::TextChange::Error || !c.message.isEmpty());
    // A spinner never writes a text its own field refuses, from a slot within the field's
    // range: from one outside it, a step adds or takes 1 as the rule reads, and the text it
    // gives is told as out of range.
    const hp::FieldSpec &spec = hp::fieldSpec(focused);
    const bool inRange = spec.kind != hp::FieldKind::Numeric
                         || (c.slotValue >= spec.lower && (spec.upper < 0 || c.slotValue <= spec.upper));
    for (bool up : {true, false}) {
        const QString stepped = hp::stepText(focused, up, c.slotValue, text);
        check(!inRange || hp::textChanged(focused, stepped).outcome != hp::TextChange::Error);
    }
    if (!text.isEmpty())
        hp::keyFilterDiscards(focused, text.front());

    using hp::HandKey;
    for (HandKey key : {HandKey::Up, HandKey::Down, HandKey::Left, HandKey::Right,
                        HandKey::Select1, HandKey::Select2, HandKey::Select3}) {
        const hp::KeyCommand k = hp::keyCommand(key, mode);
        check((k.action == hp::KeyCommand::Send) == !k.frame.isEmpty());
        if (k.action == hp::KeyCommand::Send) {
            check(k.frame.size() == 4);
            check(std::uint8_t(k.frame.front()) == hp::StartByte
                  && std::uint8_t(k.frame.back()) == hp::EndByte);
        }
        if (k.action == hp::KeyCommand::Submit)
            check(hp::isEntryMode(mode));
    }
    return 0;
}
