// The entry panels of the window: built from the field table, with spinners and the user-object
// list. They show the handpad's field texts and list, and pass on what is typed and spun.
#include "app/entrypanels.h"

#include "look/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace hp {

namespace {

QLabel *panelLabel(QWidget *panel, const char *name, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, panel);
    l->setObjectName(QLatin1String(name));
    l->setFont(Fonts::sansBold(12));
    l->setStyleSheet(QStringLiteral("color:white;background:rgb(25,25,25);"));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QFrame *entryFrame(QWidget *window, const char *name, QRect geometry, const char *background)
{
    auto *p = new QFrame(window);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(geometry);
    // The rule names this one frame by its object name. A plain QFrame rule would also paint the
    // plate on the field groups and labels inside it, since QLabel is a QFrame too.
    p->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border-image:url(:/plate-dark.svg);}")
                         .arg(QLatin1String(name), QLatin1String(background)));
    return p;
}

// None has no panel of its own and falls through to Coordinates, so panel() and builtPanel() test
// for None before they call this.
PanelId panelIdOf(EntryPanel p)
{
    switch (p) {
    case EntryPanel::Coordinates: return PanelId::Coordinates;
    case EntryPanel::Catalogue4: return PanelId::Catalogue4;
    case EntryPanel::Location: return PanelId::Location;
    case EntryPanel::DateTime: return PanelId::DateTime;
    case EntryPanel::Catalogue3: return PanelId::Catalogue3;
    case EntryPanel::None: break;
    }
    return PanelId::Coordinates;
}

} // namespace

EntryPanels::EntryPanels(Handpad *core, QWidget *window)
    : QObject(window), m_core(core), m_window(window)
{
    // Connected before any panel exists, so each of these handlers has to cope with null widgets;
    // what they miss is read from the handpad, or from m_listMode, when the panel is built.
    connect(m_core, &Handpad::fieldChanged, this, &EntryPanels::showFieldText);
    connect(m_core, &Handpad::listModeChanged, this, &EntryPanels::showListMode);
    connect(m_core, &Handpad::userObjectsChanged, this, [this] {
        if (!listBox1)
            return; // filled when built
        // The whole list is replaced, so the line the user had chosen is no longer selected
        // afterwards.
        listBox1->clear();
        listBox1->addItems(m_core->userObjects());
    });
}

// Returns the member pointer by reference, so that build() can fill it in and builtPanel() can
// look at it without building. A new PanelId needs a case here, or it would share the Coordinates
// panel.
QFrame *&EntryPanels::slot(PanelId id)
{
    switch (id) {
    case PanelId::Coordinates: return pnlR3;
    case PanelId::Catalogue4: return panel45;
    case PanelId::Catalogue3: return panel44;
    case PanelId::DateTime: return panel23;
    case PanelId::Location: return panel24;
    }
    return pnlR3;
}

QFrame *EntryPanels::build(PanelId id)
{
    // A reference to the member, not a copy: assigning p below is what sets pnlR3 and the others,
    // and buildCoordinatesExtras() and showListMode() then read pnlR3 directly.
    QFrame *&p = slot(id);
    if (p)
        return p;
    switch (id) {
    case PanelId::Coordinates:
        p = entryFrame(m_window, "pnlR3", {172, 319, 566, 188}, "rgb(60,60,69)");
        // These two labels are kept in members because showListMode() hides them with the fields;
        // the labels of the other panels are left to their parent.
        label12 = panelLabel(p, "label12", QObject::tr("RA"), 18, 36);
        label13 = panelLabel(p, "label13", QObject::tr("DEC"), 18, 80);
        break;
    case PanelId::Catalogue4:
        p = entryFrame(m_window, "panel45", {174, 319, 559, 161}, "rgb(60,60,59)");
        panelLabel(p, "label23", QObject::tr("Catalogue Number (1-9999)"), 18, 36);
        break;
    case PanelId::Catalogue3:
        p = entryFrame(m_window, "panel44", {174, 319, 559, 161}, "rgb(60,60,59)");
        panelLabel(p, "label24", QObject::tr("Catalogue Number (1-110)"), 18, 36);
        break;
    case PanelId::DateTime:
        p = entryFrame(m_window, "panel23", {174, 319, 566, 188}, "rgb(60,60,59)");
        panelLabel(p, "label17", QObject::tr("Date"), 18, 40);
        panelLabel(p, "label16", QObject::tr("Time"), 18, 92);
        break;
    case PanelId::Location:
        p = entryFrame(m_window, "panel24", {174, 319, 578, 266}, "rgb(60,60,59)");
        panelLabel(p, "label20", QObject::tr("Location Name"), 4, 17);
        panelLabel(p, "label19", QObject::tr("Time Zone"), 4, 66);
        panelLabel(p, "label18", QObject::tr("Longitude"), 5, 105);
        panelLabel(p, "label21", QObject::tr("Latitude"), 5, 153);
        panelLabel(p, "label22", QObject::tr("Local Horizon"), 3, 202);
        break;
    }
    // Hidden, and under everything built before it, as when every panel was built at once.
    p->hide();
    p->lower();
    // Only this panel's rows of the field table are built. The groups are stored by role, so
    // m_groups and m_fields stay null for fields whose panel has not been asked for.
    for (const FieldSpec &def : fieldTable())
        if (def.panel == id)
            m_groups[std::size_t(def.role)] = buildFieldGroup(p, def);
    // Must follow the loop: it ends in showListMode(), which uses the groups of all seven
    // coordinate fields without a null test.
    if (id == PanelId::Coordinates)
        buildCoordinatesExtras();
    // Sent once for each panel, when all its children exist, so a receiver that walks them finds
    // the full set. The slot is already filled, so a receiver asking for the same panel gets this
    // one back.
    emit built(p);
    return p;
}

void EntryPanels::buildCoordinatesExtras()
{
    listBox1 = new QListWidget(pnlR3);
    listBox1->setObjectName(QStringLiteral("listBox1"));
    listBox1->setGeometry(7, 16, 456, 154);
    listBox1->setFrameShape(QFrame::Panel);
    listBox1->setFrameShadow(QFrame::Sunken);
    listBox1->setFont(Fonts::mono(12));
    listBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listBox1->setStyleSheet(QStringLiteral("QListWidget{color:white;background:rgb(27,27,27);}"));
    listBox1->addItems(m_core->userObjects());

    const QString userButton = QStringLiteral(
        "QPushButton{color:white;background:rgb(25,25,25);border:none;border-image:url(:/bar.svg);}");
    btnUserObject2 = new QPushButton(QObject::tr("User Object"), pnlR3);
    btnUserObject2->setObjectName(QStringLiteral("btnUserObject2"));
    btnUserObject2->setGeometry(474, 91, 80, 28);
    btnUserObject2->setStyleSheet(userButton);
    btnUserObject2->setFont(Fonts::sans(9));
    btnUserObject = new QPushButton(QObject::tr("User Object"), pnlR3);
    btnUserObject->setObjectName(QStringLiteral("btnUserObject"));
    btnUserObject->setGeometry(474, 125, 80, 28);
    btnUserObject->setStyleSheet(userButton);
    btnUserObject->setFont(Fonts::sans(9));
    // What the button does is decided at the click from the handpad's user_object(), not from the
    // caption showing: 1 takes the chosen line, anything else asks for a file.
    connect(btnUserObject, &QPushButton::clicked, this, [this] {
        if (m_core->user_object() == 1)
            emit importClicked();
        else
            emit openClicked();
    });
    connect(btnUserObject2, &QPushButton::clicked, this, &EntryPanels::openClicked);
    // Applies the mode that was last reported, which may have come before the panel was built;
    // without it the fields and the list would both be showing.
    showListMode(m_listMode);
}

// A text field gets a 330 by 37 frame with a 324 wide box. Other kinds get 78 by 34 with a 43 wide
// box, and their spinner buttons, if any, stand at x 53.
QFrame *EntryPanels::buildFieldGroup(QFrame *panel, const FieldSpec &def)
{
    const bool isName = def.kind == FieldKind::Text;
    auto *group = new QFrame(panel);
    group->setObjectName(QLatin1String(def.group));
    group->setGeometry(def.groupX, def.groupY, isName ? 330 : 78, isName ? 37 : 34);
    group->setStyleSheet(QStringLiteral("QFrame#%1{background:rgb(25,25,25);border-image:url(:/plate-grey.svg);}")
                             .arg(QLatin1String(def.group)));

    auto *box = new QLineEdit(group);
    box->setObjectName(QLatin1String(def.control));
    box->setFont(Fonts::sans(10));
    box->setFrame(false);
    box->setStyleSheet(QStringLiteral("QLineEdit{color:rgb(255,255,225);background:rgb(60,60,59);}"));
    box->move(def.boxX, def.boxY);
    // The height comes from the size hint, which depends on the font and on the frame being off,
    // so both are set first.
    box->resize(isName ? 324 : 43, box->sizeHint().height());
    // The handpad's text: until the field first gains the focus, its placeholder.
    box->setText(m_core->fieldText(def.role));
    // The box is filled before textChanged is connected, so the handpad's own starting text is not
    // handed back to it as if it had been typed.
    m_fields[std::size_t(def.role)] = box;
    const Field role = def.role;
    // textChanged also fires for setText(), so text put in by showFieldText() goes to the handpad
    // as well; the comparison there keeps the two from calling each other without end.
    connect(box, &QLineEdit::textChanged, this,
            [this, role](const QString &text) { m_core->setFieldText(role, text); });

    // A field without spinners has a null upButton in the table. When it is set, downButton is
    // used too and must be set with it.
    if (def.upButton) {
        const QString spinner = QStringLiteral(
            "QPushButton{background:rgb(60,60,59);border:none;image:url(:/%1);}");
        auto *up = new QPushButton(group);
        up->setObjectName(QLatin1String(def.upButton));
        up->setGeometry(53, 6, 12, 10);
        // arg() returns a new string, so the template keeps its %1 for the down button.
        up->setStyleSheet(spinner.arg(QStringLiteral("tri-up.svg")));
        auto *down = new QPushButton(group);
        down->setObjectName(QLatin1String(def.downButton));
        down->setGeometry(53, 18, 12, 10);
        down->setStyleSheet(spinner.arg(QStringLiteral("tri-down.svg")));
        // The click leaves the box alone: the handpad works out the value, and a changed text
        // comes back through fieldChanged.
        connect(up, &QPushButton::clicked, this, [this, role] { m_core->spin(role, true); });
        connect(down, &QPushButton::clicked, this, [this, role] { m_core->spin(role, false); });
    }
    return group;
}

QFrame *EntryPanels::panel(EntryPanel p)
{
    return p == EntryPanel::None ? nullptr : build(panelIdOf(p));
}

QFrame *EntryPanels::builtPanel(EntryPanel p) const
{
    // The cast is needed because slot() hands out a writable reference; the pointer is only read
    // here, and is null while the panel is not built.
    return p == EntryPanel::None ? nullptr : const_cast<EntryPanels *>(this)->slot(panelIdOf(p));
}

QLineEdit *EntryPanels::field(Field f)
{
    // The field table tells which panel holds the field. Building it first fills m_fields, so the
    // caller gets a real box even before any screen has asked for that panel.
    build(fieldSpec(f).panel);
    return m_fields[std::size_t(f)];
}

QListWidget *EntryPanels::list()
{
    build(PanelId::Coordinates);
    return listBox1;
}

QPushButton *EntryPanels::secondUserObjectButton()
{
    build(PanelId::Coordinates);
    return btnUserObject2;
}

void EntryPanels::showFieldText(Field f, const QString &text)
{
    // The field's own typing comes back here too: left alone, caret and all. A panel not yet
    // built takes the text when it is.
    QLineEdit *box = m_fields[std::size_t(f)];
    // setText() would move the caret to the end, so typing in the middle of a field would jump;
    // equal text is therefore skipped.
    if (box && box->text() != text)
        box->setText(text);
}

void EntryPanels::showListMode(bool on)
{
    // Stored before the test below, so that a mode reported early is still there for
    // buildCoordinatesExtras().
    m_listMode = on;
    if (!pnlR3)
        return; // shown so when built
    // The fields and the list take up the same area, so one is hidden when the other shows.
    // Setting a child visible in a hidden panel only marks it to appear with the panel; it does
    // not bring the panel up.
    for (Field f : {Field::RaHours, Field::RaMinutes, Field::RaSeconds, Field::DecSign,
                    Field::DecDegrees, Field::DecMinutes, Field::DecSeconds})
        m_groups[std::size_t(f)]->setVisible(!on);
    label12->setVisible(!on);
    label13->setVisible(!on);
    btnUserObject->setText(on ? QObject::tr("Import") : QObject::tr("User Object"));
    listBox1->setVisible(on);
    btnUserObject2->setVisible(on);
}

} // namespace hp
