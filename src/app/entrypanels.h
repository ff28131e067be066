#pragma once

#include "core/handpad.h"
#include "entry/fields.h"
#include "screen/screenupdate.h"

#include <QObject>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace hp {

// The window's five entry panels, on the window but hidden until a screen asks for one: each
// field box (named as the field table says), its spinner buttons and the user-object list.
class EntryPanels : public QObject
{
    Q_OBJECT

public:
    EntryPanels(Handpad *core, QWidget *window);

    QFrame *panel(EntryPanel p) const;
    QLineEdit *field(Field f) const { return m_fields[std::size_t(f)]; }
    QListWidget *list() const { return listBox1; }
    QPushButton *secondUserObjectButton() const { return btnUserObject2; }

signals:
    // The user-object buttons: choose a file, or take the chosen line.
    void openClicked();
    void importClicked();

private:
    QFrame *buildFieldGroup(QFrame *panel, const FieldSpec &def);
    void showFieldText(Field f, const QString &text);
    void showListMode(bool on);

    Handpad *m_core; // not owned
    QFrame *pnlR3 = nullptr, *panel45 = nullptr, *panel44 = nullptr, *panel23 = nullptr,
           *panel24 = nullptr;
    QListWidget *listBox1 = nullptr;
    QPushButton *btnUserObject = nullptr, *btnUserObject2 = nullptr;
    QLabel *label12 = nullptr, *label13 = nullptr;
    std::array<QLineEdit *, FieldCount> m_fields{};
    std::array<QFrame *, FieldCount> m_groups{};
};

} // namespace hp
