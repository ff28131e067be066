/*
 * Lays out the reconnect box above the trace box with its file name, and turns what the user does
 * there into reconnectToggled and traceToggled. The setters put a state on show with signals
 * blocked, so setting it from code does not come back as a user's change.
 */
#include "app/linkoptionsrow.h"

#include "app/setupstyle.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace hp {

LinkOptionsRow::LinkOptionsRow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("linkOptions"));
    setStyleSheet(QStringLiteral("QCheckBox{color:white;} QLineEdit{color:white;"
                                 "background:rgb(25,25,25);}")
                  + setupControlsStyle());
    m_reconnect = new QCheckBox(tr("Reconnect by itself when the device comes back"), this);
    m_reconnect->setObjectName(QStringLiteral("reconnectBox"));
    // Ticked before the connections below exist, so this start value emits nothing.
    m_reconnect->setChecked(true);
    m_trace = new QCheckBox(tr("Trace every frame to"), this);
    m_trace->setObjectName(QStringLiteral("traceBox"));
    m_traceFile = new QLineEdit(this);
    m_traceFile->setObjectName(QStringLiteral("traceFileEdit"));

    auto *traceRow = new QHBoxLayout;
    traceRow->setContentsMargins(0, 0, 0, 0);
    traceRow->addWidget(m_trace);
    traceRow->addWidget(m_traceFile, 1);
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(m_reconnect);
    rows->addLayout(traceRow);

    connect(m_reconnect, &QCheckBox::toggled, this, &LinkOptionsRow::reconnectToggled);
    connect(m_trace, &QCheckBox::toggled, this,
            [this](bool on) { emit traceToggled(on, traceFile()); });
    // A new file name takes effect at once when the trace is on.
    connect(m_traceFile, &QLineEdit::editingFinished, this, [this] {
        // With the trace off, a new name is only kept in the box; ticking the box later sends it
        // along.
        if (m_trace->isChecked())
            emit traceToggled(true, traceFile());
    });
}

bool LinkOptionsRow::reconnect() const { return m_reconnect->isChecked(); }

void LinkOptionsRow::setReconnect(bool on)
{
    const QSignalBlocker quiet(m_reconnect);
    m_reconnect->setChecked(on);
}

bool LinkOptionsRow::traceOn() const { return m_trace->isChecked(); }
// Shown as the system writes paths (C:\Users\... on Windows), kept as Qt writes them.
QString LinkOptionsRow::traceFile() const
{
    // On Windows " C:\logs\a.txt " comes back as "C:/logs/a.txt". A blank box gives an empty
    // string.
    return QDir::fromNativeSeparators(m_traceFile->text().trimmed());
}

void LinkOptionsRow::showTrace(bool on, const QString &file)
{
    // Without this, setChecked() would emit traceToggled, and with the old file name, since the
    // box is changed before the text.
    const QSignalBlocker quietBox(m_trace);
    const QSignalBlocker quietEdit(m_traceFile);
    m_trace->setChecked(on);
    m_traceFile->setText(QDir::toNativeSeparators(file));
}

} // namespace hp

namespace hp {

void LinkOptionsRow::setDefaultTraceFile(const QString &file)
{
    // A placeholder shows only while the box is empty and is not part of its text: traceFile()
    // still returns an empty string then, so a receiver of traceToggled has to handle an empty
    // name.
    m_traceFile->setPlaceholderText(QDir::toNativeSeparators(file));
}

} // namespace hp
