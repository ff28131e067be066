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

// The window's five entry panels, hidden until a screen asks for one: each field box (named as
// the field table says), its spinner buttons and the user-object list. A panel is built when it
// is first asked for, with the handpad's texts as they are then, so the window's first view
// builds none of them.
class EntryPanels : public QObject
{
    Q_OBJECT

public:
    EntryPanels(Handpad *core, QWidget *window);

    // Each builds the panel it belongs to if it is not built yet.
    QFrame *panel(EntryPanel p);
    QLineEdit *field(Field f);
    QListWidget *list();
    QPushButton *secondUserObjectButton();
    // The panel if it is built, without building it.
    QFrame *builtPanel(EntryPanel p) const;

signals:
    // The user-object buttons: choose a file, or take the chosen line.
    void openClicked();
    void importClicked();
    // A panel now on the window, for the window to scale with the rest.
    void built(QFrame *panel);

private:
    QFrame *&slot(PanelId id);
    QFrame *build(PanelId id);
    void buildCoordinatesExtras();
    QFrame *buildFieldGroup(QFrame *panel, const FieldSpec &def);
    void showFieldText(Field f, const QString &text);
    void showListMode(bool on);

    Handpad *m_core; // not owned
    QWidget *m_window;
    bool m_listMode = false;
    QFrame *pnlR3 = nullptr, *panel45 = nullptr, *panel44 = nullptr, *panel23 = nullptr,
           *panel24 = nullptr;
    QListWidget *listBox1 = nullptr;
    QPushButton *btnUserObject = nullptr, *btnUserObject2 = nullptr;
    QLabel *label12 = nullptr, *label13 = nullptr;
    std::array<QLineEdit *, FieldCount> m_fields{};
    std::array<QFrame *, FieldCount> m_groups{};
};

} // namespace hp
