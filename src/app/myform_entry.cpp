// The entry panels of MyForm: built from the field table, with spinners, the focus rule, the
// text-change rule and the user-object list.
#include "app/myform.h"

#include "look/fonts.h"

#include "userobjects/startfolder.h"

#include <QApplication>
#include <QFileDialog>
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

void MyForm::buildEntryPanels()
{
    pnlR3 = entryFrame(this, "pnlR3", {172, 319, 566, 188}, "rgb(60,60,69)");
    panel45 = entryFrame(this, "panel45", {174, 319, 559, 161}, "rgb(60,60,59)");
    panel44 = entryFrame(this, "panel44", {174, 319, 559, 161}, "rgb(60,60,59)");
    panel23 = entryFrame(this, "panel23", {174, 319, 566, 188}, "rgb(60,60,59)");
    panel24 = entryFrame(this, "panel24", {174, 319, 578, 266}, "rgb(60,60,59)");

    label12 = panelLabel(pnlR3, "label12", tr("RA"), 18, 36);
    label13 = panelLabel(pnlR3, "label13", tr("DEC"), 18, 80);
    panelLabel(panel45, "label23", tr("Catalogue Number (1-9999)"), 18, 36);
    panelLabel(panel44, "label24", tr("Catalogue Number (1-110)"), 18, 36);
    panelLabel(panel23, "label17", tr("Date"), 18, 40);
    panelLabel(panel23, "label16", tr("Time"), 18, 92);
    panelLabel(panel24, "label20", tr("Location Name"), 4, 17);
    panelLabel(panel24, "label19", tr("Time Zone"), 4, 66);
    panelLabel(panel24, "label18", tr("Longitude"), 5, 105);
    panelLabel(panel24, "label21", tr("Latitude"), 5, 153);
    panelLabel(panel24, "label22", tr("Local Horizon"), 3, 202);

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
    btnUserObject2 = new QPushButton(tr("User Object"), pnlR3);
    btnUserObject2->setObjectName(QStringLiteral("btnUserObject2"));
    btnUserObject2->setGeometry(474, 91, 80, 28);
    btnUserObject2->setStyleSheet(userButton);
    btnUserObject2->setFont(Fonts::sans(9));
    btnUserObject2->hide();
    btnUserObject = new QPushButton(tr("User Object"), pnlR3);
    btnUserObject->setObjectName(QStringLiteral("btnUserObject"));
    btnUserObject->setGeometry(474, 125, 80, 28);
    btnUserObject->setStyleSheet(userButton);
    btnUserObject->setFont(Fonts::sans(9));
    connect(btnUserObject, &QPushButton::clicked, this, [this] {
        if (m_core->user_object() == 1)
            import_data();
        else
            file_open();
    });
    connect(btnUserObject2, &QPushButton::clicked, this, &MyForm::file_open);
}

QFrame *MyForm::buildFieldGroup(QFrame *panel, const FieldSpec &def)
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

void MyForm::focusFirstField(EntryPanel p)
{
    Field first = Field::RaHours;
    switch (p) {
    case EntryPanel::Coordinates: first = Field::RaHours; break;
    case EntryPanel::Catalogue4: first = Field::Catalogue4; break;
    case EntryPanel::Catalogue3: first = Field::Catalogue3; break;
    case EntryPanel::DateTime: first = Field::Year; break;
    case EntryPanel::Location: first = Field::LocationName; break;
    case EntryPanel::None: return;
    }
    QLineEdit *box = field(first);
    // A hidden field (RA hours in list mode) takes no focus and keeps its text.
    if (!box->isVisibleTo(this))
        return;
    box->setFocus(Qt::OtherFocusReason);
    // Without an active window Qt defers the focus; the field still empties as it is focused.
    if (QApplication::focusWidget() != box)
        fieldFocused(first, Qt::OtherFocusReason);
}

void MyForm::fieldFocused(Field f, Qt::FocusReason reason)
{
    // The window became active again (back from another program) or the field's own context
    // menu closed: keep what the user typed. (Back from one of our own boxes, showReport() has
    // emptied the field already.)
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    m_core->fieldFocused(f);
}

void MyForm::showFieldText(Field f, const QString &text)
{
    // The field's own typing comes back here too: left alone, caret and all.
    if (field(f)->text() != text)
        field(f)->setText(text);
}

// ---- user objects --------------------------------------------------------------------------

QString MyForm::askUserObjectFile()
{
    QFileDialog dialog(this, tr("Open file"), userObjectStartFolder(), tr("CSV (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The system's own dialog cannot be turned red; Qt's own can.
    dialog.setOption(QFileDialog::DontUseNativeDialog, night());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void MyForm::showListMode(bool on)
{
    label14->setText(on ? tr("Import Coordinates") : tr("Enter Coordinates"));
    for (Field f : {Field::RaHours, Field::RaMinutes, Field::RaSeconds, Field::DecSign,
                    Field::DecDegrees, Field::DecMinutes, Field::DecSeconds})
        m_groups[std::size_t(f)]->setVisible(!on);
    label12->setVisible(!on);
    label13->setVisible(!on);
    btnUserObject->setText(on ? tr("Import") : tr("User Object"));
    listBox1->setVisible(on);
    btnUserObject2->setVisible(on);
}

void MyForm::showUserObjects()
{
    listBox1->clear();
    listBox1->addItems(m_core->userObjects());
}

void MyForm::file_open()
{
    const QString path = chooseUserObjectFile();
    if (!path.isEmpty())
        m_core->importUserObjects(path);
}

void MyForm::import_data()
{
    const QList<QListWidgetItem *> selected = listBox1->selectedItems();
    m_core->takeUserObject(selected.isEmpty() ? QString() : selected.constFirst()->text());
}

} // namespace hp
