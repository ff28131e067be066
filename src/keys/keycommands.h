// src/keys: the handpad's keys, the frame each sends in each screen mode, and the keyboard's.
#pragma once

#include <QByteArray>
#include <Qt>

namespace hp {

// The seven keys of the handpad.
enum class HandKey { Up, Down, Left, Right, Select1, Select2, Select3 };

// What a key does on the current screen: nothing, write a frame, or (middle soft key on an
// entry screen) run the entry submission.
struct KeyCommand {
    enum Action { Nothing, Send, Submit } action = Nothing;
    QByteArray frame; // when Send
};

KeyCommand keyCommand(HandKey key, int btnMode);

bool isEntryMode(int btnMode);

// The window-wide keyboard hook. A key matches only with no modifier (the keypad flag aside).
struct Shortcut {
    enum Kind {
        PassOn,   // the focused control gets the key
        Press,    // call the key's command; the key is consumed
        Tab,      // the Tab ring; the key is consumed
    } kind = PassOn;
    HandKey key = HandKey::Up; // when Press
};

// While a text field has the focus (the location name, a typed port name), Q, W and E reach
// it as letters.
Shortcut shortcutFor(int qtKey, Qt::KeyboardModifiers modifiers, bool typingText);

} // namespace hp
