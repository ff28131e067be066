#pragma once

class QComboBox;
class QKeyEvent;
class QObject;
class QWheelEvent;
class QWidget;

namespace hp {

class EntryPanels;
class Handpad;

// The keyboard and the wheel anywhere in the window as the handpad's keys: the arrows, Q, W and
// E, the wheel for up and down, and Tab to check a field and move on. The setup view's own
// options, the object list and typed names keep their keys as boxes do anywhere.
class WindowKeys
{
public:
    // The port box is the window's own pointer to it: null until the setup view builds it.
    WindowKeys(QWidget *window, Handpad *core, EntryPanels *entry, QComboBox *const &portBox,
               QWidget *setupOptions);

    // True when the event was the handpad's and must go no further.
    bool key(QObject *watched, QKeyEvent *event);
    bool wheel(QObject *watched, QWheelEvent *event);
    // Checks the focused field and moves to the next one of the panel's ring.
    void tab();

private:
    bool inSetupOptions(const QWidget *w) const;

    QWidget *m_window;
    Handpad *m_core;
    EntryPanels *m_entry;
    QComboBox *const &m_portBox;
    QWidget *m_setupOptions;
};

} // namespace hp
