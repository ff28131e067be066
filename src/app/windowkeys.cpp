#include "app/windowkeys.h"

#include "app/entrypanels.h"
#include "core/handpad.h"
#include "entry/fieldrules.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWheelEvent>

namespace hp {

WindowKeys::WindowKeys(QWidget *window, Handpad *core, EntryPanels *entry,
                       QComboBox *const &portBox, QWidget *setupOptions)
    : m_window(window), m_core(core), m_entry(entry), m_portBox(portBox),
      m_setupOptions(setupOptions)
{
}

void WindowKeys::tab()
{
    std::optional<Field> focused;
    if (QWidget *w = QApplication::focusWidget(); w && w->window() == m_window)
        focused = fieldByControl(w->objectName());
    if (const auto next = m_core->tab(focused))
        m_entry->field(*next)->setFocus(Qt::TabFocusReason);
}

bool WindowKeys::key(QObject *watched, QKeyEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != m_window)
        return false;
    const QWidget *focus = QApplication::focusWidget();
    // The setup view's own options are ordinary boxes: what is typed there stays there.
    if (inSetupOptions(focus))
        return false;
    // The location name and a typed port name take every letter.
    const bool typingText = focus && (focus == m_entry->field(Field::LocationName)
                                      || (m_portBox && (focus == m_portBox || focus == m_portBox->lineEdit())));
    const Shortcut s = shortcutFor(event->key(), event->modifiers(), typingText);
    switch (s.kind) {
    case Shortcut::Press:
        m_core->press(s.key);
        return true;
    case Shortcut::Tab:
        tab();
        return true;
    case Shortcut::PassOn:
        break;
    }
    // The four first fields keep the soft-key letters out however they are typed.
    if (auto f = fieldByControl(w->objectName()); f && m_entry->field(*f) == w && !event->text().isEmpty()
        && keyFilterDiscards(*f, event->text().at(0)))
        return true;
    return false;
}

bool WindowKeys::inSetupOptions(const QWidget *w) const
{
    return w && (w == m_setupOptions || m_setupOptions->isAncestorOf(w));
}

bool WindowKeys::wheel(QObject *watched, QWheelEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != m_window)
        return false;
    // The object list scrolls as lists do, and so do the setup view's option rows. Judged by
    // where the wheel turns, since a wheel that a label ignores goes on to the view behind it.
    if (QListWidget *list = m_entry->list(); w == list || list->isAncestorOf(w))
        return false;
    if (m_setupOptions->isVisible()
        && m_setupOptions->childAt(m_setupOptions->mapFromGlobal(event->globalPosition().toPoint())))
        return false;
    const int delta = event->angleDelta().y();
    if (delta > 0)
        m_core->press(HandKey::Up);
    else if (delta < 0)
        m_core->press(HandKey::Down);
    return true;
}

} // namespace hp
