#pragma once

#include <QLineEdit>

namespace hp {

// A one-line box of fixed width for names longer than it (a port's path, "Simulated mount"):
// while it is not being edited it shows the start of its text, cut at the right with an
// ellipsis. Edited, it is an ordinary line edit.
class ElidingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ElidingLineEdit(QWidget *parent = nullptr);

    // What the box shows now.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRect textArea() const;
};

} // namespace hp
