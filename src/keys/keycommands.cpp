/*
 * Maps the hand keys to what they do in the current mode, and computer keys to hand keys. Both are
 * plain lookups without state: the caller acts on the result, and a default-made one means there
 * is nothing to do.
 */
#include "keys/keycommands.h"

#include "link/envelope.h"

namespace hp {

namespace {

bool oneOf(int mode, std::initializer_list<int> modes)
{
    for (int m : modes)
        if (m == mode)
            return true;
    return false;
}

KeyCommand send(KeyCode code)
{
    return {KeyCommand::Send, keyFrame(code)};
}

} // namespace

// The same modes for which submitEntry has something to do.
bool isEntryMode(int btnMode)
{
    return oneOf(btnMode, {3, 4, 7, 8, 9});
}

KeyCommand keyCommand(HandKey key, int btnMode)
{
    const bool browsing = oneOf(btnMode, {1, 2, 10});
    switch (key) {
    case HandKey::Up:
        return browsing ? send(KeyCode::Up) : KeyCommand{};
    case HandKey::Down:
        return browsing ? send(KeyCode::Down) : KeyCommand{};
    case HandKey::Left:
        return browsing ? send(KeyCode::Left) : KeyCommand{};
    case HandKey::Right:
        return browsing ? send(KeyCode::Right) : KeyCommand{};
    case HandKey::Select1:
        // The only key that speaks before the first screen has come.
        return oneOf(btnMode, {0, 1, 2, 10}) ? send(KeyCode::Select1) : KeyCommand{};
    case HandKey::Select2:
        // Mode 5 takes only these two soft keys; the arrows and Select1 do nothing in it.
        if (oneOf(btnMode, {1, 2, 5, 10}))
            return send(KeyCode::Select2);
        // Submit carries no frame, because the frame depends on the typed fields, which are not
        // known here.
        return isEntryMode(btnMode) ? KeyCommand{KeyCommand::Submit, {}} : KeyCommand{};
    case HandKey::Select3:
        if (oneOf(btnMode, {1, 2, 5, 10}))
            return send(KeyCode::Select3);
        return isEntryMode(btnMode) ? KeyCommand{KeyCommand::Send, cancelFrame()} : KeyCommand{};
    }
    return {};
}

Shortcut shortcutFor(int qtKey, Qt::KeyboardModifiers modifiers, bool typingText)
{
    // The keypad flag is ignored, since arrow keys may carry it. Any other modifier, as in Ctrl+W
    // or Shift+Q, leaves the key alone.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return {};
    switch (qtKey) {
    case Qt::Key_Up:
        return {Shortcut::Press, HandKey::Up};
    case Qt::Key_Down:
        return {Shortcut::Press, HandKey::Down};
    case Qt::Key_Left:
        return {Shortcut::Press, HandKey::Left};
    case Qt::Key_Right:
        return {Shortcut::Press, HandKey::Right};
    // The letters give way while text is being typed; the arrows and Tab keep their meaning.
    case Qt::Key_Q:
        return typingText ? Shortcut{} : Shortcut{Shortcut::Press, HandKey::Select1};
    case Qt::Key_W:
        return typingText ? Shortcut{} : Shortcut{Shortcut::Press, HandKey::Select2};
    case Qt::Key_E:
        return typingText ? Shortcut{} : Shortcut{Shortcut::Press, HandKey::Select3};
    case Qt::Key_Tab:
        // The hand key only fills the place here: Tab is told by the kind.
        return {Shortcut::Tab, HandKey::Up};
    default:
        return {};
    }
}

} // namespace hp
