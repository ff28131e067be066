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
    p->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border-image:url(:/plate-dark.svg);}")
                         .arg(QLatin1String(name), QLatin1String(background)));
    return p;
}

} // namespace

EntryPanels::EntryPanels(Handpad *core, QWidget *window) : QObject(window), m_core(core)
{
    pnlR3 = entryFrame(window, "pnlR3", {172, 319, 566, 188}, "rgb(60,60,69)");
    panel45 = entryFrame(window, "panel45", {174, 319, 559, 161}, "rgb(60,60,59)");
    panel44 = entryFrame(window, "panel44", {174, 319, 559, 161}, "rgb(60,60,59)");
    panel23 = entryFrame(window, "panel23", {174, 319, 566, 188}, "rgb(60,60,59)");
    panel24 = entryFrame(window, "panel24", {174, 319, 578, 266}, "rgb(60,60,59)");

    label12 = panelLabel(pnlR3, "label12", QObject::tr("RA"), 18, 36);
    label13 = panelLabel(pnlR3, "label13", QObject::tr("DEC"), 18, 80);
    panelLabel(panel45, "label23", QObject::tr("Catalogue Number (1-9999)"), 18, 36);
    panelLabel(panel44, "label24", QObject::tr("Catalogue Number (1-110)"), 18, 36);
    panelLabel(panel23, "label17", QObject::tr("Date"), 18, 40);
    panelLabel(panel23, "label16", QObject::tr("Time"), 18, 92);
    panelLabel(panel24, "label20", QObject::tr("Location Name"), 4, 17);
    panelLabel(panel24, "label19", QObject::tr("Time Zone"), 4, 66);
    panelLabel(panel24, "label18", QObject::tr("Longitude"), 5, 105);
    panelLabel(panel24, "label21", QObject::tr("Latitude"), 5, 153);
    panelLabel(panel24, "label22", QObject::tr("Local Horizon"), 3, 202);

    for (const FieldSpec &def : fieldTable()) {
        QFrame *panel = nullptr;
        switch (def.panel) {
        case PanelId::Coordinates: panel = pnlR3; break;
        case PanelId::Catalogue4: panel = panel45; break;
        case PanelId::Catalogue3: panel = panel44; break;
        case PanelId::DateTime: panel = panel23; break;
        case PanelId::Location: panel = panel24; break;
        }
        m_groups[std::size_t(def.role)] = buildFieldGroup(panel, def);
    }

    listBox1 = new QListWidget(pnlR3);
    listBox1->setObjectName(QStringLiteral("listBox1"));
    listBox1->setGeometry(7, 16, 456, 154);
    listBox1->setFrameShape(QFrame::Panel);
    listBox1->setFrameShadow(QFrame::Sunken);
    listBox1->setFont(Fonts::mono(12));
    listBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listBox1->setStyleSheet(QStringLiteral("QListWidget{color:white;background:rgb(27,27,27);}"));
    listBox1->hide();

    const QString userButton = QStringLiteral(
        "QPushButton{color:white;background:rgb(25,25,25);border:none;border-image:url(:/bar.svg);}");
    btnUserObject2 = new QPushButton(QObject::tr("User Object"), pnlR3);
    btnUserObject2->setObjectName(QStringLiteral("btnUserObject2"));
    btnUserObject2->setGeometry(474, 91, 80, 28);
    btnUserObject2->setStyleSheet(userButton);
    btnUserObject2->setFont(Fonts::sans(9));
    btnUserObject2->hide();
    btnUserObject = new QPushButton(QObject::tr("User Object"), pnlR3);
    btnUserObject->setObjectName(QStringLiteral("btnUserObject"));
    btnUserObject->setGeometry(474, 125, 80, 28);
    btnUserObject->setStyleSheet(userButton);
    btnUserObject->setFont(Fonts::sans(9));
    connect(btnUserObject, &QPushButton::clicked, this, [this] {
        if (m_core->user_object() == 1)
            emit importClicked();
        else
            emit openClicked();
    });
    connect(btnUserObject2, &QPushButton::clicked, this, &EntryPanels::openClicked);

    connect(m_core, &Handpad::fieldChanged, this, &EntryPanels::showFieldText);
    connect(m_core, &Handpad::listModeChanged, this, &EntryPanels::showListMode);
    connect(m_core, &Handpad::userObjectsChanged, this, [this] {
        listBox1->clear();
        listBox1->addItems(m_core->userObjects());
    });
}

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
    box->resize(isName ? 324 : 43, box->sizeHint().height());
    // The placeholder is the field's real text until the field first gains the focus.
    box->setText(QLatin1String(def.placeholder));
    m_fields[std::size_t(def.role)] = box;
    const Field role = def.role;
    connect(box, &QLineEdit::textChanged, this,
            [this, role](const QString &text) { m_core->setFieldText(role, text); });

    if (def.upButton) {
        const QString spinner = QStringLiteral(
            "QPushButton{background:rgb(60,60,59);border:none;image:url(:/%1);}");
        auto *up = new QPushButton(group);
        up->setObjectName(QLatin1String(def.upButton));
        up->setGeometry(53, 6, 12, 10);
        up->setStyleSheet(spinner.arg(QStringLiteral("tri-up.svg")));
        auto *down = new QPushButton(group);
        down->setObjectName(QLatin1String(def.downButton));
        down->setGeometry(53, 18, 12, 10);
        down->setStyleSheet(spinner.arg(QStringLiteral("tri-down.svg")));
        connect(up, &QPushButton::clicked, this, [this, role] { m_core->spin(role, true); });
        connect(down, &QPushButton::clicked, this, [this, role] { m_core->spin(role, false); });
    }
    return group;
}

QFrame *EntryPanels::panel(EntryPanel p) const
{
    switch (p) {
    case EntryPanel::Coordinates: return pnlR3;
    case EntryPanel::Catalogue4: return panel45;
    case EntryPanel::Location: return panel24;
    case EntryPanel::DateTime: return panel23;
    case EntryPanel::Catalogue3: return panel44;
    case EntryPanel::None: break;
    }
    return nullptr;
}

void EntryPanels::showFieldText(Field f, const QString &text)
{
    // The field's own typing comes back here too: left alone, caret and all.
    if (field(f)->text() != text)
        field(f)->setText(text);
}

void EntryPanels::showListMode(bool on)
{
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
