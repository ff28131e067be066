#pragma once

#include <QString>

class QTextEdit;

namespace hp {

// Writes the mount's screens into the window's display. A status screen at the line rate
// changes a few characters of its text each time: only those are replaced, so that only their
// line is laid out again, where writing the whole text lays out every line.
class DisplayWriter
{
public:
    explicit DisplayWriter(QTextEdit *display) : m_display(display) {}

    // The display shows TEXT, plain, from the start; nothing to undo.
    void write(const QString &text);
    // A screen the mount has not confirmed since the line came back shows dimmed; white once
    // it sends again.
    void setConfirmed(bool confirmed);

private:
    QTextEdit *m_display;
    QString m_text; // as last written
};

} // namespace hp
