#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace hp {

// The setup view's row for the line: reconnect by itself, and the trace switch with its file.
class LinkOptionsRow : public QWidget
{
    Q_OBJECT

public:
    explicit LinkOptionsRow(QWidget *parent = nullptr);

    bool reconnect() const;
    void setReconnect(bool on);
    bool traceOn() const;
    QString traceFile() const;
    // Shows the state without telling anyone (start-up, a refused file).
    void showTrace(bool on, const QString &file);
    // Where the trace goes when no file is named.
    void setDefaultTraceFile(const QString &file);

signals:
    void reconnectToggled(bool on);
    void traceToggled(bool on, const QString &file);

private:
    QCheckBox *m_reconnect;
    QCheckBox *m_trace;
    QLineEdit *m_traceFile;
};

} // namespace hp
