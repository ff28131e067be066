#include "app/displaywriter.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace hp {

void DisplayWriter::write(const QString &text)
{
    QTextDocument *doc = m_display->document();
    // A highlighted menu line or a keystroke in the display marks it modified: then what it
    // holds is no longer our text, and it is written afresh.
    if (doc->isModified() || doc->characterCount() - 1 != m_text.size()) {
        // New text takes the style at the display's cursor, which a click can put inside a
        // highlighted menu line: every screen starts plain.
        m_display->setCurrentCharFormat(QTextCharFormat());
        m_display->setPlainText(text);
        m_text = text;
        return;
    }
    if (text == m_text)
        return;
    qsizetype head = 0;
    const qsizetype shorter = std::min(text.size(), m_text.size());
    while (head < shorter && text[head] == m_text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && text[text.size() - 1 - tail] == m_text[m_text.size() - 1 - tail])
        ++tail;
    // Not kept for undo: the display is the mount's, and the stack would grow all night.
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.setPosition(int(head));
    cursor.setPosition(int(m_text.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(head, text.size() - head - tail), QTextCharFormat());
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    m_text = text;
}

void DisplayWriter::setConfirmed(bool confirmed)
{
    // The text's colour alone tells: the display's style sheet (its ground) stays as it is, so
    // that whatever keeps and restores it (the scaler) never restores a mark.
    QPalette p = m_display->palette();
    p.setColor(QPalette::Text, confirmed ? QColor(Qt::white) : QColor(128, 128, 128));
    m_display->setPalette(p);
}

} // namespace hp
